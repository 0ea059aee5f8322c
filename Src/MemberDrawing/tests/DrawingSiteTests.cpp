// The drawing site of the figure tests: the default pit with its walls, side piles, one support level
// and the wales of every wall linked to their walls, reached through the entry object; its struts
// drawn in plan between their wales.
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "DrawingPurity.h"
#include "Fixture/PointRows.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace ksar::test;

// Sites are addressed by index. Everything here goes into site 1, and the entry object is made for
// site 1, so the checks follow the links from site to walls, and from support level to wales,
// through keys alone.
TEST(DrawingSite, DefaultPitWithWallsSidePilesAndWales)
{
  CTinyProject project;
  AddDrawingSite(project, 1);
  AddDrawingSite(project, 7); // no such site: nothing
  CKsarDBDrawStd std(nullptr, &project.Root(), 1, 1, 0, 1);
  CKsarObj* pSite = std.GetSite();
  ASSERT_NE(pSite, nullptr);
  // Site 0 must stay without a support level, which shows that neither the call for site 1 nor the
  // one for site 7 spilled over into another site.
  EXPECT_EQ(project.Site(0)->GetSizeDataSppStep(), 0);

  CStringArray walls;
  // The array receives wall keys, not walls. The same keys then look up the wall itself and its
  // wales on the support level.
  ASSERT_TRUE(pSite->GetSoilGroup(-1, &walls, TRUE));
  ASSERT_EQ(walls.GetSize(), 4);
  double perimeter = 0.0;
  ASSERT_EQ(pSite->GetSizeDataSppStep(), 1);
  const CKsarSppStep& step = *pSite->GetDataSppStep(0);
  EXPECT_EQ(step.GetElevation(), kDrawingSiteLevel);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    SCOPED_TRACE(walls[i].str());
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(walls[i]);
    ASSERT_NE(pWall, nullptr);
    perimeter += pWall->GetLength(1);
    EXPECT_EQ(pWall->GetIPUpper(1).z, 7.0);
    EXPECT_EQ(pWall->GetIPLower(1).z, 0.0);
    EXPECT_GT(pWall->GetSidePileSize(0), 0);
    CStringList wales;
    // The link is checked in both directions: the step finds the wales by the wall's key, and each
    // wale must name that same wall as its own.
    step.GetWaleKeyArray(wales, walls[i]);
    ASSERT_GE(wales.GetCount(), 1);
    for (POSITION pos = wales.GetHeadPosition(); pos;)
    {
      const CKsarWale* pWale = step.GetWale(wales.GetNext(pos));
      EXPECT_EQ(pWale->GetKeyRWall(), walls[i]);
      EXPECT_GT(pWale->GetLength(), 0.0);
    }
  }
  // The sum of four lengths carries rounding, hence the tolerance, while the levels above are
  // compared exactly.
  EXPECT_NEAR(perimeter, 70.0, 1e-9);
}

namespace
{

// The two wale faces (mm) of the walls whose wale faces pass nearest the strut's ends.
CDPointArray WaleFacesAt(const CKsarSppStep& step, const CKsarObj& site, const CDPoint& a, const CDPoint& b)
{
  CStringArray walls;
  site.GetSoilGroup(-1, &walls, FALSE);
  // Picks the wall whose wale face line passes closest to p and returns that face's two ends in
  // mm. The distance starts at 1e300 so that the first wall with a wale position is taken. If no
  // wall has one, two default points come back.
  const auto Face = [&](const CDPoint& p)
  {
    std::pair<double, std::pair<CDPoint, CDPoint>> best{1e300, {}};
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    {
      CStringList wales;
      step.GetWaleKeyArray(wales, walls[i]);
      CVector s, e;
      CDPoint cs, ce;
      // The order of the conditions matters: GetHead is evaluated only once the list is known to
      // hold a key. Only the first wale of a wall is looked at.
      if (wales.IsEmpty() || !site.GetRetainingWall(walls[i])->GetVPosWale(step.GetKey(), wales.GetHead(), 1,
                                                                           s, e, cs, ce, 0, 0))
        continue;
      const CDPoint u = (CDPoint(e) - CDPoint(s)).GetUnitVector();
      const CDPoint q = p - CDPoint(s);
      // The cross product with a unit vector is the distance to the endless line through the face,
      // not to the face itself. With s = (0, 0), u = (1, 0) and p = (3, 2), q is (3, 2) and the
      // distance is |3·0 − 2·1| = 2.
      const double dist = std::fabs(q.x * u.y - q.y * u.x);
      if (dist < best.first)
        best = {dist, {CDPoint(s) * 1000.0, CDPoint(e) * 1000.0}};
    }
    return best.second;
  };
  const auto [w0, w1] = Face(a);
  const auto [w2, w3] = Face(b);
  // The order is fixed: the first two points are the face at the strut's start and the last two
  // the face at its end. The caller takes the start wale's direction from points 0 and 1.
  return PlanPoints({w0, w1, w2, w3});
}

} // namespace

TEST(DrawingSite, TheFixturesStrutsDrawInPlanBetweenTheirWales)
{
  CTinyProject project;
  AddDrawingSite(project, 1);
  AddDrawingStruts(project, 1);
  AddDrawingStruts(project, 7); // no such site: nothing
  CKsarDBDrawStd std(nullptr, &project.Root(), 1, 1, 0, 1);
  const CKsarObj& site = *std.GetSite();
  const CKsarSppStep& step = *site.GetDataSppStep(LONG{0});
  const std::vector<CKsarStrut*> struts = ksar::site::MapMembers<CKsarStrut>(step.m_mapStrut);
  ASSERT_EQ(struts.size(), 5u) << "three struts at 6 m, a corner strut and a double strut";
  int nDouble = 0, nCorner = 0;
  for (const CKsarStrut* pStrut : struts)
  {
    SCOPED_TRACE(pStrut->GetKey().str());
    EXPECT_NE(pStrut->GetKeyEtt(), CString()) << "a beam entity";
    const CDPoint a = CDPoint(pStrut->GetPositionStt());
    const CDPoint b = CDPoint(pStrut->GetPositionEnd());
    const CDPointArray wales = WaleFacesAt(step, site, a, b);
    // The angle is measured from the start wale's direction, not from the x axis, so a strut
    // square to its wale gives 90 or −90 wherever the wall runs.
    const double angle = (b - a).GetAngleInDegrees() - (wales[1] - wales[0]).GetAngleInDegrees();
    // Adding 360 keeps the value from going negative, as fmod keeps the sign of its first
    // argument. Both 90 and −90 end at 90 and are not counted, while 45 gives 405, then 45, which
    // is 45 off square and counts as a corner strut.
    nCorner += std::fabs(std::fmod(angle + 360.0, 180.0) - 90.0) > 1.0 ? 1 : 0;
    nDouble += pStrut->GetIdxDB() == 3 ? 1 : 0;
    CSkedra dom;
    dom.SetScaleDim(20);
    // Strut positions are in metres and the canvas is in millimetres, so both ends are multiplied
    // by 1000. The wale faces already come in millimetres.
    std.m_pDrawDBData->DrawPlan_Strut(&dom, wales, a * 1000.0, angle, pStrut->GetIdxDB(), 0,
                                      pStrut->GetPosJack(), 0, 0, b * 1000.0, 0, 0);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // The strut reaches from wale to wale (to within an end plate's thickness).
    const CDRect ext = dom.GetExtRect();
    // Each side has a bound in one direction only: the drawing may reach further out but may not
    // stop short by more than 25. Here top is the smaller y and bottom the larger.
    EXPECT_LE(ext.left, std::min(a.x, b.x) * 1000.0 + 25.0);
    EXPECT_GE(ext.right, std::max(a.x, b.x) * 1000.0 - 25.0);
    EXPECT_LE(ext.top, std::min(a.y, b.y) * 1000.0 + 25.0);
    EXPECT_GE(ext.bottom, std::max(a.y, b.y) * 1000.0 - 25.0);
  }
  EXPECT_EQ(nDouble, 1);
  EXPECT_EQ(nCorner, 1);

  // Drawing them writes nothing into the catalogue or the project.
  ExpectDrawingLeavesDataUnchanged(project,
                                   [&]
                                   {
                                     // The angle and the jack position are fixed values here and
                                     // each canvas is thrown away, because only the stored bytes
                                     // before and after count.
                                     for (const CKsarStrut* pStrut : struts)
                                     {
                                       const CDPoint a = CDPoint(pStrut->GetPositionStt());
                                       const CDPoint b = CDPoint(pStrut->GetPositionEnd());
                                       CSkedra dom;
                                       std.m_pDrawDBData->DrawPlan_Strut(&dom, WaleFacesAt(step, site, a, b),
                                                                         a * 1000.0, 90.0, pStrut->GetIdxDB(),
                                                                         0, 1, 1, 0, b * 1000.0, 0, 0);
                                     }
                                   });
}
