// CKsarMainGirder: one main girder of a deck (주형보), spanning between bearing beams and carrying
// the deck plates: its axis, plan points, catalogue type and the stiffener counts of the take-off.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CDBMatBeam;
class CKsarBearingBeam;
class CKsarDBMainGirder;
class CVectorArray;

class CKsarMainGirder : public CKsarSmartData
{
public:
  CKsarMainGirder() = default;
  ~CKsarMainGirder() override = default;
  // Base assignment (twin link, own key kept), then every field.
  CKsarMainGirder& operator=(const CKsarMainGirder& src);

  // 1  stiffener flag, stiffener count
  // 0  deck key, take-off flag, plan points, deck-plate index, girder index, four points, value,
  //    axis, number, point list
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetDBIndex() const { return m_d.m_nIdxDB; }
  void SetDBIndex(LONG n) { m_d.m_nIdxDB = n; }
  CString GetKeyLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  BOOL IsTakeOff() const { return m_d.m_bTakeOff; }
  void SetTakeOff(BOOL b) { m_d.m_bTakeOff = b; }
  CDPoint GetPosPlanStt() const { return m_d.m_ptStt; }
  void SetPosPlanStt(const CDPoint& pt) { m_d.m_ptStt = pt; }
  CDPoint GetPosPlanEnd() const { return m_d.m_ptEnd; }
  void SetPosPlanEnd(const CDPoint& pt) { m_d.m_ptEnd = pt; }
  // The deck's deck-plate index when the layout made the girder.
  LONG GetIdxBokgong() const { return m_d.m_nIdxBokgong; }
  void SetIdxBokgong(LONG n) { m_d.m_nIdxBokgong = n; }
  // Start and end of the girder axis (m).
  CVector GetPositionStt() const { return m_d.m_vStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vEnd = v; }
  // The number of girders of the deck when the layout made this one.
  LONG GetNumber() const { return m_d.m_nNumber; }
  void SetNumber(LONG n) { m_d.m_nNumber = n; }
  BOOL IsStiffner() const { return m_d.m_bStiffner; }
  void SetStiffner(BOOL b) { m_d.m_bStiffner = b; }
  LONG GetStiffnerCount() const { return m_d.m_nStiffnerCount; }
  void SetStiffnerCount(LONG n) { m_d.m_nStiffnerCount = n; }
  // Buried length (m): the part left in the ground, copied into the steel take-off and written
  // back from it.
  double GetTakeOffValue() const { return m_d.m_dValue8; }
  void SetTakeOffValue(double d) { m_d.m_dValue8 = d; }

  // The main-girder type at the girder's index (null for a negative index, the first type past the
  // end); null without site, root or catalogue.
  CKsarDBMainGirder* GetDBData() const;
  // That type's girder section, or null.
  CDBMatBeam* GetBeam() const;
  // The section's name; empty without it.
  CString GetStrBeamType() const;

  // Whether the girder crosses a wall line and how many; set by the site for the take-off, not
  // stored or copied.
  BOOL IsMeetRetWall() const { return m_bMeetRetWall; }
  LONG GetMeetRetWallCount() const { return m_nMeetRetWall; }
  void SetMeetRetWall(BOOL b, LONG nCount)
  {
    m_bMeetRetWall = b;
    m_nMeetRetWall = nCount;
  }

  // ---- bearing-beam tests (Deck/MainGirderBearing.cpp) ----------------------------------------------
  // 1 when the girder segment a-b rests at its end a on that bearing beam of its deck: a-b crosses the
  // beam's rectangle nearer to a, and a lies between the beam's height below and the girder's height
  // above the beam's axis. 0 without site, deck, beam, either section or crossing.
  int IsCrossedBearing(const CString& strBearingKey, const CVector& a, const CVector& b) const;
  // The bearing beam carrying the girder entity's start / end (the one whose axis lies nearest, the
  // first in map order at equal distances); null without entity or beam.
  CKsarBearingBeam* GetCrossedBearingWithStt() const;
  CKsarBearingBeam* GetCrossedBearingWithEnd() const;
  // 1 when the bearing beam carrying the start / end lies along a wall of the site, else 0.
  int IsAroundRetWallWithStt() const;
  int IsAroundRetWallWithEnd() const;
  // 1 when p lies inside the girder entity's plan rectangle (boundary included).
  int IsInsidePosInRectBearing(const CVector& p) const;

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CString m_strKeyLinning;
    BOOL m_bTakeOff = 1;
    CDPoint m_ptStt;
    CDPoint m_ptEnd;
    LONG m_nIdxBokgong = 0;
    CDPoint m_ptValue7[4];
    double m_dValue8 = 0.0; // buried length, m
    CVector m_vStt;
    CVector m_vEnd;
    CDPointArray m_arrValue11;
    LONG m_nNumber = 0;
    BOOL m_bStiffner = 0;
    LONG m_nStiffnerCount = 0;
  };
  // Plan rectangle of the girder entity (half the section width to each side); empty without entity.
  void GetRectangle(CVectorArray& arr) const;
  CKsarBearingBeam* GetCrossedBearing(bool bAtStart) const;
  int IsAroundRetWall(bool bAtStart) const;

  CData m_d;
  BOOL m_bMeetRetWall = 0;
  LONG m_nMeetRetWall = 0;
};
