// The drawing site of the developed-elevation tests: the fixture's site with the development group of
// all its walls, and grouting zones laid along its walls.
#pragma once

#include "ElevationSequence.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Skedra/Skedra.h"

#include <vector>

namespace ksar::test
{

inline constexpr double kScale = 100.0;

// The drawing site with the development group of all its walls, its own project per test.
struct CElevationSite
{
  CTinyProject project;
  CKsarDBDrawStd std;
  CElevationSite() : std(nullptr, &project.Root(), 1, 1, 0, 1)
  {
    AddDrawingSite(project, 1);
    AddDrawingStruts(project, 1);
    AddDrawingDeck(project, 1);
    AddDrawingLevelMembers(project, 1);
    SetGroup();
  }
  CKsarObj& Site() { return *project.Site(1); }
  CKsarDrawGen& Gen() { return *std.m_pDrawGen; }
  void SetGroup()
  {
    Gen().m_arrKeyRetWall.RemoveAll();
    Site().GetSoilGroup(-1, &Gen().m_arrKeyRetWall, TRUE);
  }
  std::vector<CKsarWale*> Wales()
  {
    std::vector<CKsarWale*> out;
    for (CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(Site().m_mapSppStep))
      for (CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(pStep->m_mapWale))
        out.push_back(pWale);
    return out;
  }
  CKsarRetainingWall& Wall(INT_PTR i) { return *Site().GetRetainingWall(Gen().m_arrKeyRetWall[i]); }
  static CSkedra Canvas()
  {
    CSkedra dom;
    dom.SetScaleDim(kScale);
    return dom;
  }
  CSkedra DrawFigures()
  {
    CSkedra dom = Canvas();
    DrawElevationFigures(std, dom, -1, 1);
    return dom;
  }
  void DrawDims(CSkedra& dom) { DrawElevationSheetDims(std, dom, -1); }
};

// Where a test zone lies on its wall: from dStart over dLength along the wall line (mm), between
// the levels dTop and dBottom (m).
struct CZonePlace
{
  double dStart = 0.0;
  double dLength = 0.0;
  double dTop = 6.0;
  double dBottom = 1.0;
};

// A grouting zone on wall nWall of the list at the place, with its type's span (m), diameter 0.5 m and
// layout text for the zone.
inline CKsarGrouting& AddZone(CElevationSite& s, INT_PTR nWall, const CZonePlace& at, double dSpan,
                              const CString& strLayout)
{
  CKsarRetainingWall& wall = s.Wall(nWall);
  CKsarGrouting* pZone = s.Site().AddGrouting();
  s.project.AddPiece(pZone)->SetEttKeyRef(wall.GetKeyEtt(), CString());
  pZone->SetIdxDB(0);
  CKsarDBGrouting* pType = s.project.Catalogue().m_pDBDefault->GetGrouting(0);
  pZone->SetDBNameRWallBit(pType->m_strSoilWall);
  CString span, dia;
  span.Format("%.6f", dSpan);
  dia.Format("%.6f", 0.5);
  pType->m_mapSpan.SetAt(pType->m_strSoilWall, span);
  pType->m_mapDia.SetAt(pType->m_strSoilWall, dia);
  pType->m_mapOffsetType.SetAt(pType->m_strSoilWall, strLayout);
  const CVector S = wall.GetIPUpper(1);
  const CVector E = wall.GetIPUpper(0);
  const CDPoint u = CDPoint(E.x - S.x, E.y - S.y).GetUnitVector();
  const double d0 = at.dStart / 1000.0;
  const double d1 = (at.dStart + at.dLength) / 1000.0;
  CVectorArray upper, lower;
  for (CVectorArray* pRow : {&upper, &lower})
  {
    const double z = pRow == &upper ? at.dTop : at.dBottom;
    pRow->Add(CVector(S.x + u.x * d0, S.y + u.y * d0, z));
    pRow->Add(CVector(S.x + u.x * d1, S.y + u.y * d1, z));
  }
  pZone->SetVecArrayUpper(upper);
  pZone->SetVecArrayLower(lower);
  return *pZone;
}

inline std::vector<const CSkHatch*> HatchesOf(const CSkedraBase& dom)
{
  std::vector<const CSkHatch*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkHatch* h = e.As<CSkHatch>())
      out.push_back(h);
  return out;
}

} // namespace ksar::test
