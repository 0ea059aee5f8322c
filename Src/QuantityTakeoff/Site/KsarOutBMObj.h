// CKsarOutBMObj: the quantity take-off of one site: the records of its 24 work groups, the merged
// lists, summary rows and basis lines built from them, the fixed calculation order of the builders,
// and the notes of members skipped for a reason the user can mend.
#pragma once

#include "Site/BMDataTemp.h"

#include "Base/BMList.h"
#include "Record/BMString.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

#include <functional>

class CKsarObj;
class CKsarOutBMStd;
class CKsarRetainingWall;
class CKsarWale;
class CQnBaseBMStd;

using CBMDataTempList = CBMList<CBMDataTemp>;

class CKsarOutBMObj : public CObject
{
public:
  static constexpr int kGroups = 24;
  static constexpr int kLists = kGroups + 1;
  // Work groups: 0 general, 1 deck, 2 withdrawn steel, 3 buried steel, 4 CIP walls, 5 S.G.R,
  // 6 L.W, 7 J.S.P, 8 SCW walls, 9-18 the other grouting kinds, 19 earth anchors, 20 rock bolts,
  // 21 tie cables, 22 earthwork, 23 instrumentation.
  static constexpr int kGeneral = 0;
  static constexpr int kWithdrawnSteel = 2;
  static constexpr int kBuriedSteel = 3;

  // Every list empty, no root and no base object, site index 0.
  explicit CKsarOutBMObj(CKsarObj* pTempObj);
  ~CKsarOutBMObj() override;
  CKsarOutBMObj(const CKsarOutBMObj&) = delete;
  CKsarOutBMObj& operator=(const CKsarOutBMObj&) = delete;

  void SetQnBaseBM(CQnBaseBMStd* pBase) { m_pQnBaseBM = pBase; }
  CQnBaseBMStd* GetQnBaseBM() const { return m_pQnBaseBM; }
  void SetOutBMStd(CKsarOutBMStd* pRoot) { m_pOutBMStd = pRoot; }
  CKsarOutBMStd* GetOutBMStd() const { return m_pOutBMStd; }
  CKsarObj* GetTempObj() const { return m_pTempObj; }
  LONG GetIdxTempObj() const { return m_nIdxTempObj; }
  void SetIdxTempObj(LONG nIndex) { m_nIdxTempObj = nIndex; }

  // keep 0: deletes every record; in both cases deletes every merged list, summary row, group list
  // and basis line. keep 0 also empties the notes.
  void ClearBM(int nKeep);
  // The eighteen steps of the calculation order with a progress step of the root after each;
  // nothing without a root. Changes the model (ground data, main girders): UI thread only.
  void CalculateBM();
  // Group lists from the record lists (mode 0), merged lists g + 1 from them and merged list 0 as
  // the site total (mode 1).
  void MergeBMStd();
  // Basis lines of the groups 0-8 and 19-23; summary rows of the merged lists 1-9, 20-24 and 0,
  // two equal columns each (site and total).
  void MakeBMStringStd();

  // Work-item text of a code 0-110; empty for any other code and for 2, 4-6 and 93-99.
  static CString GetStringBigClass(LONG nCode);
  // 4 "주철근가공조립", 5 "띠철근가공조립", else empty.
  static CString GetStringSmallClass(LONG nIndex);
  // Subtotal rule of a code: 2, 4 for 105, else 0.
  static LONG GetLevelTotal(LONG nCode);
  // Work group of a grouting kind 0-12; -1 for any other kind.
  static int GetGroupOfGroutingKind(LONG nKind);
  // The record list, basis list and summary list of a grouting kind's work group; null for a kind
  // outside 0-12.
  CBMDataTempList* GetPtrBMDataStd(LONG nKind);
  CBMStringList* GetPtrBMString(LONG nKind);
  CBMSumStringList* GetPtrBMSumString(LONG nKind);
  // The default earthwork soil names when the site has none yet.
  void SetTogongSoilName();

  // The site's wall keys ordered by the number in the wall names; FALSE without a site.
  BOOL SetSortedSoilKey();
  const CStringArray& GetSortedSoilKey() const { return m_sArrSortedSoilKey; }
  // "적용안함", then the names of the site's usable drilling-vibration zones in child order.
  void GetStringArrayOscillation(CStringArray& names) const;
  // Entry i of that list; empty outside it.
  CString GetStringOscillation(LONG nIndex) const;

  // Length (m) of the wale and of every wale in use with a section connected to it whose key is not
  // yet in keys (appended there); 0 for a null wale.
  double GetLengthConnectedWale(CStringArray& keys, CKsarWale* pWale) const;
  // TRUE when the wale's key is one of keys (byte-wise); FALSE for a null wale.
  static BOOL CheckWaleCalcBM(const CKsarWale* pWale, const CStringArray& keys);

  // The lists (g a work group 0-23, k a merged or summary list 0-24); null outside.
  CBMDataTempList* GetBMDataList(int g) { return g >= 0 && g < kGroups ? &m_arrBMData[g] : nullptr; }
  const CBMDataTempList* GetBMDataList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMData[g] : nullptr;
  }
  const CBMDataList* GetGroupMergedList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMDataGroup[g] : nullptr;
  }
  const CBMDataList* GetMergedList(int k) const
  {
    return k >= 0 && k < kLists ? &m_arrBMDataStd[k] : nullptr;
  }
  const CBMSumStringList* GetSumStringList(int k) const
  {
    return k >= 0 && k < kLists ? &m_arrBMSumString[k] : nullptr;
  }
  const CBMStringList* GetStringList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMString[g] : nullptr;
  }
  // Texts naming a member skipped for a reason the user can mend (site, member, reason).
  const CStringArray& GetNotes() const { return m_sArrNotes; }

  // Length (m) of a pile standing in the wall's CIP and soil-cement segments; 0 when every side
  // pile is refilled.
  double GetLenExceptPunching(CKsarRetainingWall* pWall) const;
  // Sum of the quantities of the list's records with one of the codes and the ground class.
  static double GetDigData(const CBMDataTempList* pList, const CLongArray& codes, LONG nClass);
  // The same over work group 0, classes 0-3 (every one for a negative class), mode 1 of the
  // section text, mode 0 of the member key.
  double GetDigData(const CLongArray& codes, LONG nClass, const CString& strText, LONG nMode) const;
  // Counts those records (mode 1) into nCount; count × the added casing length in weathered rock (m).
  double GetDigCaesingAdd(const CLongArray& codes, const CString& strText, LONG nClass, LONG& nCount) const;
  // Mean applied side-pile length minus the mean height of the pile tops above the wall line, with
  // its text; 0 for a missing or sheet-pile wall.
  double GetDigDataSidePile(const CString& strWallKey, CString& strText) const;

  // Side-pile working lists of one computation (lengths m, class texts, counts).
  CDoubleArray m_dArrSidePileLength;
  CStringArray m_sArrSidePileText;
  CDoubleArray m_dArrSidePileCount;

private:
  void ProgressStep();
  void AddNote(const CString& strMember, const CString& strReason);

  // Withdrawn and buried steel (Steel/).
  void MakeBMGangje();
  // Struts, corner braces and jacks (Support/).
  void MakeBMStrut();
  void AddStrutNoHwata();
  void AddStrutUseHwata();
  void AddStrutJackUp();
  // Stiffeners (Support/).
  void MakeBMHStiffner();
  void MakeBMVStiffner();
  // Wales, joints and brackets (Support/).
  void MakeBMWale();
  void AddWale();
  void AddWaleJoint();
  void AddWaleCornerJoint() {}
  void AddBracket();

  // Builders of the other member families; each adds its records in its step of the order.
  void MakeBMRetainingWall() {}
  // Sheet piles (Wall/).
  void MakeBMSheetPile();
  // Side piles (Wall/): the boring pre-pass with the per-wall values, then the six builders.
  void AddSidePilePunching();
  void MakeBMSidePile();
  void AddPunchingGround();
  void AddCasingTube();
  void AddSidePileRefill();
  void AddSidePileCopping();
  void AddHPilePicking();
  void AddHPileJoint();
  bool CanBuildSidePiles() const;
  void ForEachSidePileWall(
      LONG nCode, const std::function<void(CBMDataTemp&, LONG, INT_PTR, const CKsarRetainingWall&)>& fill);
  static bool IsDigRecord(const CBMDataTemp& r, const CLongArray& codes, LONG nClass, const CString& strText,
                          LONG nMode);
  // Casing diameter (mm), H-pile joint length (m) and added casing length in weathered rock (m).
  double GetCasingDiameterSidePile() const;
  double GetHPileJointLength() const;
  double GetCasingAddWeatheredRock() const;
  void MakeBMRaker() {}
  void MakeBMMiddlePile() {}
  void MakeBMHBracing() {}
  void MakeBMBokgong() {}
  void MakeBMJuhyeung() {}
  void MakeBMBearingBeam() {}
  void MakeBMBokgongMidPile() {}
  void MakeBMPieceBracket() {}
  void MakeBMBearingBeamAngle() {}
  void MakeBMJuhyeungBracingMid() {}
  void MakeBMJuhyeungAngle() {}
  void MakeBMGrouting() {}
  void MakeBMSCWGuideBeam() {}
  void MakeBMSCWPunching() {}
  void MakeBMSCWSandSoil() {}
  void MakeBMSCWPileGround() {}
  void MakeBMSCWConcreteCutting() {}
  void MakeBMSCWPileDrive() {}
  void MakeBMSCWMixerPlant() {}
  void MakeBMEarthWork() {}
  void MakeBMEarthAnchor() {}
  void MakeBMRockBolt() {}
  void MakeBMTieCable() {}
  // Monitoring instruments (Instrument/).
  void MakeBMInstrumentation();

  CKsarObj* m_pTempObj = nullptr; // not owned
  LONG m_nIdxTempObj = 0;
  CBMDataTempList m_arrBMData[kGroups];      // records per work group
  CBMDataList m_arrBMDataStd[kLists];        // 0 the site merged, g + 1 group g merged
  CBMSumStringList m_arrBMSumString[kLists]; // rows from merged list k
  CBMDataList m_arrBMDataGroup[kGroups];     // group g merged from its records
  CBMStringList m_arrBMString[kGroups];      // basis lines of group g
  CQnBaseBMStd* m_pQnBaseBM = nullptr;       // not owned
  CKsarOutBMStd* m_pOutBMStd = nullptr;      // not owned
  CStringArray m_sArrSortedSoilKey;
  CStringArray m_sArrNotes;
};
