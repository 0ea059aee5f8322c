// CKsarBearingBeam: one bearing beam of a deck (주형받침보), on which the main girders rest: along a
// wall's excavation face or between picked points over the deck middle piles, as a single beam or
// a pair of lines; with its placement settings, lines and own section.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Sections/DBMatBeam.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDBBearingBeam;

class CKsarBearingBeam : public CKsarSmartData
{
public:
  CKsarBearingBeam() = default;
  ~CKsarBearingBeam() override = default;
  // Base assignment (twin link, own key kept), then every field (lists and own section as copies).
  CKsarBearingBeam& operator=(const CKsarBearingBeam& src);

  // 0  the whole record (see the stream's field order); a stored version above 0 is rejected, so
  //    fields added later are read from version 1 on
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  CString GetKeyRetWall() const { return m_d.m_strKeyRetWall; }
  void SetKeyRetWall(const CString& strKey) { m_d.m_strKeyRetWall = StorableText(strKey); }
  LONG GetDBIndex() const { return m_d.m_nIdxDB; }
  void SetDBIndex(LONG n) { m_d.m_nIdxDB = n; }
  // Catalogue index of the piece bracket that carries the beam.
  LONG GetIdxPieceBracket() const { return m_d.m_nIdxBracket; }
  void SetIdxPieceBracket(LONG n) { m_d.m_nIdxBracket = n; }
  // Plan start and end (m).
  CDPoint GetPosPlanStt() const { return m_d.m_ptStt; }
  void SetPosPlanStt(const CDPoint& pt) { m_d.m_ptStt = pt; }
  CDPoint GetPosPlanEnd() const { return m_d.m_ptEnd; }
  void SetPosPlanEnd(const CDPoint& pt) { m_d.m_ptEnd = pt; }
  // 1 for a beam the default layout made along a wall.
  BOOL IsWallBeam() const { return m_d.m_bWallBeam; }
  void SetWallBeam(BOOL b) { m_d.m_bWallBeam = b; }
  BOOL IsSelected() const { return m_d.m_bSelect; }
  void SetSelected(BOOL b) { m_d.m_bSelect = b; }
  // Zero-based number of the wall ("W%d" with number + 1).
  LONG GetWallNo() const { return m_d.m_nWallNo; }
  void SetWallNo(LONG n) { m_d.m_nWallNo = n; }
  // 1: the sideways direction is the wall's excavation direction.
  BOOL IsOnWall() const { return m_d.m_bOnWall; }
  void SetOnWall(BOOL b) { m_d.m_bOnWall = b; }
  // Start-part and end-part distances (X, Y) of the input page.
  CDPoint GetDistSttPart() const { return CDPoint(m_d.m_dSttPart[0], m_d.m_dSttPart[1]); }
  void SetDistSttPart(const CDPoint& pt);
  CDPoint GetDistEndPart() const { return CDPoint(m_d.m_dEndPart[0], m_d.m_dEndPart[1]); }
  void SetDistEndPart(const CDPoint& pt);
  // The beam lines (3-D, m): line 1, line 2 of a double beam, the reference line as placed.
  CVector GetLine1Stt() const { return m_d.m_vLine1Stt; }
  CVector GetLine1End() const { return m_d.m_vLine1End; }
  void SetLine1(const CVector& vStt, const CVector& vEnd);
  CVector GetLine2Stt() const { return m_d.m_vLine2Stt; }
  CVector GetLine2End() const { return m_d.m_vLine2End; }
  void SetLine2(const CVector& vStt, const CVector& vEnd);
  CVector GetRefStt() const { return m_d.m_vRefStt; }
  CVector GetRefEnd() const { return m_d.m_vRefEnd; }
  void SetRef(const CVector& vStt, const CVector& vEnd);
  // Key of the deck middle pile nearest on the beam, set by a cross-section's middle-pile cut.
  CString GetKeyLMidPile() const { return m_d.m_strKeyLMidPile; }
  void SetKeyLMidPile(const CString& strKey) { m_d.m_strKeyLMidPile = StorableText(strKey); }
  // Raised to 0 when negative after a deck load.
  LONG GetValue39() const { return m_d.m_nValue39; }
  void SetValue39(LONG n) { m_d.m_nValue39 = n; }
  // 0 from the default layout: the input page shows the start and end parts.
  LONG GetPartFlag() const { return m_d.m_nPart; }
  void SetPartFlag(LONG n) { m_d.m_nPart = n; }
  // The number of the beam among the deck's beams.
  LONG GetIndex() const { return m_d.m_nIndex; }
  void SetIndex(LONG n) { m_d.m_nIndex = n; }
  // Plan direction toward the excavation of the wall the beam was made along.
  CDPoint GetDirExcave() const { return m_d.m_ptDirExcave; }
  void SetDirExcave(const CDPoint& pt) { m_d.m_ptDirExcave = pt; }
  // 1: a pair of lines on both sides of the deck middle piles.
  BOOL IsDouble() const { return m_d.m_bDouble; }
  void SetDouble(BOOL b) { m_d.m_bDouble = b; }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue44; }
  void SetTakeOffValue(double d) { m_d.m_dValue44 = d; }
  // The two switches of the bearing-beam detail (0 and 1 on creation): the detail counts the beam
  // only when both are non-zero.
  int GetDetailSwitch1() const { return m_d.m_nValue3; }
  void SetDetailSwitch1(int n) { m_d.m_nValue3 = n; }
  int GetDetailSwitch2() const { return m_d.m_nValue24; }
  void SetDetailSwitch2(int n) { m_d.m_nValue24 = n; }
  // Set by the deck step of a design section's sync: 1 when the beam's start rests on a retaining
  // wall, and 1 when it rests on a wall face facing (1, 0) in that section; stored with the project.
  int GetWallSupportFlag() const { return m_d.m_nValue25[0]; }
  void SetWallSupportFlag(int n) { m_d.m_nValue25[0] = n; }
  int GetSideFlag() const { return m_d.m_nValue25[1]; }
  void SetSideFlag(int n) { m_d.m_nValue25[1] = n; }
  // The beam's own section (a beam placed at picked points).
  CDBMatBeam& GetOwnBeam() { return m_d.m_MatBeam; }
  // The input page's texts, not stored.
  CString m_strSelect;
  CString m_strSttMember;
  CString m_strSttKind = "흙막이벽";

  // The bearing-beam type at the beam's index (null for a negative index; the first type past the
  // end); null without site, root or catalogue.
  CKsarDBBearingBeam* GetDBBearing() const;
  // That type's section, or null.
  CDBMatBeam* GetBeam() const;
  // "H-%gx%gx%gx%g" of that section (mm); empty without it.
  CString GetStrBeamType() const;

  // ---- geometry (Deck/BearingBeamGeometry.cpp) -----------------------------------------------------
  // Sideways direction: the wall's excavation direction for a beam on a wall, else the plan left
  // normal of line 1.
  CVector GetVDir() const;
  // Half the height (m) of the selected deck middle-pile section; 0 without it.
  double GetDoubleOffset() const;
  // Distance (m) from the reference line to the left / right edge by the beam entity's cardinal
  // point (1, 4, 7: 0 / B; 2, 5, 8: B/2 / B/2; 3, 6, 9: B / 0; other: 0 / 0); 0 without section.
  double GetLeftOffsetByCardinal() const;
  double GetRightOffsetByCardinal() const;
  // 1 with the first crossing of a-b with the beam's plan rectangle, lifted onto the crossed edge;
  // 0 (out unchanged) without beam entity or crossing.
  int GetCrossRectBearingWithSeg(CVector& vOut, const CVector& a, const CVector& b) const;
  // p in the beam's frame: x along the entity from its start, y to the left, z up. Without an
  // entity direction the frame falls back to the x axis.
  void GetDistDataAxisFrStt(CVector& vOut, const CVector& p) const;

  // ---- against the walls (Deck/BearingBeamWall.cpp) ------------------------------------------------
  // 1 when the lines square to the reference line at both its ends meet the polygon (a wall
  // segment's excavation face) and the reference start lies within 1.25 of the wall's largest
  // side-pile section heights of the wall line; 0 without site or wall.
  int IsAroundPolygon(const CVectorArray& polygon, const CString& strWallKey) const;
  // 1 when the beam lies along the face of a segment of that wall (map order); 0 without the wall.
  int IsAroundRetWall(const CString& strWallKey) const;

private:
  struct CData
  {
    CString m_strKeyLinning;
    CString m_strKeyRetWall;
    int m_nValue3 = 0;
    LONG m_nIdxDB = 0;
    CDPoint m_ptStt;
    CDPoint m_ptEnd;
    BOOL m_bWallBeam = 0;
    BOOL m_bSelect = 1;
    LONG m_nWallNo = 0;
    BOOL m_bOnWall = 0;
    int m_nValue14[6] = {};
    double m_dSttPart[2] = {}; // shown on the bearing page, never set: no unit shown
    int m_nValue16[6] = {};
    double m_dEndPart[2] = {}; // shown on the bearing page, never set: no unit shown
    int m_nValue18 = 0;
    CString m_strKeyLMidPile;
    double m_dValue20 = 0.0; // stored, not read
    double m_dValue23 = 0.0; // stored, not read
    int m_nValue24 = 1;
    int m_nValue25[2] = {}; // wall-support flag, side flag
    CDPoint m_ptValue26[2] = {CDPoint(-1.0, -1.0), CDPoint(-1.0, -1.0)};
    CDoubleArray m_arrValue28;
    CDPointArray m_arrValue29;
    double m_dValue30 = 0.0; // stored, not read
    int m_nValue31[2] = {-1, -1};
    double m_dValue32 = 0.0; // stored, not read
    CVector m_vLine1Stt;
    CVector m_vLine1End;
    CVector m_vLine2Stt;
    CVector m_vLine2End;
    CVector m_vRefStt;
    CVector m_vRefEnd;
    LONG m_nValue39 = 0;
    LONG m_nPart = 1;
    LONG m_nIdxBracket = 0;
    CDPointArray m_arrValue42;
    CVectorArray m_arrValue43;
    double m_dValue44 = 0.0; // stored, not read
    CDBMatBeam m_MatBeam;
    LONG m_nIndex = 0;
    CDPoint m_ptDirExcave;
    BOOL m_bDouble = 1;
    CString m_strValue49;
    int m_nValue50 = 0;
  };
  // Plan rectangle of the beam entity: left side, end, right side, start; empty without entity.
  void GetRectangle(CVectorArray& arr) const;

  CData m_d;
  // The two texts of the deck design page, not stored.
  CString m_strOK = "OK";
  CString m_strNG = "NG";
  CString m_strValue27;
};
