// Tests of canvas transforms: arcs and ellipses stay normalised, texts stay readable under mirrors,
// inserts turn and mirror, and a transform acts only on what the canvas holds.
#include "CanvasQuery.h"
#include "Geometry/Explode.h"
#include "Geometry/Xform.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{

constexpr double kTol = 1e-9;

// Expects an arc as the first entity. The reference points into the canvas, so it is read before
// the canvas changes again.
const CSkArc& OnlyArc(const CSkedra& c)
{
  return *c.GetObj(0).As<CSkArc>();
}

// The stored form has a start from 0 up to 360 and a positive sweep of at most 360. A mirror
// reverses the direction of an arc, so its old end has to become the new start to keep the sweep
// positive.
TEST(SkedraTransform, ArcsStayNormalised)
{
  struct Case
  {
    const char* name;
    double start, sweep;
    std::function<void(CSkedra&)> transform;
    double cx, cy, expectStart, expectSweep;
  };
  // Mirroring about x = 5 maps angle a to 180 - a, so 10 to 60 becomes 120 to 170 and the centre
  // moves to x = 10. About y = 2 it maps a to -a, giving -60 to -10, stored from 300. The quarter
  // turn gives 350 + 90 = 440, stored as 80.
  const Case cases[] = {
      {"negative sweep turned positive", 90.0, -180.0, [](CSkedra&) {}, 0.0, 0.0, 270.0, 180.0},
      {"start above 360 allowed", 450.0, 30.0, [](CSkedra&) {}, 0.0, 0.0, 90.0, 30.0},
      {"sweep beyond a turn is a full circle", 10.0, 400.0, [](CSkedra&) {}, 0.0, 0.0, 10.0, 360.0},
      {"mirror about a vertical line", 10.0, 50.0, [](CSkedra& c) { c.Mirror(5.0, 1); }, 10.0, 0.0, 120.0,
       50.0},
      {"mirror about a horizontal line", 10.0, 50.0, [](CSkedra& c) { c.Mirror(2.0, 0); }, 0.0, 4.0, 300.0,
       50.0},
      {"rotate a quarter turn", 350.0, 20.0, [](CSkedra& c) { c.Rotate(std::numbers::pi / 2, 0.0, 0.0); },
       0.0, 0.0, 80.0, 20.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.Arc(0.0, 0.0, 10.0, c.start, c.sweep);
    c.transform(canvas);
    const CSkArc& a = OnlyArc(canvas);
    EXPECT_NEAR(a.c.x, c.cx, kTol);
    EXPECT_NEAR(a.c.y, c.cy, kTol);
    EXPECT_NEAR(a.dStart, c.expectStart, kTol);
    EXPECT_NEAR(a.dSweep, c.expectSweep, kTol);
  }
}

TEST(SkedraTransform, ArcExtentFollowsMirrorAndRotate)
{
  // A quarter arc from 0 to 90 degrees of radius 10 about the origin: extent (0, 0) - (10, 10).
  CSkedra canvas;
  canvas.Arc(0.0, 0.0, 10.0, 0.0, 90.0);
  canvas.Mirror(0.0, 1); // now from 90 to 180
  // The arc now runs from (0, 10) to (-10, 0). The extent must follow the arc itself, as the full
  // circle would reach 10 on every side.
  CSkedraExtent e = canvas.GetExtent();
  EXPECT_NEAR(e.dMinX, -10.0, kTol);
  EXPECT_NEAR(e.dMaxX, 0.0, kTol);
  EXPECT_NEAR(e.dMaxY, 10.0, kTol);
  canvas.Rotate(std::numbers::pi, 0.0, 0.0); // from 270 to 360
  // The extent is taken again because e still holds the values from before the turn.
  e = canvas.GetExtent();
  EXPECT_NEAR(e.dMinX, 0.0, kTol);
  EXPECT_NEAR(e.dMaxX, 10.0, kTol);
  EXPECT_NEAR(e.dMinY, -10.0, kTol);
  EXPECT_NEAR(e.dMaxY, 0.0, kTol);
}

TEST(SkedraTransform, RotateByZeroOrNonFiniteDirectionIsTheIdentity)
{
  // A zero vector has no angle and the other two have no usable one. The rotation is then dropped,
  // so no NaN spreads into the coordinates.
  for (const CDPoint& direction : {CDPoint(0.0, 0.0), CDPoint(std::nan(""), 1.0), CDPoint(INFINITY, 0.0)})
  {
    CSkedra canvas;
    canvas.LineTo(1.0, 2.0, 3.0, 4.0);
    canvas.Rotate(CDPoint(5.0, 5.0), direction);
    const CSkLine& l = *canvas.GetObj(0).As<CSkLine>();
    EXPECT_EQ(l.p1, CDPoint(1.0, 2.0));
    EXPECT_EQ(l.p2, CDPoint(3.0, 4.0));
  }
}

TEST(SkedraTransform, RotateTurnsTheXAxisOntoTheDirection)
{
  CSkedra canvas;
  canvas.LineTo(0.0, 0.0, 10.0, 0.0);
  canvas.TextOut(10.0, 0.0, "T");
  // Only the angle of the direction counts, so (0, 3) turns by 90 degrees without stretching the
  // line.
  canvas.Rotate(CDPoint(0.0, 0.0), CDPoint(0.0, 3.0)); // any length
  const CSkLine& l = *canvas.GetObj(0).As<CSkLine>();
  EXPECT_NEAR(l.p2.x, 0.0, kTol);
  EXPECT_NEAR(l.p2.y, 10.0, kTol);
  // Text angles are held in degrees, although the rotation by a number takes radians.
  EXPECT_NEAR(canvas.GetObj(1).As<CSkText>()->dAngle, 90.0, kTol);
  // Radians about a point.
  canvas.Rotate(-std::numbers::pi / 2, 0.0, 0.0);
  // The turn back by a quarter cancels the first one for both the line and the text.
  EXPECT_NEAR(canvas.GetObj(0).As<CSkLine>()->p2.x, 10.0, kTol);
  EXPECT_NEAR(canvas.GetObj(1).As<CSkText>()->dAngle, 0.0, kTol);
}

TEST(SkedraTransform, MirroredTextsStayReadable)
{
  struct Case
  {
    const char* name;
    int axis;
    double angle;
    int align;
    double expectAngle;
    int expectAlign;
    double x, y;
  };
  // A vertical mirror sends a text direction of 30 degrees to 150, which would read upside down.
  // The text is turned by a further 180 degrees to -30, and left and right swap so that it covers
  // the same place. A horizontal mirror turns 30 into -30, which is readable, so the alignment
  // stays.
  const Case cases[] = {
      {"vertical mirror swaps left to right", 1, 0.0, 0, 0.0, 2, -10.0, 5.0},
      {"vertical mirror swaps right to left", 1, 30.0, 2, -30.0, 0, -10.0, 5.0},
      {"vertical mirror keeps centre", 1, 0.0, 1, 0.0, 1, -10.0, 5.0},
      {"horizontal mirror negates the angle only", 0, 30.0, 0, -30.0, 0, 10.0, -5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    // Angle and alignment are canvas state taken up by the next TextOut, so they are set before
    // it.
    canvas.SetTextAngle(c.angle);
    canvas.SetTextAlignHorz(c.align);
    canvas.TextOut(10.0, 5.0, "TEXT");
    canvas.Mirror(0.0, c.axis);
    const CSkText& t = *canvas.GetObj(0).As<CSkText>();
    EXPECT_NEAR(t.dAngle, c.expectAngle, kTol);
    EXPECT_EQ(t.nAlignH, c.expectAlign);
    EXPECT_NEAR(t.p.x, c.x, kTol);
    EXPECT_NEAR(t.p.y, c.y, kTol);
  }
}

TEST(SkedraTransform, EllipseSweepWraps)
{
  struct Case
  {
    const char* name;
    double start, end, sweep;
  };
  // The sweep is end minus start, raised by 360 when it is not positive: 3 - 257 = -254 gives 106,
  // and 45 - 45 = 0 gives a full ellipse rather than an empty one.
  const Case cases[] = {
      {"end before start wraps once", 257.0, 3.0, 106.0},
      {"half turn", 320.0, 140.0, 180.0},
      {"0 to 360 is the full ellipse", 0.0, 360.0, 360.0},
      {"equal angles give the full ellipse", 45.0, 45.0, 360.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.Ellipse(CDPoint(), 20.0, 10.0, c.start, c.end, 0);
    EXPECT_NEAR(GetEllipseSweep(*canvas.GetObj(0).As<CSkEllipse>()), c.sweep, kTol);
  }
}

TEST(SkedraTransform, EllipseSurvivesRotateAndMirror)
{
  // The quarter from parameter 0 to 90 of a 20 x 10 ellipse: from (20, 0) to (0, 10).
  CSkedra canvas;
  canvas.Ellipse(CDPoint(), 20.0, 10.0, 0.0, 90.0, 0);
  canvas.Mirror(0.0, 1);                         // from (-20, 0) to (0, 10)
  canvas.Rotate(std::numbers::pi / 2, 0.0, 0.0); // from (0, -20) to (-10, 0)
  const CSkEllipse& e = *canvas.GetObj(0).As<CSkEllipse>();
  const double sweep = GetEllipseSweep(e);
  EXPECT_NEAR(sweep, 90.0, kTol);
  // The end is start plus sweep, not the stored end angle, which may be smaller than the start.
  const CDPoint a = EllipsePoint(e, e.dStart), b = EllipsePoint(e, e.dStart + sweep);
  // The ends in either order.
  const bool forward = std::fabs(a.y + 20.0) < 1e-9;
  // A mirror reverses the direction of travel, so either end may be the stored start. Sorting them
  // by position tests the shape and not its representation.
  const CDPoint first = forward ? a : b, second = forward ? b : a;
  EXPECT_NEAR(first.x, 0.0, 1e-9);
  EXPECT_NEAR(first.y, -20.0, 1e-9);
  EXPECT_NEAR(second.x, -10.0, 1e-9);
  EXPECT_NEAR(second.y, 0.0, 1e-9);
  const CSkedraExtent ext = canvas.GetExtent();
  // The quarter fills x from -10 to 0 and y from -20 to 0. An extent of the whole ellipse would be
  // twice as large both ways.
  EXPECT_NEAR(ext.dMinX, -10.0, 1e-9);
  EXPECT_NEAR(ext.dMinY, -20.0, 1e-9);
  EXPECT_NEAR(ext.dMaxX, 0.0, 1e-9);
  EXPECT_NEAR(ext.dMaxY, 0.0, 1e-9);
}

TEST(SkedraTransform, InsertsTurnAndMirrorWithTheCanvas)
{
  CSkedra canvas;
  CSkedra symbol;
  symbol.LineTo(0, 0, 10, 0);
  canvas.AddBlockDef("B", symbol, CDPoint());
  canvas.InsertBlock("B", CDPoint(5, 0), 1.0, 1.0, 30.0);
  canvas.Mirror(0.0, 1);
  const CSkInsert& i = *canvas.GetObj(0).As<CSkInsert>();
  EXPECT_NEAR(i.p.x, -5.0, kTol);
  // The mirror is kept in the insert as a negative x scale and a negated angle. The symbol's
  // direction (1, 0) becomes (-1, 0) and, turned by -30, points to 150 degrees.
  EXPECT_NEAR(i.dAngle, -30.0, kTol);
  EXPECT_EQ(i.dScaleX, -1.0);
  // The mirrored insert's line runs from (-5, 0) at 150 degrees.
  const CSkedraExtent e = canvas.GetExtent();
  // The far end is 10 away from (-5, 0) at 150 degrees, about (-13.66, 5).
  EXPECT_NEAR(e.dMinX, -5.0 - 10.0 * std::cos(ToRadian(30.0)), 1e-9);
  EXPECT_NEAR(e.dMaxY, 10.0 * std::sin(ToRadian(30.0)), 1e-9);
}

TEST(SkedraTransform, TextsOfMirroredInsertsStayReadable)
{
  CSkedra canvas;
  CSkedra symbol;
  symbol.SetTextAlignHorz(0);
  symbol.TextOut(1.0, 0.0, "LABEL");
  canvas.AddBlockDef("T", symbol, CDPoint());
  canvas.InsertBlock("T", CDPoint(10, 0));
  canvas.Mirror(0.0, 1);
  std::vector<CSkedraEntity> parts;
  // The insert names its block, so the block table of the canvas is needed to resolve the content.
  ExplodeInsert(canvas.GetObj(0), canvas.GetBlocks(), parts);
  ASSERT_EQ(parts.size(), 1u);
  const CSkText& t = *parts[0].As<CSkText>();
  // The text lies at 10 + 1 = 11 before the mirror and at -11 after it.
  EXPECT_NEAR(t.p.x, -11.0, kTol);
  // The remainder accepts 0 and 360 alike but still rejects 180.
  EXPECT_NEAR(std::remainder(t.dAngle, 360.0), 0.0, kTol); // not upside down
  EXPECT_EQ(t.nAlignH, 2);                                 // it now ends at its anchor
}

TEST(SkedraTransform, OnlyHeldEntitiesTurn)
{
  // Merge before rotate: a child reused after a merge turns only what it holds.
  CSkedra parent;
  CSkedra child(&parent);
  child.LineTo(0, 0, 10, 0);
  // The merge hands the line over and leaves the child empty, so the rotation below cannot reach
  // it and the second merge does not add it again.
  parent << child;
  child.LineTo(0, 0, 20, 0);
  child.Rotate(std::numbers::pi / 2, 0.0, 0.0);
  parent << child;
  EXPECT_NEAR(parent.GetObj(0).As<CSkLine>()->p2.x, 10.0, kTol);
  // The longer line is the parent's second entity, turned from (20, 0) to (0, 20).
  EXPECT_NEAR(parent.GetObj(1).As<CSkLine>()->p2.y, 20.0, kTol);
}

TEST(SkedraTransform, SemanticEntitiesComposeTheirPlacement)
{
  CSkedra canvas;
  canvas.DimMoveTo(0, 0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100, 0, "ABC", 1);
  // The order shows in the result: moving first gives -(50 + 10) = -60, while mirroring first
  // would give -50 + 10 = -40.
  canvas.Move(10.0, 20.0, 0.0);
  canvas.Mirror(0.0, 1);
  const std::vector<CSkText> texts = ksar::test::TextsEqual(canvas, "ABC");
  ASSERT_EQ(texts.size(), 1u);
  // Centred at x = 50 + 10, mirrored to -60; text angle 0, row line at 20 + 8 plus the text gap.
  EXPECT_NEAR(texts[0].p.x, -60.0, kTol);
  EXPECT_NEAR(texts[0].p.y, 29.0, kTol);
  EXPECT_NEAR(texts[0].dAngle, 0.0, kTol);
}

TEST(SkedraTransform, MoveIgnoresZAndNonFiniteOffsets)
{
  CSkedra canvas;
  canvas.Circle(1, 1, 1);
  canvas.Move(2.0, 3.0, 99.0);
  // One non-finite offset cancels the whole move. If y still moved by 1, the centre would end at
  // (3, 5).
  canvas.Move(std::nan(""), 1.0, 0.0);
  EXPECT_EQ(canvas.GetObj(0).As<CSkCircle>()->c, CDPoint(3.0, 4.0));
}

} // namespace
