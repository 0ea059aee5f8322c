// The order of calls declared in PlanSequence.h.
#include "PlanSequence.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"

#include "PelmoOptionStd.h"
#include "Site/KsarObj.h"

#include "Skedra/Skedra.h"

namespace ksar::test
{

// Returns a fresh list on each call, unlike the elevation pages, which fill the generator's own;
// with no walls the callers' loops simply do nothing.
CStringArray PlanWalls(CKsarDBDrawStd& std)
{
  CStringArray walls;
  std.GetSite()->GetSoilGroup(-1, &walls, FALSE);
  return walls;
}

void DrawSupportLevelPlan(CKsarDBDrawStd& std, CSkedra& dom, const CString& strLevel)
{
  CKsarDrawDoubleStand& stand = *std.m_pDrawDoubleStand;
  CKsarDrawSingleStand& single = *std.m_pDrawSingleStand;
  CKsarDrawSoilWall& wall = *std.m_pDrawSoilWall;
  // The plan context is held by std and outlasts one drawing, so this level's entries are cleared
  // before any member is drawn.
  std.m_PlanContext.ClearLevel(strLevel);
  stand.DrawStiffner_Plane(&dom, strLevel, CString(), 1, 0);
  stand.DrawHBracing_Plane(&dom, strLevel, CString(), 1);
  CStringArray walls = PlanWalls(std);
  // Adds up the rows the grouting chains report: walls returning 1, 0 and 2 leave 3, and the
  // chains after the loops start from there.
  LONG row = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    wall.DrawSoilWall_Plane(&dom, walls[i], strLevel, 0, CKsarDrawSoilWall::kCutNone);
    wall.DrawSidePile_Plan(&dom, walls[i], CKsarDrawSoilWall::kCutNone);
    wall.DrawSoilWale_Plane(&dom, walls[i], strLevel, 1, 0);
    wall.DrawGrouting_Plan(&dom, walls[i], strLevel, 1);
    stand.DrawStrut_Plane_SoilWall(&dom, walls[i], strLevel, 1, 0);
    stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[i], strLevel, 1, 1);
    stand.DrawTieCable_Plane_SoilWall(&dom, walls[i], strLevel, 1);
    single.DrawSingleStand_Plane(&dom, walls[i], strLevel, 0);
    // Set again in every pass, because the next wall's figures are drawn between one grouting
    // chain and the next.
    std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
    row += wall.DimGrouting_Plan(&dom, walls[i], strLevel);
  }
  // Repeats the lower struts once all walls are on the canvas; in the loop above, the first wall's
  // were drawn before the later walls existed.
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[i], strLevel, 1, 1);
  stand.DrawStiffner_Plane_Low(&dom, strLevel, CString(), 1, 0);
  stand.DrawHBracing_Plane_Low(&dom, strLevel, CString(), 1);
  stand.DrawDoubleStand_Plane(&dom, strLevel, 1, 0, 0);
  stand.DrawVStiffner_Plane(&dom, strLevel, CString(), 1, 0);
  stand.DrawMiddlePile_Plane(&dom, CString(), 1, 1, 0);

  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  // The chain routines take a list of levels, so the single level is wrapped in one.
  CStringArray levels;
  levels.Add(strLevel);
  wall.DimSidePile_Plane_All(&dom, &walls, row);
  // Runs over both end values and relies on the kinds being numbered without gaps; all of them
  // continue on the same row counter.
  for (LONG nKind = CKsarDrawSingleStand::kRaker; nKind <= CKsarDrawSingleStand::kSoilNail; ++nKind)
    single.Dim_Plane_All(&dom, &walls, &levels, row, nKind);
  stand.DimStrut_Plane_All(&dom, &walls, &levels, row);
  stand.DimTieCable_Plane_All(&dom, &walls, &levels, row);
  wall.DimSoilWall_Plane_All(&dom, &walls, row);
}

void DrawLiningBoardPlan(CKsarDBDrawStd& std, CSkedra& dom, const CString& strLevel)
{
  CKsarDrawSoilWall& wall = *std.m_pDrawSoilWall;
  std.m_PlanContext.ClearSite(1);
  // The boards go first because the walls and wales below are drawn with kCutLining, which cuts
  // them under the boards.
  wall.DrawLinningBoardPlanDom(&dom, CString(), 1);
  CStringArray walls = PlanWalls(std);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    wall.DrawSoilWall_Plane(&dom, walls[i], strLevel, 0, CKsarDrawSoilWall::kCutLining);
    wall.DrawSoilWale_Plane(&dom, walls[i], strLevel, 1, CKsarDrawSoilWall::kCutLining);
  }
  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  LONG row = 0;
  wall.DimSoilWall_Plane_All(&dom, &walls, row);
}

} // namespace ksar::test
