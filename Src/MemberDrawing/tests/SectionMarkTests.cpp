// The small section figures: the material of a wall segment cut by a section, the detail marks of a
// design section and the perforated drain.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "SectionFigures.h"

#include "Fixture/TinyProject.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ksar::test;

namespace
{

// The outline of a rectangle given by two corners, as segments.
std::vector<Segment> RectSegments(double x1, double y1, double x2, double y2)
{
  // The corners may be given in any order, so a lower or left-hand second corner works too. The
  // four edges run round and close on the first corner.
  return {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}}, {{x1, y2}, {x1, y1}}};
}

// The pointers refer to entities inside dom, so the canvas has to outlive the returned list and
// must not be changed while it is used.
std::vector<const CSkHatch*> HatchesOf(const CSkedraBase& dom, const char* pattern)
{
  std::vector<const CSkHatch*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Hatch))
  {
    if (const CSkHatch* h = e->As<CSkHatch>(); h->strPattern == pattern)
      out.push_back(h);
  }
  return out;
}

} // namespace

TEST(SectionWallMaterial, BoardsLayersAndBandsByKind)
{
  // One wall segment and the rectangles it must leave on the canvas, each as x1, y1, x2, y2. An
  // empty list means that nothing may be drawn.
  struct Case
  {
    const char* name;
    LONG nKind;
    double t;
    CDPoint upper, lower;
    int bFacing;
    std::vector<std::array<double, 4>> rects;
  };
  // Lagging depths sit just under a multiple of the 150 board: 449 holds two boards and 149 none,
  // so rounding up would fail. Facing 1 turns boards and layers to -x, while the bands stay
  // centred: 1000 ± 275 gives 725 to 1275.
  const Case cases[] = {
      {"lagging: whole boards down from the upper point",
       0,
       100,
       {0, 0},
       {0, -449},
       0,
       {{0, 0, 100, -150}, {0, -150, 100, -300}}},
      {"lagging facing the other way",
       0,
       100,
       {0, 0},
       {0, -449},
       1,
       {{0, 0, -100, -150}, {0, -150, -100, -300}}},
      {"lagging shorter than a board", 0, 100, {0, 0}, {0, -149}, 0, {}},
      {"shotcrete layer", 2, 100, {0, 0}, {0, -1000}, 1, {{0, 0, -100, -1000}}},
      {"SCW band centred on the wall line", 4, 550, {1000, 0}, {1000, -8000}, 0, {{725, 0, 1275, -8000}}},
      {"CIP band ignores the facing", 3, 500, {0, 0}, {0, -1000}, 1, {{-250, 0, 250, -1000}}},
      {"concrete wall draws nothing", 1, 500, {0, 0}, {0, -1000}, 0, {}},
      {"sheet pile draws nothing", 6, 500, {0, 0}, {0, -1000}, 0, {}},
  };
  CKsarDBDrawStd std;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    std.m_pDrawGen->DrawSoilDanmyun_Matrial(&dom, c.nKind, c.t, c.upper, c.lower, c.bFacing);
    std::vector<Segment> expected;
    for (const auto& r : c.rects)
    {
      const std::vector<Segment> s = RectSegments(r[0], r[1], r[2], r[3]);
      // Adjoining boards both contribute their common edge, so the expected list holds the line at
      // y -150 twice, once as a bottom and once as a top.
      expected.insert(expected.end(), s.begin(), s.end());
    }
    EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(dom)), expected, 1e-9));
  }
}

TEST(SectionDetailMark, LettersInOrderAndDoubledRadius)
{
  CSkedra dom;
  dom.SetScaleDim(kSectionScale);
  SectionDrawStd().m_pDrawGen->DrawDanmyunDetailMark(&dom, SectionDesignIndex());
  const std::vector<const CSkedraEntity*> circles = EntitiesOfKind(dom, ESkedraKind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  // The radius follows the scale: 15 * 100 = 1500 for the plain mark and 30 * 100 = 3000 for the
  // doubled one, in the order in which the marks were added.
  EXPECT_DOUBLE_EQ(circles[0]->As<CSkCircle>()->r, 15.0 * kSectionScale);
  EXPECT_DOUBLE_EQ(circles[1]->As<CSkCircle>()->r, 30.0 * kSectionScale);
  EXPECT_EQ(circles[0]->attr.nEnvCode, 36);
  const CSkedraEntity* pA = FindLeader(dom, "DETAIL-A");
  const CSkedraEntity* pB = FindLeader(dom, "DETAIL-B");
  ASSERT_NE(pA, nullptr);
  ASSERT_NE(pB, nullptr);
  // The leaders start on the circles at 45°.
  const double c45 = std::sqrt(0.5);
  // Mark A is centred on the origin, so its leader starts at x = 1500 * 0.7071 = 1060.66. Mark B
  // stands at y 3500 and starts at 3500 + 2121.32 = 5621.32.
  EXPECT_NEAR(pA->As<CSkLeader>()->p.x, 1500.0 * c45, 1e-6);
  EXPECT_NEAR(pB->As<CSkLeader>()->p.y, 3500.0 + 3000.0 * c45, 1e-6);
  // Another design section, or none, draws nothing.
  CSkedra none;
  SectionDrawStd().m_pDrawGen->DrawDanmyunDetailMark(&none, 99);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(SectionDrain, PipeTrenchGravelAndLeader)
{
  CTinyProject project;
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CSkedra plain;
  std.m_pDrawGen->DrawDanDrain(&plain, {1000, 2000}, FALSE);
  EXPECT_TRUE(EntitiesOfKind(plain, ESkedraKind::Leader).empty());
  EXPECT_TRUE(EntitiesOfKind(plain, ESkedraKind::Text).empty());

  CSkedra dom;
  std.m_pDrawGen->DrawDanDrain(&dom, {1000, 2000}, TRUE);
  const CSkedraEntity* pLeader = FindLeader(dom, "유공관 Φ250");
  ASSERT_NE(pLeader, nullptr);
  // The point passed in is the upper left corner of a trench 500 wide. The pipe's centre lies 250
  // to the right and 250 down, at (1250, 1750), and the leader points there.
  EXPECT_EQ(pLeader->As<CSkLeader>()->p, CDPoint(1250, 1750));
  EXPECT_EQ(HatchesOf(dom, "KHAT02").size(), 12u);
  // The gravel leaves the square around the pipe free.
  const std::vector<const CSkHatch*> gravel = HatchesOf(dom, "KHAT04");
  ASSERT_EQ(gravel.size(), 4u);
  for (const CSkHatch* h : gravel)
  {
    // The limits start inside out, so the first vertex replaces all four of them.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const CDPoint& p : h->loops.front())
    {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The free square is the pipe's centre ± 125. Two boxes overlap when both lengths are
    // positive; gravel from x 1000 to 1125 gives 1125 - 1125 = 0, so touching the square is
    // allowed.
    const double overlapX = std::min(x1, 1375.0) - std::max(x0, 1125.0);
    const double overlapY = std::min(y1, 1875.0) - std::max(y0, 1625.0);
    EXPECT_TRUE(overlapX <= 0.0 || overlapY <= 0.0);
  }

  // Two drains 500 apart touch: the first's right wall is the second's left wall.
  CSkedra two;
  std.m_pDrawGen->DrawDanDrain(&two, {0, 0}, FALSE);
  std.m_pDrawGen->DrawDanDrain(&two, {500, 0}, FALSE);
  int shared = 0;
  for (const Segment& s : SegmentsOf(AllParts(two)))
    shared +=
        s.a.x == 500.0 && s.b.x == 500.0 && std::min(s.a.y, s.b.y) == -500.0 && std::max(s.a.y, s.b.y) == 0.0;
  // Both drains draw the wall at x 500 from y 0 to -500, hence two segments and not one. The exact
  // comparison works because these whole numbers have exact binary values.
  EXPECT_EQ(shared, 2);

  // Without a site nothing is drawn.
  CKsarDBDrawStd noSite;
  CSkedra none;
  noSite.m_pDrawGen->DrawDanDrain(&none, {0, 0}, TRUE);
  EXPECT_EQ(none.GetObjCount(), 0);
}
