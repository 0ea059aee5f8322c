// Tests of the marks: elevation marks by side and level flag, the orientation of section-cut marks
// in the cases the drawings use, the text scale of the drawing context, and scale invariance of every
// mark and block.
#include "ConcSymbol.h"

#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "PelmoOptionStd.h"
#include "QnBaseDrawStd.h"
#include "Rebar.h"
#include "SymbolBlocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

using ksar::test::EntitiesOfKind;
using ksar::test::HasLine;
using ksar::test::Near;

namespace
{

// Draws marks and blocks on canvases held in memory and checks the entities they leave: line ends,
// arrow tips, text positions, text heights and whole dumps. Each test makes its own canvases, sets
// any scale or text height before drawing, then queries the result through the helpers here. Texts
// hands back copies in the order EntitiesOfKind yields them, and the tests index into that order.
// Body supports the scale test, which compares a stretched drawing with one drawn larger.
std::vector<CSkText> Texts(const CSkedraBase& canvas)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity* e : EntitiesOfKind(canvas, ESkedraKind::Text))
    out.push_back(*e->As<CSkText>());
  return out;
}

// The dump without its header line (which names the canvas's scale).
std::string Body(const CSkedraBase& canvas)
{
  // The header ends at the first line break. A dump without one is kept whole, because npos + 1
  // wraps to 0.
  const std::string dump = DumpSkedra(canvas).GetString();
  return dump.substr(dump.find('\n') + 1);
}

} // namespace

TEST(ArrowElevation, SideAndLevelFlagPlaceLineTriangleAndTexts)
{
  struct Case
  {
    const char* name;
    int side;
    int level;
  };
  const Case cases[] = {
      {"start of a segment, upper level", 1, 1},
      {"start of a segment, wall bottom", 1, 0},
      {"right end of a line, upper level", 0, 1},
      {"right end of a line, wall bottom", 0, 0},
  };
  // Unequal coordinates away from the origin, so a mark that ignores its anchor or swaps x and y
  // cannot pass.
  const CDPoint p(2500.0, -7300.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetScaleDim(100.0);
    CConcSymbol().ArrowElevation(&canvas, "EL.-7.300", "BOTTOM", p, c.side, c.level);

    // The horizontal line starts on the point and runs to the side's direction.
    bool foundLine = false;
    // Vertical offset of a triangle end lying off the horizontal line. Only its sign is used,
    // positive being up.
    double apexSide = 0.0;
    for (const CSkedraEntity* e : EntitiesOfKind(canvas, ESkedraKind::Line))
    {
      const CSkLine* l = e->As<CSkLine>();
      // The exact comparison needs the mark to keep the anchor's y unchanged. Every line lying
      // wholly on that level must start at p, so the triangle may touch the level with a corner
      // but not with a side.
      if (l->p1.y == p.y && l->p2.y == p.y)
      {
        EXPECT_TRUE(Near(l->p1, p));
        EXPECT_EQ(l->p2.x > p.x, c.side == 1);
        foundLine = true;
      }
      else
        for (const CDPoint& q : {l->p1, l->p2})
          if (q.y != p.y)
            apexSide = q.y - p.y;
    }
    EXPECT_TRUE(foundLine);
    EXPECT_EQ(apexSide > 0.0, c.level == 1) << "the triangle's base is above the line for upper levels";

    const std::vector<CSkText> texts = Texts(canvas);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].strText, CString("EL.-7.300"));
    EXPECT_GT(texts[0].p.y, p.y);
    EXPECT_EQ(texts[0].nAlignV, 1) << "the upper text stands above the line";
    EXPECT_LT(texts[1].p.y, p.y);
    EXPECT_EQ(texts[1].nAlignV, 3) << "the lower text hangs below the line";
    EXPECT_EQ(texts[0].p.x > p.x, c.side == 1);
  }
}

TEST(ArrowSection, CutLineRunsAlongTheLookDirectionTurnedClockwise)
{
  // With a = 30°, u is about (0.866, -0.5) and w about (0.5, 0.866). Their dot product is 0, and w
  // is u turned a quarter counter-clockwise.
  const double a = 30.0 * std::numbers::pi / 180.0;
  const CDPoint u(std::cos(a), -std::sin(a)); // a right-pointing anchor
  const CDPoint w(std::sin(a), std::cos(a));  // its upward normal
  const CDPoint eMinus(100.0, 50.0);
  const CDPoint o(400.0, -200.0);
  const double h = 300.0, ft = 12.0, s = 20.0;
  struct Case
  {
    const char* name;
    CDPoint start;
    double length;
    CDPoint direction;
    CDPoint end; // where the cut line must end
  };
  // A clockwise quarter turn takes (x, y) to (y, -x). In the first case (-0.8, 0.6) becomes (0.6,
  // 0.8), and 5000 along it from (1000, 2000) ends at (4000, 6000).
  const Case cases[] = {
      {"plan mark from the first wall to the last", CDPoint(1000, 2000), 5000.0, CDPoint(-0.8, 0.6),
       CDPoint(4000, 6000)},
      {"one-wall plan mark, excavation along +x", CDPoint(0, 0), 3500.0, CDPoint(0, 1), CDPoint(3500, 0)},
      {"anchor strands from E- over e to E+", eMinus, 90.0, u * -1.0, eMinus + w * 90.0},
      {"anchor unit mark across the axis", o + u * 150.0 - w * 50.0, 100.0, u * -1.0,
       o + u * 150.0 + w * 50.0},
      {"strut far face from corner 2 to corner 1", CDPoint(0, 300), 300.0, CDPoint(300, 0), CDPoint(0, 0)},
      {"corner brace face looked at from +x", CDPoint(50, 10), 80.0, CDPoint(-1, 0), CDPoint(50, 90)},
      {"splice section across the flange", CDPoint(h / 2 + ft, 0), h + 2 * ft, CDPoint(0, -1),
       CDPoint(-(h / 2 + ft), 0)},
      {"prop-beam section", CDPoint(0, 3500 * s), h * s, CDPoint(0, -1), CDPoint(-h * s, 3500 * s)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetScaleDim(50.0);
    CConcSymbol().ArrowSection(&canvas, "A", c.start, c.length, c.direction);
    // The direction need not have unit length: the strut case passes (300, 0), which must give the
    // same leg length as (1, 0).
    const CDPoint look = c.direction.GetUnitVector();
    // Legs are 6 units long at scale 1, so 300 at the scale of 50 set above.
    const double leg = 6.0 * 50.0;
    for (const CDPoint& end : {c.start, c.end})
    {
      EXPECT_TRUE(HasLine(canvas, end, end + look * leg)) << "a leg from each end along the look direction";
      bool arrow = false;
      // The tip is the solid's first corner. Any solid on the canvas may match, so the order in
      // which the two arrows are drawn does not matter.
      for (const CSkedraEntity* e : EntitiesOfKind(canvas, ESkedraKind::Solid))
        arrow = arrow || Near(e->As<CSkSolid>()->p[0], end + look * leg, 1e-6);
      EXPECT_TRUE(arrow) << "an arrow tip at the end of each leg";
    }
    const std::vector<CSkText> texts = Texts(canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].strText, CString("A"));
    EXPECT_EQ(texts[1].strText, CString("A"));
  }

  // A zero vector has no direction to turn, so the mark must leave out its texts as well as its
  // lines.
  CSkedra untouched;
  CConcSymbol().ArrowSection(&untouched, "A", CDPoint(), 100.0, CDPoint(0, 0));
  EXPECT_EQ(untouched.GetObjCount(), 0) << "a zero direction draws nothing";
}

TEST(SymbolText, TextsTakeTheCanvasHeightTimesTheContextTextScale)
{
  CPelmoOptionStd option;
  option.SetScaleText(2.0);
  CSkedra canvas;
  canvas.SetScaleDim(10.0);
  canvas.SetTextHeight(3.0);
  // The empty lower text must not become an entity, which is why one text is expected.
  CConcSymbol(&option).ArrowElevation(&canvas, "EL.1.000", "", CDPoint(), 1, 1);
  const std::vector<CSkText> texts = Texts(canvas);
  ASSERT_EQ(texts.size(), 1u);
  // 3 of text height times scale 10 times context factor 2 gives 60.
  EXPECT_DOUBLE_EQ(texts[0].dHeight, 3.0 * 10.0 * 2.0);

  CSkedra plain;
  plain.SetScaleDim(10.0);
  plain.SetTextHeight(3.0);
  // Without a context the factor is 1, so the same text is 30 high.
  CConcSymbol(nullptr).ArrowElevation(&plain, "EL.1.000", "", CDPoint(), 1, 1);
  EXPECT_DOUBLE_EQ(Texts(plain)[0].dHeight, 3.0 * 10.0);
}

TEST(SymbolText, TwoContextsDrawTheirOwnHeightsOnTwoThreadsAtOnce)
{
  CPelmoOptionStd document;
  CPelmoOptionStd view(document);
  CPelmoOptionStd report(document);
  view.SetScaleText(1.0);
  report.SetScaleText(3.0);
  // Each pass builds its own canvas and symbol, and each thread writes to its own vector. The two
  // threads therefore meet only in state the drawing code itself might share, and a shared text
  // scale would show up as a wrong height.
  const auto draw = [](const CPelmoOptionStd* option, std::vector<double>* heights)
  {
    for (int i = 0; i < 200; ++i)
    {
      CSkedra canvas;
      CConcSymbol(option).ArrowElevation(&canvas, "EL.1", "", CDPoint(), 1, 1);
      heights->push_back(Texts(canvas)[0].dHeight);
    }
  };
  std::vector<double> viewHeights, reportHeights;
  std::thread a(draw, &view, &viewHeights);
  std::thread b(draw, &report, &reportHeights);
  // Both threads must have ended before the vectors are read or the contexts go out of scope.
  a.join();
  b.join();
  // The canvases in the threads keep their default scale and text height, so a new canvas gives
  // the height for factor 1.
  const double nominal = CSkedra().GetTextHeight(1);
  for (double h : viewHeights)
    ASSERT_DOUBLE_EQ(h, nominal);
  for (double h : reportHeights)
    ASSERT_DOUBLE_EQ(h, 3.0 * nominal);
}

TEST(SymbolScale, EveryMarkAndBlockGrowsExactlyThreefoldAboutItsAnchor)
{
  CRebar bar;
  bar.m_sMark = "C";
  bar.m_dDia = 25.0;
  bar.m_dLengthA = 1055.0;
  const CConcSymbol symbol;
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> draw; // draws with its anchor at the origin
  };
  // The lambdas hold bar and symbol by reference, so both must outlive this list. Lengths passed
  // in are multiplied by the canvas scale: 40 units are 2000 at scale 50 and 6000 at 150, the
  // threefold growth the test expects.
  std::vector<Case> cases = {
      {"elevation mark, start, upper",
       [&](CSkedra& c) { symbol.ArrowElevation(&c, "EL.1.5", "GL", {}, 1, 1); }},
      {"elevation mark, end, bottom", [&](CSkedra& c) { symbol.ArrowElevation(&c, "EL.-9", "", {}, 0, 0); }},
      {"section mark",
       [&](CSkedra& c) {
         symbol.ArrowSection(&c, "B", {}, 40.0 * c.GetScaleDim(), {0, -1});
       }},
      {"break line",
       [&](CSkedra& c) {
         symbol.CuttingLine(&c, {}, {30.0 * c.GetScaleDim(), 0});
       }},
      {"bar mark", [&](CSkedra& c) { symbol.RebarMarkLineSide(&c, {}, "C", "D25", 0); }},
      {"bar size texts", [&](CSkedra& c) { symbol.DrawJewonBar(&c, &bar, {}); }},
  };
  // The name is captured by value because the lambda runs after this loop, when the list of names
  // is gone.
  for (const CString& name : GetBuiltInSymbolNames())
    cases.push_back({"block", [name](CSkedra& c)
                     { CQnBaseDrawStd::InsertMivarBlock(&c, name, {}, c.GetScaleDim(), 0.0); }});
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra small;
    small.SetScaleDim(50.0);
    c.draw(small);
    CSkedra large;
    large.SetScaleDim(150.0);
    c.draw(large);
    // Two empty canvases would compare equal and prove nothing.
    ASSERT_GT(small.GetObjCount(), 0);
    small.RedrawByScale(3.0);
    // Everything the dump writes below its header must agree, the order of the entities included.
    EXPECT_EQ(Body(small), Body(large));
  }
}
