// The embossed frames, the NG mark and the horizontal-stiffener section chains.
#include "Sections/KsarDrawGen.h"

#include "Entry/KsarDBDrawStd.h"

#include "Arrays/VectorArray.h"
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"
#include "Values/DRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// The vertices of the polyline the lines of the canvas form one after the other.
std::vector<CDPoint> Vertices(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>())
    {
      // The first line gives both its ends and each later one its p2, so n lines in a row give n +
      // 1 vertices. A later p1 is not read, so a gap between two lines would not show here.
      if (out.empty())
        out.push_back(l->p1);
      out.push_back(l->p2);
    }
  return out;
}

int CountOf(const CSkedraBase& dom, ESkedraKind kind)
{
  return static_cast<int>(EntitiesOfKind(dom, kind).size());
}

} // namespace

class EmbossedFrames : public ::testing::Test
{
protected:
  // m_gen is bound through m_std, so m_std has to be declared first: members are initialised in
  // the order of their declaration. GoogleTest builds a new fixture for each test, so m_dom starts
  // empty every time.
  CKsarDBDrawStd m_std;
  CKsarDrawGen& m_gen = *m_std.m_pDrawGen;
  CSkedra m_dom;
};

TEST_F(EmbossedFrames, ArcsAlongTheTopEdge)
{
  CDPoint a(0, 0), b(60, 0);
  m_gen.DrawEmbossingLine(&m_dom, a, b, kEmbossEdgeTop, kEmbossArcs, 3);
  ASSERT_EQ(m_dom.GetObjCount(), 3);
  for (int i = 0; i < 3; ++i)
  {
    const CSkArc* arc = m_dom.GetObj(i).As<CSkArc>();
    ASSERT_NE(arc, nullptr);
    // Three arcs on a length of 60 are 20 wide each: radius 10, centres at 10, 30 and 50. Starting
    // at 0° and sweeping 180° puts the bulge on the +y side.
    EXPECT_DOUBLE_EQ(arc->c.x, 10.0 + 20.0 * i);
    EXPECT_DOUBLE_EQ(arc->r, 10.0);
    EXPECT_DOUBLE_EQ(arc->dStart, 0.0);
    EXPECT_DOUBLE_EQ(arc->dSweep, 180.0);
  }
  // The left edge runs from its upper end down and bulges to -x: arcs from 90°.
  CSkedra left;
  CDPoint top(0, 60), bottom(0, 0);
  m_gen.DrawEmbossingLine(&left, top, bottom, kEmbossEdgeLeft, kEmbossArcs, 2);
  ASSERT_EQ(left.GetObjCount(), 2);
  // Two arcs on 60 are 30 wide each. The first object has its centre at y = 15, half a step from
  // the lower end, although the upper end is passed first.
  EXPECT_DOUBLE_EQ(left.GetObj(0).As<CSkArc>()->c.y, 15.0);
  EXPECT_DOUBLE_EQ(left.GetObj(0).As<CSkArc>()->dStart, 90.0);
}

TEST_F(EmbossedFrames, TeethWithTheApexAtTheIntegerHalfStep)
{
  CDPoint a(0, 0), b(90, 0);
  m_gen.DrawEmbossingLine(&m_dom, a, b, kEmbossEdgeTop, kEmbossZigzag, 3);
  // A step of 90 / 3 = 30 gives apexes 15 along and 30 high, so a tooth is as high as its step.
  // Three teeth are 6 lines and therefore 7 vertices.
  const std::vector<CDPoint> expected = {{0, 0}, {15, 30}, {30, 0}, {45, 30}, {60, 0}, {75, 30}, {90, 0}};
  const std::vector<CDPoint> v = Vertices(m_dom);
  ASSERT_EQ(v.size(), expected.size());
  for (std::size_t i = 0; i < v.size(); ++i)
  {
    EXPECT_NEAR(v[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(v[i].y, expected[i].y, 1e-9) << i;
  }
  // A step of 100/3: the apex 16 from the tooth's start, not 16.667.
  CSkedra third;
  CDPoint c(0, 0), d(100, 0);
  m_gen.DrawEmbossingLine(&third, c, d, kEmbossEdgeBottom, kEmbossZigzag, 3);
  const CSkLine* first = third.GetObj(0).As<CSkLine>();
  ASSERT_NE(first, nullptr);
  // Only the position along the edge is cut to an integer. The height keeps the full step of
  // 33.333 and points to -y, because this is the bottom edge.
  EXPECT_DOUBLE_EQ(first->p2.x, 16.0);
  EXPECT_NEAR(first->p2.y, -100.0 / 3, 1e-9);
}

TEST_F(EmbossedFrames, NoCountOrUnknownStyleDrawsNothing)
{
  CDPoint a(0, 0), b(90, 0);
  for (int count : {0, -2})
    for (ULONG style : {kEmbossArcs, kEmbossZigzag})
      m_gen.DrawEmbossingLine(&m_dom, a, b, kEmbossEdgeTop, style, count);
  // The count of 3 is usable here, so the unknown style alone has to stop the drawing.
  m_gen.DrawEmbossingLine(&m_dom, a, b, kEmbossEdgeTop, 10002, 3);
  EXPECT_EQ(m_dom.GetObjCount(), 0);
  // The plain style does not depend on the count: even with 0 it adds its one object.
  m_gen.DrawEmbossingLine(&m_dom, a, b, kEmbossEdgeTop, kEmbossPlain, 0);
  EXPECT_EQ(m_dom.GetObjCount(), 1);
  // There is nothing to compare after a null canvas; the check is that the call returns.
  m_gen.DrawEmbossingLine(nullptr, a, b, kEmbossEdgeTop, kEmbossZigzag, 3);
}

TEST_F(EmbossedFrames, NGMarkFramedByTeethLeavesTheTextColour)
{
  CDRect rect(0, 100, 60, 0);
  m_gen.DrawNG(&m_dom, rect);
  const std::vector<CSkText> texts = TextsEqual(m_dom, "N.G");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(texts[0].p.x, 0.0);
  EXPECT_DOUBLE_EQ(texts[0].p.y, 100.0);
  // 6 teeth of height 10 top and bottom, 3 of 33.333 on each side: 2 lines a tooth.
  EXPECT_EQ(CountOf(m_dom, ESkedraKind::Line), 2 * (6 + 6 + 3 + 3));
  // The line count alone would not show which way the teeth point. One tooth must reach y = 100 +
  // 60 / 6 = 110 above the frame, and one x = 60 + 100 / 3 to its right.
  bool high = false, side = false;
  for (const CSkedraEntity& e : m_dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>())
    {
      EXPECT_EQ(e.attr.nColour, 6);
      high = high || std::fabs(l->p2.y - 110.0) < 1e-9;
      side = side || std::fabs(l->p2.x - 60.0 - 100.0 / 3) < 1e-9;
    }
  EXPECT_TRUE(high && side);
  // The lines were drawn in colour 6, but the canvas is left with text colour 4, which is what the
  // caller's next text would get.
  EXPECT_EQ(m_dom.GetSettings().nTextColour, 4);
}

TEST_F(EmbossedFrames, StiffenerChainContinuesTheCallersChain)
{
  CVectorArray one;
  // One point has no span to dimension. The old text must still be emptied, so that a caller does
  // not print what an earlier call left there.
  one.Add(CVector(0, 0, 0));
  CString text = "old";
  LONG row = 0;
  m_gen.DimDanmyun_HSfiffner(&m_dom, row, one, text, 1);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(m_dom.GetObjCount(), 0);

  CVectorArray points;
  for (double x : {0.0, 100.0, 200.0, 300.0, 450.0})
    points.Add(CVector(x, 0, 0));
  // Texts only without the draw flag.
  m_gen.DimDanmyun_HSfiffner(&m_dom, row, points, text, 0);
  // The three equal spans of 100 are grouped as 3@100=300, and the odd span 450 - 300 = 150
  // follows with no separator between the two texts.
  EXPECT_EQ(text, "3@100=300150");
  EXPECT_EQ(CountOf(m_dom, ESkedraKind::Chain), 0);

  m_dom.SetDirection("TOP");
  // The caller opens the chain and adds one step of its own. The routine must add its two groups
  // to that chain, which makes three steps with the caller's at index 0.
  m_dom.DimMoveTo(-50, 0, 1, "", 0, 1, 0);
  m_dom.DimLineTo(50, 1, "");
  row = 1;
  m_gen.DimDanmyun_HSfiffner(&m_dom, row, points, text, 1);
  EXPECT_EQ(text, "3@100=300150");
  EXPECT_EQ(row, 1);
  std::vector<CSkChainStep> steps;
  for (const CSkedraEntity* e : EntitiesOfKind(m_dom, ESkedraKind::Chain))
  {
    const CSkChain* c = e->As<CSkChain>();
    EXPECT_EQ(c->eSide, ESkedraSide::Top);
    // Steps are collected over all chain entities, so the count of 3 does not depend on how the
    // canvas splits a chain into entities.
    steps.insert(steps.end(), c->steps.begin(), c->steps.end());
  }
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_DOUBLE_EQ(steps[1].dLength, 300.0);
  EXPECT_EQ(steps[1].strUpper, "3@100=300");
  EXPECT_EQ(steps[1].nRow, 1);
  EXPECT_DOUBLE_EQ(steps[2].dLength, 150.0);
  EXPECT_EQ(steps[2].strUpper, "150");
}
