// The drawing section of the fixture on a fresh tiny project with its entry object, for the cross-
// section tests that change the section or its walls before drawing.
#pragma once

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"
#include "Skedra/Skedra.h"

namespace ksar::test
{

// The dimension scale of the test canvases.
inline constexpr double kSectionCaseScale = 100.0;

// The fixture's drawing section on site 1 of a fresh tiny project, with its entry object.
struct CSectionCase
{
  CTinyProject project;
  CDrawingSection section;
  CKsarDBDrawStd std;
  CSectionCase() : section(Build(project)), std(nullptr, &project.Root(), 1, 1, 0, 1) {}
  static CDrawingSection Build(CTinyProject& project)
  {
    AddDrawingSite(project, 1);
    return AddDrawingSection(project, 1);
  }
  CKsarDanmyun& Danmyun() { return *section.pSection->GetDanmyun(); }
  CKsarAnalysisSoilInfo& Side(LONG i) { return *Danmyun().GetAnalysisSoilInfo(i); }
  CSkedra DrawWalls()
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_RetainingWall(&dom, 1, section.nDesignSec, 0);
    return dom;
  }
  // The catalogue index of the first retaining-wall type of the kind.
  LONG WallTypeOfKind(LONG nKind)
  {
    const CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
    for (LONG i = 0; i < db.GetSoilWallSize(); ++i)
    {
      if (const CKsarDBRetainingWall* p = db.GetRetainingWall(i, 0); p && p->m_nWallKind == nKind)
        return i;
    }
    return -1;
  }
  // Splits the left wall's segment at level z (m): the upper part of catalogue type nUpper, the lower
  // part a new segment of type nLower.
  void SplitLeftWall(double z, LONG nUpper, LONG nLower)
  {
    CKsarRetainingWall& wall = *section.pWallLeft;
    CKsarRetainingWallBit* pTop = ksar::site::MapMembers<CKsarRetainingWallBit>(wall.GetMapBit()).front();
    CVectorArray upper, lower, cut;
    pTop->GetVecArrUpper(upper);
    pTop->GetVecArrLower(lower);
    for (INT_PTR i = 0; i < upper.GetSize(); ++i)
      cut.Add(CVector(upper[i].x, upper[i].y, z));
    pTop->SetBoundaryLower(cut);
    pTop->SetIdxDB(nUpper);
    CKsarRetainingWallBit* pBottom = wall.AddBit();
    pBottom->SetBoundaryUpper(cut);
    pBottom->SetBoundaryLower(lower);
    pBottom->SetIdxDB(nLower);
  }
};

} // namespace ksar::test
