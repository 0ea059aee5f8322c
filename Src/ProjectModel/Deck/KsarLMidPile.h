// CKsarLMidPile: one deck middle pile (중간파일) under a bearing beam, with its end points, layout
// values and the inputs of its bearing check; CKsarLMidPileStiffner: the legacy deck middle-pile
// stiffener record, read from old files only.
#pragma once

#include "Member/KsarSmartData.h"

#include "Sections/DBMatBeam.h"
#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDBMidPile;

class CKsarLMidPile : public CKsarSmartData
{
public:
  CKsarLMidPile() = default;
  ~CKsarLMidPile() override = default;
  // Base assignment (twin link, own key kept), then every field except the design points, three
  // working values and the result texts, which stay the target's. The end point, protrusion and
  // index go with the copy: they are stored data.
  CKsarLMidPile& operator=(const CKsarLMidPile& src);

  // 3  check inputs: pile spacing, buckling lengths, other axial load, ultimate capacity, rock
  //    strength, report flag, check section
  // 2  value 27
  // 1  geology key, ground top level
  // 0  layout values, spans, points, cross type
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyDataLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyDataLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  // Design points, used by the deck check defaults when the start point has z 0.
  CVector GetPositionSttDef() const { return m_d.m_vPosSttDef; }
  void SetPositionSttDef(const CVector& v) { m_d.m_vPosSttDef = v; }
  CVector GetPositionEndDef() const { return m_d.m_vPosEndDef; }
  void SetPositionEndDef(const CVector& v) { m_d.m_vPosEndDef = v; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  LONG GetTypeCross() const { return m_d.m_nTypeCross; }
  void SetTypeCross(LONG n) { m_d.m_nTypeCross = n; }
  LONG GetDBIndex() const { return m_d.m_nIdxDB; }
  void SetDBIndex(LONG n) { m_d.m_nIdxDB = n; }
  // Distance from the bearing beam's reference start (m); under depth and protrusion (mm).
  double GetDist() const { return m_d.m_dDist; }
  void SetDist(double d) { m_d.m_dDist = d; }
  double GetUnderDepth() const { return m_d.m_dUnderDepth; }
  void SetUnderDepth(double dMM) { m_d.m_dUnderDepth = dMM; }
  double GetProtrusion() const { return m_d.m_dProtrusion; }
  void SetProtrusion(double dMM) { m_d.m_dProtrusion = dMM; }
  LONG GetIdxBearing() const { return m_d.m_nIdxBearing; }
  void SetIdxBearing(LONG n) { m_d.m_nIdxBearing = n; }
  CString GetKeyGeo() const { return m_d.m_strKeyGeo; }
  void SetKeyDataGeo(const CString& strKey) { m_d.m_strKeyGeo = StorableText(strKey); }
  double GetGroundTopEL() const { return m_d.m_dGroundTopEL; }
  void SetGroundTopEL(double d) { m_d.m_dGroundTopEL = d; }
  LONG GetIndex() const { return m_d.m_nIndex; }
  void SetIndex(LONG n) { m_d.m_nIndex = n; }
  // Plan position of the pile (m); the deck key the layout records a second time.
  CDPoint GetPosPlan() const { return CDPoint(m_d.m_dPlanX, m_d.m_dPlanY); }
  void SetPosPlan(const CDPoint& pt)
  {
    m_d.m_dPlanX = pt.x;
    m_d.m_dPlanY = pt.y;
  }
  CString GetKeyLinning2() const { return m_d.m_strKeyLinning2; }
  void SetKeyLinning2(const CString& strKey) { m_d.m_strKeyLinning2 = strKey; }
  // The three layout values the deck's layout sets (1, 2 and 1); no operation reads them.
  void SetLayoutValues(int n8, int n10, int n18)
  {
    m_d.m_nValue8 = n8;
    m_d.m_nValue10 = n10;
    m_d.m_nValue18 = n18;
  }
  // Layout type (0 single-beam layout) and side (1 left of the bearing beam).
  LONG GetLayoutType() const { return m_d.m_nLayoutType; }
  void SetLayoutType(LONG n) { m_d.m_nLayoutType = n; }
  LONG GetSide() const { return m_d.m_nSide; }
  void SetSide(LONG n) { m_d.m_nSide = n; }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue15; }
  void SetTakeOffValue(double d) { m_d.m_dValue15 = d; }

  // The check inputs (m, the check's units for loads and strengths).
  struct CheckInputs
  {
    double m_dSpacePile = 0.0;      // m
    double m_dBucklingStrong = 0.0; // m
    double m_dBucklingWeak = 0.0;   // m
    double m_dAxialOther = 0.0; // tonf
    double m_dUltimate = 0.0;   // tonf: the user's ultimate bearing capacity
    LONG m_nGroundKind = 0; // 0 "토사", 1 "암"
    double m_dRockStrength = 0.0; // tonf/m²
    BOOL m_bReport = 1;
    double m_dLoadFactor = 3.0; // no unit
    double m_dSpanLeft = 0.0;   // m
    double m_dSpanRight = 0.0;  // m
    BOOL m_bRecommendSpan = 1;
    BOOL m_bSkinFriction = 1;
    CDBMatBeam m_MatBeamCheck; // the section the check uses
  };
  CheckInputs& GetCheck() { return m_d.m_check; }
  const CheckInputs& GetCheck() const { return m_d.m_check; }

  // The deck middle-pile type at the index, or null.
  CKsarDBMidPile* GetDBData() const;
  // Its section, or null; the section's name, or empty.
  CDBMatBeam* GetDBMatBeam() const;
  CString GetStrBeamType() const;
  // Key of the member the pile's entity refers to first (the bearing beam it carries).
  CString GetKeyDataBearing() const { return GetKeyRefFirst(); }

  CString m_strCheckResult = "OK"; // shown on the deck design page; not stored

private:
  struct CData
  {
    CString m_strKeyLinning;
    CVector m_vPosSttDef;
    CVector m_vPosEndDef;
    CVector m_vPosStt;
    CVector m_vPosEnd;
    LONG m_nTypeCross = 6;
    CString m_strValue7;
    int m_nValue8 = 1;
    LONG m_nIdxDB = 0;
    int m_nValue10 = 1;
    double m_dDist = 0.0;          // m, from the bearing beam's start
    double m_dUnderDepth = 1500.0; // mm
    double m_dProtrusion = 500.0;  // mm
    int m_nValue14 = 0;
    double m_dValue15 = 0.0; // m
    int m_nValue16 = 0;
    LONG m_nIdxBearing = 0;
    int m_nValue18 = 0;
    int m_nValue19 = 0;
    int m_nValue20 = 0;
    double m_dPlanX = 0.0;    // m
    double m_dPlanY = 0.0;    // m
    CString m_strKeyLinning2; // copied, not stored
    int m_nValue27 = 0;
    CheckInputs m_check;
    double m_dValue42 = 0.0; // stored, not read
    LONG m_nIndex = 0;
    LONG m_nLayoutType = 1;
    LONG m_nSide = 1;
    int m_nValue46 = 0;
    int m_nValue47 = 0;
    CString m_strKeyGeo;
    double m_dGroundTopEL = 0.0; // m
  };
  CData m_d;
  CString m_strValue23;
  CString m_strValue26 = "NG";
};

class CKsarLMidPileStiffner : public CKsarSmartData
{
public:
  CKsarLMidPileStiffner() = default;
  ~CKsarLMidPileStiffner() override = default;
  // Base assignment (twin link, own key kept) and the deck key only.
  CKsarLMidPileStiffner& operator=(const CKsarLMidPileStiffner& src);

  // 0  the fields of the old record; a stored version above 0 is rejected
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyDataLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyDataLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  LONG GetSizeKind() const { return m_d.m_nSize; }
  void SetSizeKind(LONG n) { m_d.m_nSize = n; }

  // The section of the catalogue's middle-pile stiffener type, read only: size kind 1 the large
  // section of the record's entry, any other kind the small section of entry 1; a section whose H
  // is 0 is looked up by its name in the section database. Null without site, catalogue, entry or
  // a named section.
  const CDBMatBeam* GetDBMatBeam() const;
  // "대형" for size kind 1, else "소형".
  CString GetStrType() const;
  // The name of GetDBMatBeam(), or empty.
  CString GetStrBeamType() const;

private:
  struct CData
  {
    CString m_strKeyLinning;
    int m_nValue2 = 1;
    int m_nValue3 = 0;
    LONG m_nIdxDB = 0;
    LONG m_nSize = 1;
    int m_nValue6 = 0;
    int m_nValue7 = 0;
    double m_dValue8 = 0.0;    // stored, not read
    double m_dValue9 = 300.0;  // stored, not read
    double m_dValue10 = 300.0; // stored, not read
    int m_nValue11 = 0;
    CVector m_vStt;
    CVector m_vEnd;
    int m_nValue14 = 0;
    CString m_strValue15;
  };
  CData m_d;
};
