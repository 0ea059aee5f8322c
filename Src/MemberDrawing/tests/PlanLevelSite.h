// The drawing site with every member of its level (struts, a lower strut, a tie cable, the single-stand
// members, deck and middle piles) for the member-plan tests: the project, its entry object and short
// ways to its level, walls and plan objects.
#pragma once

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include "Skedra/Skedra.h"

namespace ksar::test
{

struct CLevelSite
{
  static constexpr double kScale = 100.0;

  CTinyProject project;
  CKsarDBDrawStd std;
  CLevelSite() : std(nullptr, &project.Root(), 1, 1, 0, 1)
  {
    AddDrawingSite(project, 1);
    AddDrawingStruts(project, 1);
    AddDrawingDeck(project, 1);
    AddDrawingLevelMembers(project, 1);
    AddDrawingLevelSingleStands(project, 1);
    std.SetStd();
    // Bolts as bars, as on a plan sheet: the bolt figure has its own tests, and the dumps stay small.
    std.m_bBoltDetail = 0;
  }
  CKsarObj& Site() { return *std.GetSite(); }
  CKsarSppStep& Step() { return *Site().GetDataSppStep(LONG{0}); }
  CString Level() { return Step().GetKey(); }
  CStringArray Walls()
  {
    CStringArray walls;
    Site().GetSoilGroup(-1, &walls, FALSE);
    return walls;
  }
  CKsarDrawDoubleStand& Double() { return *std.m_pDrawDoubleStand; }
  CKsarDrawSingleStand& Single() { return *std.m_pDrawSingleStand; }
  CKsarDrawSoilWall& Wall() { return *std.m_pDrawSoilWall; }
  CKsarPlanContext& Context() { return std.m_PlanContext; }
  static CSkedra Canvas()
  {
    CSkedra dom;
    dom.SetScaleDim(kScale);
    return dom;
  }
};

} // namespace ksar::test
