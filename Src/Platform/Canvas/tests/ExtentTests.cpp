// Tests of extents: every kind's true extent, the extent order, an empty canvas, and the guards that
// keep non-finite values out.
#include "CanvasQuery.h"
#include "Model/TextMetrics.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{

// Absolute tolerance for results that go through sines, roots or text widths; values that must
// come out exactly are compared with EXPECT_EQ instead.
constexpr double kTol = 1e-9;

TEST(SkedraExtent, EveryKind)
{
  const CSkedraTextMetrics metrics;
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> draw;
    double minX, minY, maxX, maxY;
  };
  // The expected width comes from the metric model itself, so the text cases hold whatever widths
  // the model gives to letters.
  const double abcWidth = metrics.GetWidth("ABC", 2.5, 1.0);
  const double c30 = std::cos(ToRadian(30.0)), s30 = std::sin(ToRadian(30.0));
  // Arcs take a start and a sweep in degrees, not an end. The arc from 45 with sweep 90 ends at
  // 135, so its ends lie at x = ±7.07 and y = 7.07, while its top, y = 10, is the point at 90
  // degrees, which is neither end.
  const Case cases[] = {
      {"line", [](CSkedra& c) { c.LineTo(1, 2, -3, 4); }, -3, 2, 1, 4},
      {"quarter arc", [](CSkedra& c) { c.Arc(0, 0, 10, 0, 90); }, 0, 0, 10, 10},
      {"arc through the top", [](CSkedra& c) { c.Arc(0, 0, 10, 45, 90); }, -10 * std::sqrt(0.5),
       10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 10},
      {"circle", [](CSkedra& c) { c.Circle(5, 5, 2); }, 3, 3, 7, 7},
      {"ellipse with its major axis along y", [](CSkedra& c) { c.Ellipse(CDPoint(0, 0), 3, 6, 0, 360); }, -3,
       -6, 3, 6},
      {"wide polyline adds half its width",
       [](CSkedra& c)
       {
         // The extent grows across the segment only: width 2 gives 1 to each side, so y runs from
         // -1 to 1 while x stays at 0 to 10.
         c.PMoveTo(0, 0, 0);
         c.PLineTo(10, 0, 2);
         c.PLineEnd();
       },
       0, -1, 10, 1},
      {"left text",
       [](CSkedra& c)
       {
         c.SetTextAlignHorz(0);
         c.TextOut(0, 0, "ABC");
       },
       0, 0, abcWidth, 2.5},
      {"rotated text",
       [](CSkedra& c)
       {
         // The box turns about the anchor at its lower left. Its upper left corner (0, 2.5) swings
         // to x = -2.5 sin 30 and sets the left bound, the lower right corner sets the right
         // bound, and the upper right corner sets the top.
         c.SetTextAlignHorz(0);
         c.SetTextAngle(30.0);
         c.TextOut(0, 0, "ABC");
       },
       -2.5 * s30, 0, abcWidth * c30, abcWidth * s30 + 2.5 * c30},
      {"height-0 text counts by its anchor",
       [](CSkedra& c)
       {
         // Without a height the text has no box to measure, yet it still contributes the point (4,
         // 5).
         c.SetTextHeight(0.0);
         c.TextOut(4, 5, "ABC");
       },
       4, 5, 4, 5},
      {"hatch by its boundary", [](CSkedra& c) { c.HatchRect(0, 0, 4, 0, 4, 3, 0, 3, "KHAT02", 1000); }, 0, 0,
       4, 3},
      {"picture one unit per pixel",
       [](CSkedra& c)
       {
         // Both sizes are passed as 0, so the picture's own pixel size decides: 4 by 3 units from
         // the insertion point (1, 1) reaches (5, 4).
         c.DrawPicture(std::vector<BYTE>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                         'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 3},
                       CDPoint(1, 1), 0.0, 0.0);
       },
       1, 1, 5, 4},
      {"insert by its turned definition",
       [](CSkedra& c)
       {
         // Relative to the base point (5, 0) the line runs from -5 to 5. The x scale 2 makes that
         // -10 to 10, and the turn by 90 degrees lays it along y, which leaves x at 0.
         CSkedra symbol;
         symbol.LineTo(0, 0, 10, 0);
         c.AddBlockDef("B", symbol, CDPoint(5, 0));
         c.InsertBlock("B", CDPoint(0, 0), 2.0, 1.0, 90.0);
       },
       0, -10, 0, 10},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    c.draw(canvas);
    const CDRect r = canvas.GetExtRect();
    EXPECT_NEAR(r.left, c.minX, kTol);
    // In a CDRect top holds the smaller y and bottom the larger one, since y grows upwards on the
    // canvas.
    EXPECT_NEAR(r.top, c.minY, kTol);
    EXPECT_NEAR(r.right, c.maxX, kTol);
    EXPECT_NEAR(r.bottom, c.maxY, kTol);
    EXPECT_FALSE(canvas.IsExtEmpty());
  }
}

TEST(SkedraExtent, ChainIncludesItsTexts)
{
  CSkedra canvas;
  canvas.DimMoveTo(0, 0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100, 0, "", 1);
  const CDRect r = canvas.GetExtRect();
  // Extension lines start 1 above the point; the text "100" stands 1 above the row line at 8.
  EXPECT_NEAR(r.top, 1.0, kTol);
  // The upper bound is 11.5: the row line at 8, the gap of 1 and the text height of 2.5.
  EXPECT_NEAR(r.bottom, 8.0 + 1.0 + 2.5, kTol);
  EXPECT_NEAR(r.left, 0.0, kTol); // the extension line; the arrowhead points outwards onto it
  EXPECT_NEAR(r.right, 100.0, kTol);
}

TEST(SkedraExtent, EmptyCanvasAndLaterChanges)
{
  CSkedra canvas;
  EXPECT_TRUE(canvas.IsExtEmpty());
  // An empty canvas answers with zeros, the same as a lone point at the origin would, so callers
  // need IsExtEmpty to tell the two apart.
  const CDRect empty = canvas.GetExtRect();
  EXPECT_EQ(empty.left, 0.0);
  EXPECT_EQ(empty.bottom, 0.0);
  canvas.LineTo(0, 0, 10, 5);
  canvas.SetCalcExtRect(NULL, NULL);
  EXPECT_EQ(canvas.GetExtRect().right, 10.0);
  canvas.Move(1.0, 0.0);
  EXPECT_EQ(canvas.GetExtRect().right, 11.0); // always current
  canvas.Remove(0);
  EXPECT_TRUE(canvas.IsExtEmpty());
}

TEST(SkedraExtent, NonFiniteEntitiesAreDroppedAndCounted)
{
  CSkedra canvas;
  // Each of the five calls has one non-finite number, in turn in an end point, a centre, an
  // anchor, a corner and a start angle. One is enough to drop the whole entity, and each drop
  // counts once.
  canvas.LineTo(0, 0, NAN, 1);
  canvas.Circle(INFINITY, 0, 1);
  canvas.TextOut(NAN, 0, "T");
  canvas.HatchRect(0, 0, 1, 0, NAN, 1, 0, 1, "KHAT02", 1000);
  canvas.Arc(0, 0, 1, NAN, 90);
  canvas.LineTo(0, 0, 1, 1);
  EXPECT_EQ(canvas.GetDroppedCount(), 5);
  EXPECT_EQ(canvas.GetObjCount(), 1);
  const CDRect r = canvas.GetExtRect();
  EXPECT_EQ(r.right, 1.0);
}

TEST(SkedraExtent, TransformsThatOverflowDropWhatTheyMadeInfinite)
{
  CSkedra canvas;
  canvas.LineTo(0, 0, 1e10, 0);
  canvas.LineTo(0, 0, 1, 1);
  // 1e10 x 1e300 is beyond the largest double, about 1.8e308, so the first line is dropped. The
  // second line's end becomes 1e300, which is still finite, and it stays.
  canvas.RedrawByScale(1e300, 1);
  EXPECT_EQ(canvas.GetObjCount(), 1);
  EXPECT_EQ(canvas.GetDroppedCount(), 1);
  EXPECT_TRUE(std::isfinite(canvas.GetExtRect().right));
  // The remaining line starts at 0 and would stay finite there, but its end at 1e300 overflows
  // when the largest double is added. One bad end drops the line, and the count goes on from 1 to
  // 2.
  canvas.Move(std::numeric_limits<double>::max(), 0.0);
  EXPECT_EQ(canvas.GetObjCount(), 0);
  EXPECT_EQ(canvas.GetDroppedCount(), 2);
}

TEST(SkedraExtent, DegenerateInputIsKeptSilently)
{
  CSkedra canvas;
  canvas.LineTo(3, 3, 3, 3);                                 // zero length
  canvas.Circle(1, 1, 0.0);                                  // radius 0
  canvas.Arc(CDPoint(2, 2), CDPoint(2, 2), CDPoint(2, 2));   // coincident: a zero-length line
  canvas.Arc(CDPoint(0, 0), CDPoint(5, 5), CDPoint(10, 10)); // collinear: a line first to third
  canvas.HatchRect(0, 0, 1, 1, 2, 2, 3, 3, "KHAT02", 1000);  // zero area: no hatch
  // Four of the five calls leave an entity, and the hatch leaves none without counting as dropped.
  // The assertion must stop the test here, because the indices 2 and 3 below rely on it.
  ASSERT_EQ(canvas.GetObjCount(), 4);
  EXPECT_EQ(canvas.GetDroppedCount(), 0);
  EXPECT_EQ(canvas.GetObj(2).GetKind(), ESkedraKind::Line);
  EXPECT_EQ(canvas.GetObj(3).As<CSkLine>()->p2, CDPoint(10, 10));
}

TEST(SkedraExtent, ThreePointArcRunsThroughTheMiddlePoint)
{
  for (bool clockwise : {false, true})
  {
    SCOPED_TRACE(clockwise);
    CSkedra canvas;
    // The middle point alone picks the side. Stored sweeps are positive, so the clockwise arc from
    // (10, 0) through (0, -10) is kept as its reverse: it starts at 180 degrees, at the third
    // point, and sweeps 180.
    const CDPoint a(10, 0), m(0, clockwise ? -10 : 10), b(-10, 0);
    canvas.Arc(a, m, b);
    const CSkArc& arc = *canvas.GetObj(0).As<CSkArc>();
    EXPECT_NEAR(arc.r, 10.0, kTol);
    EXPECT_NEAR(arc.dSweep, 180.0, kTol);
    EXPECT_NEAR(arc.dStart, clockwise ? 180.0 : 0.0, kTol);
  }
}

} // namespace
