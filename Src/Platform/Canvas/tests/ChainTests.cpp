// Tests of dimension chains: row lines, extension lines, steps, texts and their placement codes.
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ksar::test::Parts;
using ksar::test::TextsEqual;

namespace
{

// Positions are computed in double arithmetic, so they are compared within this tolerance; counts,
// codes and the other model values are compared exactly.
constexpr double kTol = 1e-9;

// The y of the dimension lines (horizontal lines) of a TOP chain's exploded parts.
std::vector<double> DimensionLineYs(const CSkedraEntity& chain)
{
  std::vector<double> ys;
  // The exact comparison of the two y values keeps out the vertical extension lines and leaning
  // strokes, and the test on x keeps out lines collapsed to a point. One y is pushed for each line
  // found, so the size of the result also tells how many dimension lines were drawn.
  for (const CSkedraEntity& e : Parts(chain))
    if (const CSkLine* l = e.As<CSkLine>(); l && l->p1.y == l->p2.y && l->p1.x != l->p2.x)
      ys.push_back(l->p1.y);
  return ys;
}

// The expected height is the start's y plus (row + 1) pitches of 8, multiplied by the scale. Row 2
// at scale 50 gives 100 + 3 * 8 * 50 = 1300, while row -1 makes the factor 0 and leaves the line
// at y 100.
TEST(SkedraChain, RowLineLiesRowPlusOnePitchesOut)
{
  struct Case
  {
    const char* name;
    int row;
    double scale;
  };
  const Case cases[] = {
      {"row -1 on the start's y", -1, 1.0}, {"row 0", 0, 1.0}, {"row 2 at scale 50", 2, 50.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetScaleDim(c.scale);
    canvas.DimMoveTo(0.0, 100.0, c.row, "", 0, 1, 0);
    canvas.DimLineTo(500.0, c.row, "", 1);
    const std::vector<double> ys = DimensionLineYs(canvas.GetObj(0));
    ASSERT_EQ(ys.size(), 1u);
    EXPECT_NEAR(ys[0], 100.0 + (c.row + 1) * 8.0 * c.scale, kTol);
  }
}

TEST(SkedraChain, ZeroExtensionGapKeepsRowsApart)
{
  CSkedra canvas;
  canvas.SetDimExo(0.0);
  // GetDimExo gives the row pitch, not the gap that SetDimExo takes, so it still reads 8 after the
  // gap became 0. Were the pitch to follow the gap, both rows below would fall on the same y.
  EXPECT_EQ(canvas.GetDimExo(), 8.0);
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100.0, 0, "", 1);
  canvas.DimMoveTo(0.0, 0.0, 1, "", 0, 1, 0);
  canvas.DimLineTo(100.0, 1, "", 1);
  ASSERT_EQ(canvas.GetObjCount(), 2); // a new DimMoveTo always starts a new chain
  EXPECT_NEAR(DimensionLineYs(canvas.GetObj(0))[0], 8.0, kTol);
  EXPECT_NEAR(DimensionLineYs(canvas.GetObj(1))[0], 16.0, kTol);
  // The extension lines now start at the measured point.
  double lowest = 1e9;
  // The vertical lines are the extension lines. The start value of 1e9 makes the check below fail
  // if none is found, instead of passing by accident.
  for (const CSkedraEntity& e : Parts(canvas.GetObj(0)))
    if (const CSkLine* l = e.As<CSkLine>(); l && l->p1.x == l->p2.x)
      lowest = std::min({lowest, l->p1.y, l->p2.y});
  EXPECT_NEAR(lowest, 0.0, kTol);
}

// The cursor runs 0, 100, 150, 120 and then stays at 120. A text is centred on its step, so B
// stands at x (100 + 150) / 2 = 125, and one unit above its row line, at y 2 * 8 + 1 = 17.
TEST(SkedraChain, StepsAdvanceFromThePreviousEndOnTheirOwnRows)
{
  CSkedra canvas;
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100.0, 0, "A", 1);
  canvas.DimLineTo(50.0, 1, "B", 1);
  canvas.DimLineTo(-30.0, 1, "C", 1);
  canvas.DimLineTo(0.0, 0, "Z", 1);
  const CSkChain& chain = *canvas.GetObj(0).As<CSkChain>();
  ASSERT_EQ(chain.steps.size(), 4u); // the zero-length step stays in the model
  // The model keeps the sign of a length; it is what sends C back from 150 to 120.
  EXPECT_EQ(chain.steps[2].dLength, -30.0);
  const auto a = TextsEqual(canvas, "A"), b = TextsEqual(canvas, "B"), c = TextsEqual(canvas, "C");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(a[0].p.x, 50.0, kTol);
  EXPECT_NEAR(a[0].p.y, 9.0, kTol);
  EXPECT_NEAR(b[0].p.x, 125.0, kTol); // row 1 drawn from the previous end
  EXPECT_NEAR(b[0].p.y, 17.0, kTol);
  EXPECT_NEAR(c[0].p.x, 135.0, kTol);           // backwards from 150 to 120
  EXPECT_TRUE(TextsEqual(canvas, "Z").empty()); // a zero-length step draws nothing
  EXPECT_NEAR(canvas.GetSettings().cursorEnd.x, 120.0, kTol);
}

// The text lies one unit off the row line on its own upper side, which is +y at 0 degrees and -x
// at 90 degrees. Hence BOTTOM gives -8 + 1 = -7 and RIGHT gives 8 - 1 = 7, both between the line
// and the figure, while TOP and LEFT put the text beyond the line.
TEST(SkedraChain, SidesPlaceRowsAwayFromTheFigure)
{
  struct Case
  {
    const char* name;
    const char* side;
    double textX, textY, angle;
  };
  // A 100 long step from (0, 0) on row 0 at scale 1: row line 8 out, text 1 beyond it.
  const Case cases[] = {{"top", "TOP", 50.0, 9.0, 0.0},
                        {"bottom: text above the line", "BOTTOM", 50.0, -7.0, 0.0},
                        {"left: along y, text reads upwards", "LEFT", -9.0, 50.0, 90.0},
                        {"right", "RIGHT", 7.0, 50.0, 90.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetDirection(c.side);
    canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
    canvas.DimLineTo(100.0, 0, "T", 1);
    const auto t = TextsEqual(canvas, "T");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].p.x, c.textX, kTol);
    EXPECT_NEAR(t[0].p.y, c.textY, kTol);
    EXPECT_NEAR(t[0].dAngle, c.angle, kTol);
  }
}

TEST(SkedraChain, ContinuesOnAChildFromTheInheritedCursor)
{
  CSkedra parent;
  parent.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  parent.DimLineTo(100.0, 0, "", 1);
  CSkedra child(&parent);
  // With no DimMoveTo on the child, the step opens a new chain at the cursor copied from the
  // parent. It runs from 100 to 140, so its centred text stands at 120.
  child.DimLineTo(40.0, 0, "CHILD", 1);
  ASSERT_EQ(child.GetObjCount(), 1);
  EXPECT_EQ(child.GetObj(0).As<CSkChain>()->start, CDPoint(100.0, 0.0));
  EXPECT_NEAR(TextsEqual(child, "CHILD")[0].p.x, 120.0, kTol);
  parent << child;
  // The parent's cursor is not written back: it still ends at 100.
  EXPECT_NEAR(parent.GetSettings().cursorEnd.x, 100.0, kTol);
}

// The last argument of DimMoveTo decides whether its text is drawn. The text is right-aligned one
// unit before the start and shares the height of row 0's step texts, 8 + 1 = 9.
TEST(SkedraChain, TitleFlagWritesTheStartTextBeforeTheChain)
{
  for (int flag : {0, 1})
  {
    SCOPED_TRACE(flag);
    CSkedra canvas;
    canvas.DimMoveTo(0.0, 0.0, 0, "W1", 0, 1, flag);
    canvas.DimLineTo(100.0, 0, "", 1);
    const auto t = TextsEqual(canvas, "W1");
    ASSERT_EQ(t.size(), flag ? 1u : 0u);
    if (flag)
    {
      EXPECT_EQ(t[0].nAlignH, 2);
      EXPECT_NEAR(t[0].p.x, -1.0, kTol);
      EXPECT_NEAR(t[0].p.y, 9.0, kTol);
    }
  }
}

// An outside text grows away from the step: left-aligned (0) at 140 + 3.5 = 143.5, or
// right-aligned (2) at 100 - 3.5 = 96.5. The code for "before the start" differs between the two
// calls, 2 for DimLineToOver and 5 for DimLineToOverExtend.
TEST(SkedraChain, PlacementCodesPutTextsOutside)
{
  struct Case
  {
    const char* name;
    bool extend;
    int code;
    double x;
    int align;
  };
  // Step from 100 to 140; outside texts clear the terminator: gap 1 + size 2.5.
  const Case cases[] = {{"over 1: beyond the end", false, 1, 143.5, 0},
                        {"over 2: before the start", false, 2, 96.5, 2},
                        {"over, other code acts as 1", false, 7, 143.5, 0},
                        {"over-extend 1: beyond the end", true, 1, 143.5, 0},
                        {"over-extend 5: before the start", true, 5, 96.5, 2},
                        {"over-extend 2 acts as 1", true, 2, 143.5, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
    // This plain first step moves the tested one away from the chain's start, so a text placed
    // from the wrong point would show up.
    canvas.DimLineTo(100.0, 0, "", 1);
    if (c.extend)
      canvas.DimLineToOverExtend(40.0, "U", "L", c.code);
    else
      canvas.DimLineToOver(40.0, 0, "U", c.code);
    const auto t = TextsEqual(canvas, "U");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].p.x, c.x, kTol);
    EXPECT_EQ(t[0].nAlignH, c.align);
  }
}

TEST(SkedraChain, ExtendPutsTextsAboveAndBelowOrBesideWhenTooWide)
{
  CSkedra canvas;
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineToExtend(100.0, 0, "UP", "DOWN", 1, 0, 0);
  // The step of 5 is too short for its text, which therefore moves beside the end at 100 + 5 =
  // 105, with the same 3.5 clearance as an outside text.
  canvas.DimLineToExtend(5.0, 0, "WIDE TEXT", "", 1, 0, 0);
  const auto up = TextsEqual(canvas, "UP"), down = TextsEqual(canvas, "DOWN"),
             wide = TextsEqual(canvas, "WIDE TEXT");
  ASSERT_EQ(up.size(), 1u);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_NEAR(up[0].p.y, 9.0, kTol);
  EXPECT_NEAR(down[0].p.y, 8.0 - 1.0 - 2.5, kTol); // its top one gap below the line
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_NEAR(wide[0].p.x, 105.0 + 3.5, kTol); // beside the step's end
  EXPECT_EQ(wide[0].nAlignH, 0);
  // An empty lower text takes no room and makes no text.
  int texts = 0;
  // Each comparison adds 0 or 1, so this counts the texts: UP, DOWN and WIDE TEXT make 3, and the
  // empty lower text of the second step adds none.
  for (const CSkedraEntity& e : Parts(canvas.GetObj(0)))
    texts += e.GetKind() == ESkedraKind::Text;
  EXPECT_EQ(texts, 3);
}

// The generated text groups thousands with a comma, drops the sign of a backwards step and keeps
// the decimals the length needs: -82.5 reads "82.5".
TEST(SkedraChain, EmptyTextShowsTheLength)
{
  CSkedra canvas;
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(1260.0, 0, "", 1);
  canvas.DimLineTo(-82.5, 0, "", 1);
  EXPECT_EQ(TextsEqual(canvas, "1,260").size(), 1u);
  EXPECT_EQ(TextsEqual(canvas, "82.5").size(), 1u);
}

TEST(SkedraChain, ExtensionLinesHonourVLenAndOblique)
{
  CSkedra canvas;
  canvas.SetDimVLen(4.0);
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100.0, 0, "", 1);
  for (const CSkedraEntity& e : Parts(canvas.GetObj(0)))
    if (const CSkLine* l = e.As<CSkLine>(); l && l->p1.x == l->p2.x)
    {
      // The row line is at 8 and the extension line passes it by 2, so a length of 4 makes it run
      // from y 6 to y 10 rather than from near the measured point.
      EXPECT_NEAR(std::fabs(l->p2.y - l->p1.y), 4.0, kTol);
      EXPECT_NEAR(std::max(l->p1.y, l->p2.y), 10.0, kTol); // ends at the overshoot
    }

  CSkedra oblique;
  oblique.SetDimObq(45.0);
  oblique.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  oblique.DimLineTo(100.0, 0, "", 1);
  int leaning = 0;
  for (const CSkedraEntity& e : Parts(oblique.GetObj(0)))
    if (const CSkLine* l = e.As<CSkLine>(); l && l->p1.y != l->p2.y)
    {
      // At 45 degrees the run in x equals the rise in y. The count below makes sure that both
      // extension lines of the step were actually seen by this loop.
      EXPECT_NEAR(l->p2.x - l->p1.x, l->p2.y - l->p1.y, kTol); // 45 degrees
      ++leaning;
    }
  EXPECT_EQ(leaning, 2);
}

TEST(SkedraChain, TerminatorsCarryTheirChainAndStep)
{
  CSkedra canvas;
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100.0, 0, "", 1);
  canvas.DimLineTo(50.0, 0, "", 1);
  // The id is read before exploding, since afterwards the chain is broken into entities that refer
  // back to it through this number.
  const LONG id = canvas.GetObj(0).As<CSkChain>()->nId;
  canvas.ExplodeSemantic();
  std::vector<LONG> steps;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (e.GetObjKind() == kSkedraObjTerminator)
    {
      EXPECT_TRUE(e.HasRefFields());
      EXPECT_EQ(e.GetRefChainId(), id);
      steps.push_back(e.GetRefStep());
    }
  // Each step brings a terminator for both of its ends, in step order. The point at 100 therefore
  // carries two, one of step 0 and one of step 1.
  EXPECT_EQ(steps, (std::vector<LONG>{0, 0, 1, 1}));
}

// A NaN length must not reach the stored steps, or it would spread into the cursor and the
// extents. The dropped step leaves the chain open, so the next one still joins it and is its
// single step.
TEST(SkedraChain, NonFiniteStepIsDroppedAndCounted)
{
  CSkedra canvas;
  canvas.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  canvas.DimLineTo(std::nan(""), 0, "", 1);
  canvas.DimLineTo(10.0, 0, "", 1);
  EXPECT_EQ(canvas.GetDroppedCount(), 1);
  EXPECT_EQ(canvas.GetObj(0).As<CSkChain>()->steps.size(), 1u);
  EXPECT_TRUE(std::isfinite(canvas.GetExtRect().right));
}

} // namespace
