// CKsarSidePile: one side (soldier) or corner pile standing in a retaining wall: its distance
// along the wall, plan angle, protrusion, embedment and offset, and the sections of its kinds.
#pragma once

#include "Member/KsarSmartData.h"

#include "Records/Wall/KsarDBEarthWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CKsarSidePile : public CKsarSmartData
{
public:
  CKsarSidePile() = default;
  ~CKsarSidePile() override = default;
  // Base assignment (twin link, own key kept), then every field and the four sections.
  CKsarSidePile& operator=(const CKsarSidePile& src);

  // 3  reserved flag
  // 2  geological column key, ground elevation
  // 1  two points written as zeros, read and dropped
  // 0  use flag, angle, spacing, distance, protrusion, embedment, reserved value, offset, sections
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  BOOL IsUse() const { return m_d.m_bUse; }
  void SetUse(BOOL bUse) { m_d.m_bUse = bUse; }
  // Plan distance from the wall start and spacing to the previous pile, mm.
  double GetDistance() const { return m_d.m_dDist; }
  void SetDistance(double dMM) { m_d.m_dDist = dMM; }
  double GetSpacing() const { return m_d.m_dSpace; }
  void SetSpacing(double dMM) { m_d.m_dSpace = dMM; }
  // Length above the wall top and below the wall bottom, mm.
  double GetProtrusion() const { return m_d.m_dProtrusion; }
  void SetProtrusion(double dMM) { m_d.m_dProtrusion = dMM; }
  double GetEmbedment() const { return m_d.m_dEmbed; }
  void SetEmbedment(double dMM) { m_d.m_dEmbed = dMM; }
  // Plan rotation, degrees.
  double GetAngle() const { return m_d.m_dAngle; }
  void SetAngle(double dDeg) { m_d.m_dAngle = dDeg; }
  // Displacement toward the excavation, mm.
  double GetOffset() const { return m_d.m_dOffset; }
  void SetOffset(double dMM) { m_d.m_dOffset = dMM; }
  CString GetKeyGeo() const { return m_d.m_strKeyGeo; }
  void SetKeyDataGeo(const CString& strKey) { m_d.m_strKeyGeo = StorableText(strKey); }
  // Ground top elevation at the pile, m.
  double GetGroundEL() const { return m_d.m_dGroundEL; }
  void SetGroundEL(double dEL) { m_d.m_dGroundEL = dEL; }
  // Buried length (m), rewritten by every side-pile take-off run and written back from the list.
  double GetTakeOffValue() const { return m_d.m_dReserved; }
  void SetTakeOffValue(double d) { m_d.m_dReserved = d; }
  // The pile's own sections, by the wall's side-pile kind 0 to 3.
  CDBMatBeam& GetMatBeam() { return m_d.m_MatBeam; }
  CDBMatOBeam& GetMatOBeam() { return m_d.m_MatOBeam; }
  CDBMatSheetPile& GetMatSheetPile() { return m_d.m_MatSheetPile; }
  CKsarDBSlurryWall& GetSlurryWall() { return m_d.m_SlurryWall; }

private:
  struct CData
  {
    CDBMatBeam m_MatBeam;
    CDBMatOBeam m_MatOBeam;
    CDBMatSheetPile m_MatSheetPile;
    CKsarDBSlurryWall m_SlurryWall;
    BOOL m_bUse = 1;
    double m_dDist = 0.0;       // mm
    double m_dSpace = 0.0;      // mm
    double m_dProtrusion = 0.0; // mm
    double m_dEmbed = 1500.0;   // mm, as every other length of the pile
    double m_dAngle = 0.0;      // degrees
    double m_dReserved = 0.0;   // stored, not read
    double m_dOffset = 0.0; // mm
    CString m_strKeyGeo;
    double m_dGroundEL = 0.0; // stored, not read
    int m_nReserved = 0;
  };
  CData m_d;
};
