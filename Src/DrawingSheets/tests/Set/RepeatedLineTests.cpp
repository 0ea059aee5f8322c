// Lines drawn once: the plans draw a level's struts and tie cables wall by wall, and a member between
// two walls is drawn by one of the two calls only, so no sheet holding such a plan (the level and
// option plans, the profile's, the design sections' and the earthwork sheet's key plans) draws its
// lines twice with the same pen.
#include "DrawingSetHarness.h"

#include "CanvasQuery.h"
#include "Entry/KsarDBDrawStd.h"
#include "Fixture/DrawingSetFixture.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SmartEntity.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace ksar::test;

namespace
{
// The drawing-set site with an entry object drawing its plans as the key plans do.
struct CPlanSite
{
  CPlanSite()
  {
    AddDrawingSetSite(h.project, 0);
    entry.m_nObj = 0;
    for (const CKsarSppStep& step : SmartItems<CKsarSppStep>(Site().m_mapSppStep))
    {
      strLevel = step.GetKey();
      break;
    }
  }
  CKsarObj& Site() { return *h.project.Site(0); }

  CDrawingSetHarness h{1};
  CKsarDBDrawStd entry{h.set.m_pPelmoOptionStd, h.set.m_pDataStd, h.set.m_pDBDataStd, -1, 1, 0, 1};
  CString strLevel;
};
} // namespace

// Each wall's call on one canvas, in the site's wall order, as the plans call them: the struts and the tie
// cable between the two long walls, the corner strut between the first long wall and the short one; no line
// is drawn by two walls' calls, and the calls together draw something for three of the four walls
// (the second short wall meets no member).
TEST(RepeatedLines, AStrutOrTieCableBetweenTwoWallsIsDrawnByOneOfThem)
{
  CPlanSite p;
  CKsarDrawDoubleStand& stand = *p.entry.m_pDrawDoubleStand;
  std::map<PenLine, int> drawnBy; // the wall (index) that drew each line first
  int nWall = 0;
  int nDrawing = 0;
  CSkedra dom;
  for (const CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(p.Site().m_mapRetainingWall))
  {
    const std::map<PenLine, int> before = PenLines(dom);
    const int nBefore = dom.GetObjCount();
    stand.DrawStrut_Plane_SoilWall(&dom, wall.GetKey(), p.strLevel, 1, 0);
    stand.DrawTieCable_Plane_SoilWall(&dom, wall.GetKey(), p.strLevel, 1);
    for (const auto& [line, count] : PenLines(dom))
    {
      const auto old = before.find(line);
      if (old != before.end() && old->second == count)
        continue; // not drawn by this wall
      const auto [it, bNew] = drawnBy.emplace(line, nWall);
      EXPECT_TRUE(bNew) << "a line of wall " << nWall << " drawn by wall " << it->second;
    }
    ++nWall;
    nDrawing += dom.GetObjCount() > nBefore ? 1 : 0;
  }
  EXPECT_EQ(nWall, 4);
  EXPECT_GE(nDrawing, 2);
}

// The level's one lower strut (1.0 m below the level across the short side) meets both long walls;
// it is listed once for the lower-strut calls, which draw every listed strut.
TEST(RepeatedLines, ALowerStrutIsListedOnceThoughBothItsWallsMeetIt)
{
  CPlanSite p;
  CKsarDrawDoubleStand& stand = *p.entry.m_pDrawDoubleStand;
  CSkedra dom;
  for (const CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(p.Site().m_mapRetainingWall))
    stand.DrawStrut_Plane_SoilWall(&dom, wall.GetKey(), p.strLevel, 1, 0);
  EXPECT_EQ(p.entry.m_PlanContext.GetLowerStruts(p.strLevel).GetSize(), 1);
}

// The sheets that draw a level's members in plan repeat no strut, jack, corner-brace or tie-cable line
// of another wall's or another member's: what repeats there comes only from figures that draw one
// member on its own (a single stand; an end plate's face under the strut's end line), never twice the
// lines of a member between two walls. The lower strut, which both long walls meet and the level plan
// asks for again once every wall has drawn its struts, is drawn once: the plans that show its bolts
// (the level plans, the option plan, the profile's and the earthwork sheet's key plans) repeat no
// bolt centre line.
TEST(RepeatedLines, PlanSheetsDrawNoTieCableTwiceAndFarFewerRepeats)
{
  CDrawingSetHarness h(1);
  AddDrawingSetSite(h.project, 0);
  h.set.MakePageInfo();
  int nPlans = 0;
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
  {
    const CString key = h.set.GetPageKey(p);
    SCOPED_TRACE(key.GetString());
    CSkedra page;
    h.set.DrawPageTo(p, page, 0);
    if (key.Find("|L:") < 0 && key.Find("|T:") < 0 && key.Find("|P:") < 0 && key.Find("|D:") < 0 &&
        key.Find("|E:") < 0)
      continue;
    ++nPlans;
    int nLines = 0;
    for (const auto& [line, count] : PenLines(page))
    {
      nLines += count;
      if (std::get<1>(line) == "KS-42-TIE-CABLE" ||
          (std::get<1>(line) == "KS-50-BOLT-CENTER" && key.Find("|D:") < 0))
      {
        EXPECT_EQ(count, 1) << std::get<1>(line).GetString();
      }
    }
    // Each member between two walls was drawn by both: about half of a plan's lines were repeats.
    EXPECT_LT(RepeatedLines(page) * 5, nLines);
  }
  // The plans of both levels, the option plan, the profile, both design sections and the earthwork sheet.
  EXPECT_EQ(nPlans, 7);
}
