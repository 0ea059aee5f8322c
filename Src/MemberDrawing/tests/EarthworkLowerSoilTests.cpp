// The excavation bottom of an earthwork section: the line from end to end without drains, and with
// drains the window that keeps it 650 clear of each end; the bottom between the pairs of facing walls.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"

#include "Earthwork/KsarTogongDanmyun.h"

#include "Site/KsarObj.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// The drawn segments lying on the sloped bottom y = −0.1 x (the drains and their approach lines do not).
std::vector<Segment> BottomSegments(const CSkedraBase& dom)
{
  std::vector<Segment> out;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
    if (std::fabs(s.a.y + 0.1 * s.a.x) < 1e-6 && std::fabs(s.b.y + 0.1 * s.b.x) < 1e-6 &&
        std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > 1e-6)
      out.push_back(s);
  return out;
}

} // namespace

TEST(EarthworkLowerSoil, TheDrainWindowKeepsTheBottomClearOfBothEnds)
{
  CTinyProject project(1);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CKsarObj& site = *project.Site(0);
  CDPointArray points;
  for (const double x : {0.0, 400.0, 3000.0, 5000.0})
    points.Add(CDPoint(x, -0.1 * x));
  struct Case
  {
    BOOL bDrain;
    std::vector<Segment> expected;
  };
  const Case cases[] = {
      {FALSE, {{{0, 0}, {400, -40}}, {{400, -40}, {3000, -300}}, {{3000, -300}, {5000, -500}}}},
      // The first segment lies left of 650: not drawn; the second starts at 650, the last stops at 4350.
      {TRUE, {{{650, -65}, {3000, -300}}, {{3000, -300}, {4350, -435}}}},
  };
  for (const Case& c : cases)
  {
    site.m_bCheckDrain = c.bDrain;
    CSkedra dom;
    dom.SetScaleDim(50.0);
    std.m_pDrawGen->DrawTogongSection_LowerSoil(&dom, &site, points);
    EXPECT_TRUE(SameSegments(BottomSegments(dom), c.expected, 1e-6)) << "drain " << c.bDrain;
    EXPECT_EQ(!EntitiesOfEnv(dom, 58).empty(), true);
  }
  CSkedra none;
  CDPointArray empty;
  std.m_pDrawGen->DrawTogongSection_LowerSoil(&none, &site, empty);
  std.m_pDrawGen->DrawTogongSection_LowerSoil(&none, nullptr, points);
  std.m_pDrawGen->DrawTogongSection_LowerSoil(&none, 0, CString("no such section"));
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(EarthworkLowerSoil, TheBottomRunsBetweenTheFirstPairOfWallsWithoutZeroSegments)
{
  CTinyProject project(1);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CKsarObj& site = *project.Site(0);
  site.m_bCheckDrain = FALSE;
  CKsarTogongDanmyun* pSection = AddLayeredCutSection(site, 0);
  AddWallSide(*pSection, "W3", 12000.0); // a third wall: unpaired
  // The designed surface beyond both walls with a repeated point at 5000.
  CTwinVectorArray& designed = *pSection->GetTvArrGroundInfo(5);
  designed.RemoveAll();
  designed.Add(CTwinVector(CVector(-1000, -5000, 0), CVector(5000, -5000, 0)));
  designed.Add(CTwinVector(CVector(5000, -5000, 0), CVector(5000, -5000, 0)));
  designed.Add(CTwinVector(CVector(5000, -5000, 0), CVector(13000, -5000, 0)));
  CSkedra dom;
  dom.SetScaleDim(50.0);
  std.m_pDrawGen->DrawTogongSection_LowerSoil(&dom, 0, pSection->GetKeyDataEarthWork());
  const std::vector<Segment> drawn = SegmentsOf(AllParts(dom));
  const std::vector<Segment> expected = {{{0, -5000}, {5000, -5000}}, {{5000, -5000}, {10000, -5000}}};
  EXPECT_TRUE(SameSegments(drawn, expected, 1e-6)) << "cut at both walls of the pair, no zero segment";
}
