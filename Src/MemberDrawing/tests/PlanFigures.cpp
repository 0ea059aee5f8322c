// The plan figures of the drawing site.
#include "PlanFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include "Skedra/Skedra.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The site is asked afresh on each call and the list is returned by value, so a caller can loop
// over its own copy while it draws.
CStringArray Walls(Std& s)
{
  CStringArray walls;
  s.GetSite()->GetSoilGroup(-1, &walls, FALSE);
  return walls;
}

// The key of the level at index 0, in the form the plan routines take. The step is dereferenced
// unchecked, so the site needs at least one; LONG{0} is typed because a bare 0 is also a null
// pointer constant.
CString Level(Std& s)
{
  return s.GetSite()->GetDataSppStep(LONG{0})->GetKey();
}

// Runs the plan routine for every wall of the site on a canvas at the plan scale.
template <class F> void EachWall(Std& s, CSkedra& d, F draw)
{
  // Sets only the scale. The plan context keeps what earlier drawing left in it, so a figure that
  // needs it empty calls Start first.
  d.SetScaleDim(kPlanScale);
  const CStringArray walls = Walls(s);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    draw(walls[i]);
}

// A fresh plan: the context emptied, the canvas at the plan scale.
void Start(Std& s, CSkedra& d, double dScale = kPlanScale)
{
  // PlanDrawStd hands out one shared object; without this reset a figure could depend on the
  // figures drawn before it.
  s.m_PlanContext = CKsarPlanContext();
  d.SetScaleDim(dScale);
}

} // namespace

CKsarDBDrawStd& PlanDrawStd()
{
  // The entry object is built on a pointer to this project's root, so the project is declared
  // first: static locals are destroyed in reverse order, and it outlives std.
  static CTinyProject project;
  static bool made = false;
  if (!made)
  {
    AddDrawingSite(project, 1);
    AddDrawingDeck(project, 1);
    made = true;
  }
  static CKsarDBDrawStd std(nullptr, &project.Root(), 1, 1, 0, 1);
  return std;
}

void DrawDeckPlan(CKsarDBDrawStd& s, CSkedra& d, double dScale)
{
  Start(s, d, dScale);
  CKsarDrawSoilWall& wall = *s.m_pDrawSoilWall;
  s.m_PlanContext.ClearSite(0);
  // The deck goes before the walls, because the wall, side pile and wale calls below pass kCutDeck
  // to be cut under it.
  wall.DrawBokgongPlanDom(&d, CString(), 1);
  wall.DrawBearingBeamPlan(&d, CString(), -1, 0, 1, 0, 1);
  const CStringArray walls = Walls(s);
  const CString level = Level(s);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    wall.DrawSoilWall_Plane(&d, walls[i], level, 0, CKsarDrawSoilWall::kCutDeck);
    wall.DrawSidePile_Plan(&d, walls[i], CKsarDrawSoilWall::kCutDeck);
    wall.DrawSoilWale_Plane(&d, walls[i], level, 1, CKsarDrawSoilWall::kCutDeck);
  }
  // The environment applies to what is drawn after it, so it is set between the members and their
  // chains.
  s.m_pPelmoOptionStd->SetEnvType(&d, 40, 0, -1);
  // One counter serves all walls and both kinds of chain; declared inside the loop, it would hand
  // row 0 to each wall again.
  LONG row = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    wall.DimSoilWall_Plane(&d, walls[i], level, row);
    wall.DimSidePile_Plane(&d, walls[i], level, row);
  }
  s.m_pDrawDoubleStand->DrawMiddlePile_Plane(&d, CString(), 1, 1, 1);
}

// The list is built on the first call and shared afterwards. Its lambdas capture nothing and work
// on the entry object and canvas they are given.
const std::vector<CEntryFigure>& PlanFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSoilWall_Plane_Simple-site",
       [](Std& s, CSkedra& d)
       {
         EachWall(s, d,
                  [&](const CString& w) { s.m_pDrawSoilWall->DrawSoilWall_Plane_Simple(&d, w, Level(s)); });
       }},
      {"DrawSoilWale_Plane-site",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         // The context is emptied once before the loop, not per wall, so anything one wall leaves
         // in it is there for the next.
         EachWall(s, d,
                  [&](const CString& w) { s.m_pDrawSoilWall->DrawSoilWale_Plane(&d, w, Level(s), 1, 0); });
       }},
      {"DrawSidePile_Plan-site",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         EachWall(s, d, [&](const CString& w) { s.m_pDrawSoilWall->DrawSidePile_Plan(&d, w, 0); });
       }},
      {"DrawBokgongPlanDom-deck",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawSoilWall->DrawBokgongPlanDom(&d, CString(), 1);
       }},
      {"DrawBearingBeamPlan-deck",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawSoilWall->DrawBearingBeamPlan(&d, CString(), -1, 0, 1, 0, 1);
       }},
      {"DrawLinningBoardPlanDom-deck",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawSoilWall->DrawLinningBoardPlanDom(&d, CString(), 1);
       }},
      {"DrawMiddlePile_Plane-site",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawDoubleStand->DrawMiddlePile_Plane(&d, CString(), 1, 1, 1);
       }},
      {"DrawMiddlePile_Plane_Table-site",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawDoubleStand->DrawMiddlePile_Plane_Table(&d);
       }},
      {"DimSoilWall_Plane_All-site",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         CStringArray walls = Walls(s);
         LONG row = 0;
         s.m_pDrawSoilWall->DimSoilWall_Plane_All(&d, &walls, row);
         s.m_pDrawSoilWall->DimSidePile_Plane_All(&d, &walls, row);
       }},
      {"DrawTelemeter-level",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         s.m_pDrawGen->DrawTelemeter(&d, Level(s));
       }},
      {"DrawTelemeterShape-types",
       [](Std& s, CSkedra& d)
       {
         Start(s, d);
         // Type codes 0 to 9 stand side by side 1500 apart: type 0 at x = 0, type 9 at x = 13500.
         for (LONG t = 0; t < 10; ++t)
           s.m_pDrawGen->DrawTelemeterShape(&d, t, CDPoint(1500.0 * t, 0.0), 5.0, 0.0, -1);
       }},
      {"DeckPlan-sheet-order", [](Std& s, CSkedra& d) { DrawDeckPlan(s, d); }},
  };
  return figures;
}

} // namespace ksar::test
