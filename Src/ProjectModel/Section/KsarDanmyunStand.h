// CKsarDanmyunStand: one support member that a cross-section's cut crosses (strut, tie cable,
// anchor, raker, nail, rock bolt, stiffener, strut middle pile): its member and level keys, the
// walls it joins, its place in the section and the values the analysis pages give it.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

#include <cstdint>

class CArchive;
class CKsarObj;

// Support kinds of the stands of a cross-section (a construction-stage model codes them otherwise).
enum class EDanmyunStandType : std::int32_t
{
  None = -1,
  Strut = 0,
  TieCable = 1,
  EarthAnchor = 2,
  Raker = 3,
  SoilNail = 4,
  RockBolt = 5,
  HStiffner = 6,
  MidPile = 7,
  VStiffner = 8,
  PeaceBracket = 9,
  MidPileStiffner1 = 10,
  MidPileStiffner2 = 11,
};

class CKsarDanmyunStand : public CObject
{
public:
  static constexpr int kTextLists = 6;

  // Layer and kind -1, no site, everything else 0 or empty.
  CKsarDanmyunStand() = default;
  CKsarDanmyunStand(const CKsarDanmyunStand&) = delete;
  CKsarDanmyunStand& operator=(const CKsarDanmyunStand&) = delete;
  ~CKsarDanmyunStand() override = default;

  // 6  distance
  // 5  raker dimension addition
  // 4  page value
  // 3  both-sides flag
  // 2  two page values and the spacing
  // 1  member length
  // 0  layer, kind, keys, position, walls, direction, width, points, angle, corner flag, six text lists
  // The stand key is not stored. Loading reads into a fresh stand and takes it over only when the
  // whole record was read.
  void Serialize(CArchive& ar) override;

  CKsarObj* GetTempObj() const { return m_pTempObj; }
  void SetTempObj(CKsarObj* pTempObj) { m_pTempObj = pTempObj; }
  // Step number of the stand's support level in the site; -1 without site or level.
  LONG GetStep() const;
  LONG GetLayer() const { return m_nLayer; }
  void SetLayer(LONG nLayer) { m_nLayer = nLayer; }
  // Support kind, codes of EDanmyunStandType; -1 when not set.
  LONG GetType() const { return m_nType; }
  void SetType(LONG nType) { m_nType = nType; }
  CString GetKey() const { return m_strKey; }
  void SetKey(const CString& strKey) { m_strKey = StorableText(strKey); }
  CString GetStepKey() const { return m_strStepKey; }
  void SetStepKey(const CString& strKey) { m_strStepKey = StorableText(strKey); }
  CString GetRtWall1() const { return m_strRtWall1; }
  void SetRtWall1(const CString& strKey) { m_strRtWall1 = strKey; }
  CString GetRtWall2() const { return m_strRtWall2; }
  void SetRtWall2(const CString& strKey) { m_strRtWall2 = strKey; }
  // In memory only: lost when the project is stored and loaded.
  CString GetStandKey() const { return m_strStandKey; }
  void SetStandKey(const CString& strKey) { m_strStandKey = strKey; }
  int GetDir() const { return m_nDir; }
  void SetDir(int nDir) { m_nDir = nDir; }
  double GetWidth() const { return m_dWidth; }
  void SetWidth(double dWidth) { m_dWidth = dWidth; }
  // x = distance along the cut (mm).
  CDPoint GetPos() const { return m_ptPos; }
  void SetPos(const CDPoint& pt) { m_ptPos = pt; }
  CVector GetVPosStt() const { return m_vPosStt; }
  void SetVPosStt(const CVector& v) { m_vPosStt = v; }
  CVector GetVPosEnd() const { return m_vPosEnd; }
  void SetVPosEnd(const CVector& v) { m_vPosEnd = v; }
  double GetAngle() const { return m_dAngle; }
  void SetAngle(double dAngle) { m_dAngle = dAngle; }
  CVector GetVPosAng() const { return m_vPosAng; }
  void SetVPosAng(const CVector& v) { m_vPosAng = v; }
  double GetDist() const { return m_dDist; }
  void SetDist(double dDist) { m_dDist = dDist; }
  CDPoint GetPointStt() const { return m_ptPointStt; }
  void SetPointStt(const CDPoint& pt) { m_ptPointStt = pt; }
  CDPoint GetPointEnd() const { return m_ptPointEnd; }
  void SetPointEnd(const CDPoint& pt) { m_ptPointEnd = pt; }
  int IsCorner() const { return m_bCorner; }
  void SetCorner(int bCorner) { m_bCorner = bCorner; }
  int IsBothSide() const { return m_bBothSide; }
  void SetBothSide(int bBothSide) { m_bBothSide = bBothSide; }
  // The member's length at this stand (m).
  double GetLength() const { return m_dLength; }
  void SetLength(double dLength) { m_dLength = dLength; }
  double GetValue1() const { return m_dValue1; }
  void SetValue1(double d) { m_dValue1 = d; }
  double GetValue2() const { return m_dValue2; }
  void SetValue2(double d) { m_dValue2 = d; }
  double GetCtc() const { return m_dCtc; }
  void SetCtc(double dCtc) { m_dCtc = dCtc; }
  LONG GetValue() const { return m_nValue; }
  void SetValue(LONG n) { m_nValue = n; }
  // Added to a raker's dimension in the section drawing (mm).
  double GetAddLength() const { return m_dAddLength; }
  void SetAddLength(double d) { m_dAddLength = d; }
  // Text list i (0..5); the pages fill them.
  CStringArray& GetText(int i) { return m_arrText[i]; }
  const CStringArray& GetText(int i) const { return m_arrText[i]; }

private:
  LONG m_nLayer = -1;
  CKsarObj* m_pTempObj = nullptr; // the site, not owned, not stored
  CStringArray m_arrText[kTextLists];
  double m_dLength = 0.0; // m
  double m_dValue1 = 0.0; // never set
  double m_dValue2 = 0.0; // never set
  double m_dCtc = 0.0;    // m, the member spacing when not 0
  LONG m_nValue = 0;
  double m_dAddLength = 0.0; // mm
  CString m_strKey;
  CString m_strStepKey;
  CString m_strRtWall1;
  CString m_strRtWall2;
  CString m_strStandKey;
  LONG m_nType = -1;
  int m_nDir = 0;
  double m_dWidth = 0.0; // mm
  CDPoint m_ptPos;
  CVector m_vPosStt;
  CVector m_vPosEnd;
  double m_dAngle = 0.0; // degrees
  CVector m_vPosAng;
  double m_dDist = 0.0; // never set
  CDPoint m_ptPointStt;
  CDPoint m_ptPointEnd;
  int m_bCorner = 0;
  int m_bBothSide = 0;

  // The stand's one list of stored items for a stream of nVersion, in stream order: visit gets the
  // item of each of the stands (storing, loading and taking over a loaded stand walk it).
  template <class Visit, class... Stand>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Stand&... stands);
};
