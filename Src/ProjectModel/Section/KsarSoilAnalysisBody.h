// CKsarSoilAnalysisBody: what the two design-section classes share (CKsarMapSoilAnalysis, keyed in
// the site's map, and the legacy CKsarSoilAnalysis of the site's array): the cross-section, the
// strut record, the default and per-side elastic-analysis inputs, the analysis models of both
// stage analyses (never stored), the underground and bearing-beam design records and the settings.
#pragma once

#include "Arrays.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>

class CArchive;
class CKsarBearingBeamDesign;
class CKsarDanmyun;
class CKsarObj;
class CKsarSoilElasticAnalySis;
class CKsarStrut;
class CKsarUnderGround;
class CTDM_Manager;

class CKsarSoilAnalysisBody
{
public:
  // A new cross-section, a default strut record, default input A with side 1 and B with side 0.
  CKsarSoilAnalysisBody();
  CKsarSoilAnalysisBody(const CKsarSoilAnalysisBody&) = delete;
  // Deletes the strut record, both default inputs, the underground records, the cross-section, the
  // bearing-beam designs, the elastic-analysis inputs and both model lists, in that order.
  virtual ~CKsarSoilAnalysisBody();

  // ---- accessors (index lookups answer null outside the list) -----------------------------------
  CString GetGUID() const { return m_strGUID; }
  void SetGUID(const CString& strGUID) { m_strGUID = StorableText(strGUID); }
  CKsarObj* GetTempObj() const { return m_pTempObj; }
  // The section's site; the cross-section gets it too.
  void SetTempObj(CKsarObj* pTempObj);
  // Never null during the section's life.
  CKsarDanmyun* GetDanmyun() const { return m_pDanmyun.get(); }
  CKsarStrut* GetStrut() const { return m_pStrut.get(); }
  CKsarSoilElasticAnalySis* GetDefaultElasticA() const { return m_pElasticA.get(); }
  CKsarSoilElasticAnalySis* GetDefaultElasticB() const { return m_pElasticB.get(); }
  CKsarUnderGround* GetUnder(LONG i) const;
  INT_PTR GetUnderSize() const { return m_arrUnder.GetSize(); }
  CKsarBearingBeamDesign* GetBearingDesign(LONG i) const;
  INT_PTR GetBearingDesignSize() const { return m_arrBearingDesign.GetSize(); }
  CKsarSoilElasticAnalySis* GetElasticAnalySis(LONG i) const;
  INT_PTR GetElasticAnalySisSize() const { return m_arrElastic.GetSize(); }
  CTDM_Manager* GetTDM(LONG i) const;
  INT_PTR GetTDMSize() const { return m_arrTDM.GetSize(); }
  CTDM_Manager* GetConTDM(LONG i) const;
  INT_PTR GetConTDMSize() const { return m_arrConTDM.GetSize(); }
  // Does nothing.
  void SetDanmyun(CKsarObj* pTempObj, LONG nValue);

  // ---- lists: Add appends for a negative position, else inserts; Remove deletes, nothing outside --
  CKsarSoilElasticAnalySis* AddElasticAnalySis(LONG nPos);
  void RemoveElasticAnalySis(LONG i);
  CTDM_Manager* AddTDM(LONG nPos);
  void RemoveTDM(LONG i);
  CTDM_Manager* AddConTDM(LONG nPos);
  void RemoveConTDM(LONG i);
  CKsarUnderGround* AddUnder(LONG nPos);
  void RemoveUnder(LONG i);
  CKsarBearingBeamDesign* AddBearingDesign(LONG nPos);
  void RemoveBearingDesign(LONG i);
  // The excavation-stage (construction-stage) models rebuilt: the old ones deleted, one new empty
  // model per elastic-analysis input.
  void MakeTDM();
  void MakeConTDM();

  // Fills the elastic-analysis input of side nSide (every side for -1) from the cross-section and
  // its walls: name "%s-%d", the soil layers of the ground model at the side (kept when no column
  // group encloses it), embedment, final and rounded excavation depths, support and excavation
  // depths (mm). Sides without record, input or wall keep their values (a side without wall gets
  // its name and its layers).
  void SetDefaultElastic(LONG nSide);

  // ---- tests ----------------------------------------------------------------------------------
  // 0 when the cross-section has no side (no side record and both side indices negative), else the
  // drawing output flag.
  LONG IsOutSkedra() const;
  // 1 when the side's analysis flag is set and the cross-section has that side, else 0.
  LONG IsLeftOutAnalysis() const;
  LONG IsRightOutAnalysis() const;
  // 0 without the deck analysis flag; else 1 when side index 0 is not -1, or when it is -1 and
  // side index 1 is 0.
  LONG IsBokgongOutAnalysis() const;
  // Names the inputs "%s-%d" after the section, counting only sides with a record and an input.
  void SetChangeName();

  CString m_strSectionName;   // the section name (the base part keeps its own name field)
  LONG m_nSetting1 = 1;
  LONG m_bOutSkedra = 1;      // the section is drawn on the output sheets
  LONG m_bLeftAnalysis = 1;
  LONG m_bRightAnalysis = 1;
  LONG m_bBokgongAnalysis = 0;
  double m_dSetting2 = 10.0; // stored, not read
  double m_dSetting3 = 10.0; // stored, not read
  double m_dSetting4 = 10.0; // stored, not read
  LONG m_nSetting5 = 0;
  LONG m_nSetting6 = 0;
  // "단면 설정시 최대설정 범위(mm)": distance range used when the section is rebuilt from the model.
  double m_dMaxRange = 2000.0; // mm

protected:
  // Copies the name, the strut record, settings and flags, the cross-section, the underground
  // records, both default inputs and the bearing-beam designs; GUID, site, per-side inputs, models,
  // range and keys stay.
  void CopyBody(const CKsarSoilAnalysisBody& src);
  // Items after the version word: name, settings and flags, strut record, default inputs,
  // underground records, cross-section, bearing-beam designs, GUID, inputs and (bRange) the range,
  // then whatever ioTail stores or reads. Loading reads into a fresh body and takes it over only
  // when the whole record, tail included, was read; after storing and loading the cross-section
  // has the section's site.
  void SerializeBody(CArchive& ar, BOOL bRange, const std::function<void(CArchive&)>& ioTail = {});

private:
  CString m_strGUID;              // the output-section entity the section was made from
  CKsarObj* m_pTempObj = nullptr; // the owning site, not owned, not stored
  std::unique_ptr<CKsarStrut> m_pStrut;
  std::unique_ptr<CKsarDanmyun> m_pDanmyun;
  CObArray m_arrUnder;            // CKsarUnderGround*, owned
  std::unique_ptr<CKsarSoilElasticAnalySis> m_pElasticA;
  std::unique_ptr<CKsarSoilElasticAnalySis> m_pElasticB;
  CObArray m_arrBearingDesign;    // CKsarBearingBeamDesign*, owned
  CObArray m_arrElastic;          // CKsarSoilElasticAnalySis*, owned; element i for side record i
  CObArray m_arrTDM;              // CTDM_Manager*, owned, not stored
  CObArray m_arrConTDM;           // CTDM_Manager*, owned, not stored

  // The body's one list of stored items in stream order (the range only with bRange): visit gets
  // the item of each of the bodies (storing, loading and taking over a loaded body walk it).
  template <class Visit, class... Body>
  static void ForEachStoredItem(BOOL bRange, Visit&& visit, Body&... bodies);
};
