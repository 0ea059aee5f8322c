// Tests of leaders: the rise direction per code and shelf sign, texts, and what scales with the
// dimension scale; and of the small marks (break lines, arrows, text circles).
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::Parts;

namespace
{

constexpr double kTol = 1e-9;

// A leader's parts sorted by kind, each list in drawing order. The tests rely on that order: with
// both lines present, lines[0] is the rise and lines[1] the shelf, and texts[0] is the upper text.
struct LeaderParts
{
  std::vector<CSkLine> lines;
  std::vector<CSkTerminator> arrows;
  std::vector<CSkText> texts;
};

// Parts of other kinds are passed over without notice, so the counts checked by the tests speak
// only for these three. The lists hold copies and do not depend on the canvas afterwards.
LeaderParts Split(const CSkedraEntity& e)
{
  LeaderParts p;
  for (const CSkedraEntity& part : Parts(e))
  {
    if (const CSkLine* l = part.As<CSkLine>())
      p.lines.push_back(*l);
    else if (const CSkTerminator* t = part.As<CSkTerminator>())
      p.arrows.push_back(*t);
    else if (const CSkText* t = part.As<CSkText>())
      p.texts.push_back(*t);
  }
  return p;
}

TEST(SkedraLeader, RiseRunsAt45DegreesPerCodeAndShelfBySign)
{
  // The codes -1 and 8 lie outside 0 to 7 on purpose, to show that codes wrap round.
  for (int code = -1; code < 9; ++code)
    for (double shelf : {20.0, -20.0})
    {
      SCOPED_TRACE(code);
      SCOPED_TRACE(shelf);
      CSkedra canvas;
      canvas.GiSiArrowExtend(100.0, 50.0, 10.0, shelf, code, "UP", "LOW", 0);
      const LeaderParts p = Split(canvas.GetObj(0));
      ASSERT_EQ(p.lines.size(), 2u);
      // In C++ the remainder keeps the sign, so -1 % 8 is -1. Adding 8 and taking the remainder
      // again gives 7, which is 315 degrees; code 8 becomes 0.
      const double angle = ToRadian(45.0 * (((code % 8) + 8) % 8));
      const CDPoint rise(100.0 + 10.0 * std::cos(angle), 50.0 + 10.0 * std::sin(angle));
      EXPECT_NEAR(p.lines[0].p1.x, 100.0, kTol);
      EXPECT_NEAR(p.lines[0].p2.x, rise.x, kTol);
      EXPECT_NEAR(p.lines[0].p2.y, rise.y, kTol);
      EXPECT_NEAR(p.lines[1].p2.x - p.lines[1].p1.x, shelf, kTol); // the sign alone decides
      ASSERT_EQ(p.arrows.size(), 1u);
      // The arrowhead sits at the point and points back along the rise.
      EXPECT_EQ(p.arrows[0].p, CDPoint(100.0, 50.0));
      // Comparing cosine and sine instead of degrees accepts angles that differ by full turns.
      // Both negated means the opposite direction.
      EXPECT_NEAR(std::cos(ToRadian(p.arrows[0].dAngle)), -std::cos(angle), kTol);
      EXPECT_NEAR(std::sin(ToRadian(p.arrows[0].dAngle)), -std::sin(angle), kTol);
      ASSERT_EQ(p.texts.size(), 2u);
      EXPECT_NEAR(p.texts[0].p.x, rise.x + shelf / 2.0, kTol); // centred on the shelf
      EXPECT_GT(p.texts[0].p.y, rise.y);
      // The lower text is tested by its top edge, its y plus its height, so all of it must clear
      // the shelf.
      EXPECT_LT(p.texts[1].p.y + p.texts[1].dHeight, rise.y);
    }
}

TEST(SkedraLeader, EmptyTextsAndZeroShelfDrawNothingExtra)
{
  CSkedra canvas;
  // The arrowhead does not depend on the shelf or the texts, so it remains when all of those are
  // left out.
  canvas.GiSiArrowExtend(0.0, 0.0, 10.0, 0.0, 2, "", "", 0);
  const LeaderParts p = Split(canvas.GetObj(0));
  EXPECT_EQ(p.lines.size(), 1u); // the rise only
  EXPECT_TRUE(p.texts.empty());
  EXPECT_EQ(p.arrows.size(), 1u);
  // GiSiArrow is the one-text form.
  CSkedra one;
  // Here the rise is 0 and the shelf 30, the reverse of the case above, so the single line left is
  // the shelf.
  one.GiSiArrow(0.0, 0.0, 0.0, 30.0, 4, "T", 0);
  const LeaderParts q = Split(one.GetObj(0));
  EXPECT_EQ(q.lines.size(), 1u); // no rise, the shelf
  EXPECT_EQ(q.texts.size(), 1u);
}

TEST(SkedraLeader, ArrowheadAndTextFollowTheScaleLengthsDoNot)
{
  // At scale 0 the arrowhead and the text shrink to size 0 but must still be among the parts,
  // since they are read by index below.
  for (double s : {1.0, 10.0, 0.0})
  {
    SCOPED_TRACE(s);
    CSkedra canvas;
    canvas.SetScaleDim(s);
    canvas.GiSiArrowExtend(0.0, 0.0, 25.0, 40.0, 1, "UP", "", 0);
    const LeaderParts p = Split(canvas.GetObj(0));
    EXPECT_NEAR(p.arrows[0].dSize, 2.5 * s, kTol);
    EXPECT_NEAR(p.texts[0].dHeight, 2.5 * s, kTol);
    // The rise is slanted, so its length is taken from both differences; it must stay 25 at each
    // scale.
    const double riseLength =
        std::hypot(p.lines[0].p2.x - p.lines[0].p1.x, p.lines[0].p2.y - p.lines[0].p1.y);
    EXPECT_NEAR(riseLength, 25.0, kTol);
    EXPECT_NEAR(p.lines[1].p2.x - p.lines[1].p1.x, 40.0, kTol);
  }
}

TEST(SkedraMarks, BreakLineZigzagsAtTheMiddleOrTheThirds)
{
  struct Case
  {
    const char* name;
    int kind;
    std::size_t vertices;
  };
  // Each zigzag adds four vertices to the two end points: 2 + 4 = 6 for one and 2 + 8 = 10 for
  // two.
  const Case cases[] = {{"kind 0: one zigzag", 0, 6}, {"kind 1: two zigzags", 1, 10}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetScaleDim(2.0);
    canvas.CutLightning(0.0, 0.0, 90.0, 0.0, c.kind, 0.5);
    const std::vector<CSkedraEntity> parts = Parts(canvas.GetObj(0));
    ASSERT_EQ(parts.size(), 1u);
    const CSkPolyline& poly = *parts[0].As<CSkPolyline>();
    ASSERT_EQ(poly.vertices.size(), c.vertices);
    double high = 0.0;
    // The zigzag may swing to either side of the line, so the largest distance from y = 0 counts,
    // here 5.
    for (const CSkPolyVertex& v : poly.vertices)
      high = std::max(high, std::fabs(v.p.y));
    EXPECT_NEAR(high, 0.5 * 5.0 * 2.0, kTol); // half-height size x 5 paper mm x s
    EXPECT_EQ(poly.vertices.front().p, CDPoint(0.0, 0.0));
    EXPECT_EQ(poly.vertices.back().p, CDPoint(90.0, 0.0));
  }
}

TEST(SkedraMarks, ArrowIsALoneFilledTerminatorInRadians)
{
  CSkedra canvas;
  canvas.SetScaleDim(4.0);
  // The call takes radians and the terminator stores degrees: atan(1) is a quarter of pi, kept as
  // 45. The size is 2.5 x the scale 4, which gives 10.
  canvas.Arrow(CDPoint(1.0, 2.0), std::atan(1.0));
  const CSkTerminator& t = *canvas.GetObj(0).As<CSkTerminator>();
  EXPECT_EQ(t.p, CDPoint(1.0, 2.0));
  EXPECT_NEAR(t.dAngle, 45.0, kTol);
  EXPECT_NEAR(t.dSize, 10.0, kTol);
  EXPECT_EQ(t.eKind, ESkedraTerminator::FilledArrow);
  EXPECT_FALSE(canvas.GetObj(0).HasRefFields());
}

TEST(SkedraMarks, TextCircleFitsItsTextAndReturnsItsBox)
{
  struct Case
  {
    const char* name;
    const char* text;
    int kind;
  };
  const Case cases[] = {{"one letter: the height decides", "A", 0},
                        {"long text: the width decides", "12345", 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.SetScaleDim(2.0);
    // Both measures are asked after the scale is set and from the same canvas, so the expected
    // radius follows its current text settings.
    const double w = canvas.GetTextWidth(c.text), h = canvas.GetTextHeight(1);
    // The larger of width and height decides, which is why one case has a single letter and the
    // other a long text. The returned box is the square around the circle, 2r on each side and
    // centred on (10, 20).
    const double r = std::max(w, h) / 2.0 + 2.0;
    const CDRect box = canvas.TextCircle(10.0, 20.0, c.text, c.kind, 0, 0, 0.0);
    EXPECT_NEAR(box.left, 10.0 - r, kTol);
    EXPECT_NEAR(box.top, 20.0 - r, kTol);
    EXPECT_NEAR(box.right, 10.0 + r, kTol);
    EXPECT_NEAR(box.bottom, 20.0 + r, kTol);
    EXPECT_EQ(canvas.GetObj(0).As<CSkTextCircle>()->nKind, c.kind);
    EXPECT_EQ(canvas.GetObj(0).GetObjKind(), kSkedraObjTextCircle);
  }
}

} // namespace
