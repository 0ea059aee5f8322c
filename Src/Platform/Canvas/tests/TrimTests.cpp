// Tests of trims: curves split exactly at crossings, pieces kept by their midpoints, whole entities by
// their reference points, hatches clipped, semantic entities exploded only when touched, the flag
// mapping of every spelling and degenerate regions.
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"
#include "Skedra/SkedraCompat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using ksar::test::EntitiesOfKind;

namespace
{

// Used for cuts that are computed. Where a crossing falls on whole numbers, the tests compare the
// points directly.
constexpr double kTol = 1e-9;

// The square (0, 0) - (10, 10).
CSkedraRegion Square()
{
  // Most tests here share this square. Its edges lie on whole numbers, so expected cuts can be
  // read off directly.
  return CSkedraRegion::Rect(CDRect(0.0, 0.0, 10.0, 10.0));
}

// Lines, arcs, ellipses and wide polylines are cut, while texts, solids and filled circles stay or
// go whole.
TEST(SkedraTrim, EntityKindsUnderEachMode)
{
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> draw;
    CSkedraRegion region;
    ETrimMode mode;
    int expectCount;
    ESkedraKind expectKind;
  };
  const CSkedraRegion square = Square();
  const CSkedraRegion disc = CSkedraRegion::Circle(CDPoint(5.0, 5.0), 3.0);
  // The line from x = -5 to 15 leaves -5 to 0 and 10 to 15 when the inside goes, and 0 to 10 when
  // it is kept. A line along an edge counts as neither inside nor outside, so it survives both
  // modes. The circle about (10, 5) is cut at two points but leaves one arc. The arc about (5, -2)
  // meets y = 0 at 30 and 150 degrees, so both its ends remain.
  const Case cases[] = {
      {"line crossing a square, inside removed: two pieces", [](CSkedra& c) { c.LineTo(-5, 5, 15, 5); },
       square, ETrimMode::RemoveInside, 2, ESkedraKind::Line},
      {"line crossing a square, inside kept: one piece", [](CSkedra& c) { c.LineTo(-5, 5, 15, 5); }, square,
       ETrimMode::KeepInside, 1, ESkedraKind::Line},
      {"line on an edge stays under remove", [](CSkedra& c) { c.LineTo(-5, 0, 15, 0); }, square,
       ETrimMode::RemoveInside, 1, ESkedraKind::Line},
      {"line on an edge stays under keep", [](CSkedra& c) { c.LineTo(2, 10, 8, 10); }, square,
       ETrimMode::KeepInside, 1, ESkedraKind::Line},
      {"line wholly inside goes", [](CSkedra& c) { c.LineTo(2, 2, 8, 8); }, square, ETrimMode::RemoveInside,
       0, ESkedraKind::Line},
      {"circle crossing a square gives arcs", [](CSkedra& c) { c.Circle(10, 5, 3); }, square,
       ETrimMode::RemoveInside, 1, ESkedraKind::Arc},
      {"circle crossing a circle, kept inside", [](CSkedra& c) { c.Circle(8, 5, 2); }, disc,
       ETrimMode::KeepInside, 1, ESkedraKind::Arc},
      {"arc crossing a square twice", [](CSkedra& c) { c.Arc(5, -2, 4, 0, 180); }, square,
       ETrimMode::RemoveInside, 2, ESkedraKind::Arc},
      {"text with its centre inside goes", [](CSkedra& c) { c.TextOut(5, 4, "T"); }, square,
       ETrimMode::RemoveInside, 0, ESkedraKind::Text},
      {"text with its centre outside stays", [](CSkedra& c) { c.TextOut(12, 4, "T"); }, square,
       ETrimMode::RemoveInside, 1, ESkedraKind::Text},
      {"height-0 text goes by its anchor",
       [](CSkedra& c)
       {
         // With height 0 the text has no box whose centre could decide, so its anchor is tested.
         // The height is set before TextOut, which takes it from the canvas.
         c.SetTextHeight(0.0);
         c.TextOut(5, 5, "Z");
       },
       square, ETrimMode::KeepInside, 1, ESkedraKind::Text},
      {"filled circle goes by its centre", [](CSkedra& c) { c.Circle(9, 5, 3, 1); }, square,
       ETrimMode::RemoveInside, 0, ESkedraKind::Circle},
      {"solid stays by its centre outside", [](CSkedra& c) { c.RectSolid(8, 8, 20, 20); }, square,
       ETrimMode::RemoveInside, 1, ESkedraKind::Solid},
      {"hatch keeps a clipped loop",
       [](CSkedra& c) { c.HatchRect(5, 5, 15, 5, 15, 15, 5, 15, "KHAT02", 1000); }, square,
       ETrimMode::KeepInside, 1, ESkedraKind::Hatch},
      {"ellipse crossing a square", [](CSkedra& c) { c.Ellipse(CDPoint(10, 5), 4, 2, 0, 360); }, square,
       ETrimMode::RemoveInside, 1, ESkedraKind::Ellipse},
      {"wide polyline crossing",
       [](CSkedra& c)
       {
         // PMoveTo, PLineTo and PLineEnd belong together in this order: the polyline is complete
         // when the last one has run.
         c.PMoveTo(-5, 5, 1);
         c.PLineTo(15, 5, 1);
         c.PLineEnd();
       },
       square, ETrimMode::RemoveInside, 2, ESkedraKind::Polyline},
      {"half-plane keeps the right side", [](CSkedra& c) { c.LineTo(-5, 5, 15, 5); },
       CSkedraRegion::LeftOf(CDPoint(0, 0), CDPoint(0, 10)), ETrimMode::RemoveInside, 1, ESkedraKind::Line},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    c.draw(canvas);
    canvas.Trim(c.region, c.mode);
    EXPECT_EQ(canvas.GetObjCount(), c.expectCount);
    // This also holds for an empty canvas, so the expected kind has no effect in the cases that
    // expect a count of 0.
    for (const CSkedraEntity& e : canvas.GetEntities())
      EXPECT_EQ(e.GetKind(), c.expectKind);
  }
}

TEST(SkedraTrim, LineSplitsExactlyAtTheCrossings)
{
  CSkedra canvas;
  canvas.LineTo(-5.0, 5.0, 15.0, 5.0);
  canvas.Trim(Square(), ETrimMode::RemoveInside);
  ASSERT_EQ(canvas.GetObjCount(), 2);
  // The pieces keep the direction and order of the original line: the first ends where it enters
  // the square, the second starts where it leaves.
  EXPECT_EQ(canvas.GetObj(0).As<CSkLine>()->p2, CDPoint(0.0, 5.0));
  EXPECT_EQ(canvas.GetObj(1).As<CSkLine>()->p1, CDPoint(10.0, 5.0));
}

// A trim maps every entity to its pieces on its own, so a list trimmed whole equals its entities
// trimmed one by one and put together in order, whichever way the changes shift the list.
TEST(SkedraTrim, AListTrimmedWholeEqualsItsEntitiesTrimmedOneByOne)
{
  // Lines at heights 0.5, 1.5, ... against the square: K clear of it, S through it (two pieces), C
  // ending inside (one piece), R wholly inside (removed).
  const auto draw = [](CSkedra& c, char kind, double y)
  {
    switch (kind)
    {
    case 'K': c.LineTo(20.0, y, 30.0, y); break;
    case 'S': c.LineTo(-5.0, y, 15.0, y); break;
    // The line enters at x = 0 and ends inside, so one piece remains in either mode: -5 to 0 when
    // the inside is removed, 0 to 5 when it is kept.
    case 'C': c.LineTo(-5.0, y, 5.0, y); break;
    default: c.LineTo(2.0, y, 8.0, y); break;
    }
  };
  struct Case
  {
    const char* kinds;
    ETrimMode mode;
  };
  // The sizes go from 6 to 8, 6 to 4, 6 to 6, 6 to 6, 4 to 4 and 5 to 3. The mixed cases matter
  // even where the total is unchanged: entities shift to and fro on the way, and none may be
  // overwritten before it has been read.
  const Case cases[] = {
      {"KKSKSK", ETrimMode::RemoveInside}, // grows only
      {"KRKCRK", ETrimMode::RemoveInside}, // shrinks only
      {"KRSKCK", ETrimMode::RemoveInside}, // a split filling the place a removal freed
      {"SRRKSK", ETrimMode::RemoveInside}, // grows, then shrinks below its length
      {"KKKK", ETrimMode::RemoveInside},   // unchanged
      {"KSCRK", ETrimMode::KeepInside},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.kinds);
    CSkedra whole;
    std::vector<CSkedraEntity> expected;
    for (int i = 0; c.kinds[i] != '\0'; ++i)
    {
      // Distinct heights make a swapped or repeated entity visible in the comparison. With at most
      // six letters they run from 0.5 to 5.5, clear of the edges at 0 and 10.
      const double y = 0.5 + i;
      draw(whole, c.kinds[i], y);
      CSkedra one;
      draw(one, c.kinds[i], y);
      one.Trim(Square(), c.mode);
      // Appending in drawing order gives the list the whole trim must match, position by position.
      // A removed entity adds nothing here and a split one adds two.
      for (int k = 0; k < one.GetObjCount(); ++k)
        expected.push_back(one.GetObj(k));
    }
    whole.Trim(Square(), c.mode);
    ASSERT_EQ(whole.GetObjCount(), static_cast<int>(expected.size()));
    for (int k = 0; k < whole.GetObjCount(); ++k)
      EXPECT_EQ(whole.GetObj(k), expected[static_cast<std::size_t>(k)]) << k;
  }
}

TEST(SkedraTrim, CircleCutByADiscLeavesTheInsideArc)
{
  // Circle of radius 2 about (8, 5) cut by the disc of radius 3 about (5, 5): the crossings lie where
  // x = (9 - 4 + 64 - 25) / (2 * 3) + ... on both circles.
  CSkedra canvas;
  canvas.Circle(8.0, 5.0, 2.0);
  canvas.TrimByCircle(CDPoint(5.0, 5.0), 3.0, 1); // keep inside
  ASSERT_EQ(canvas.GetObjCount(), 1);
  const CSkArc& a = *canvas.GetObj(0).As<CSkArc>();
  // Crossing x from the two circle equations: (x-5)^2 - (x-8)^2 = 9 - 4.
  const double x = (5.0 + 64.0 - 25.0) / 6.0;
  // x = 44 / 6 is about 7.333, which lies left of the centre at 8, and y is about 1.886.
  const double y = std::sqrt(4.0 - (x - 8.0) * (x - 8.0));
  // atan2 is needed because the angle is obtuse, about 109.47 degrees. The kept arc passes through
  // 180, the side facing the disc, and sweeps about 360 - 218.94 = 141.06.
  const double half = std::atan2(y, x - 8.0) * 180.0 / std::numbers::pi; // angle of the upper crossing
  EXPECT_NEAR(a.dStart, half, 1e-9);
  EXPECT_NEAR(a.dSweep, 360.0 - 2.0 * half, 1e-9);
}

TEST(SkedraTrim, PolylineWidthsAreInterpolatedAtCuts)
{
  CSkedra canvas;
  CSkPolyline poly;
  // A vertex carries the widths of the segment that starts at it, so this one grows from 0 at x =
  // -10 to 2 at x = 10.
  poly.vertices = {CSkPolyVertex{CDPoint(-10, 5), 0.0, 2.0}, CSkPolyVertex{CDPoint(10, 5), 0.0, 0.0}};
  canvas.AddEntity(CSkedraEntity(CSkedraAttr(), poly));
  canvas.Trim(Square(), ETrimMode::KeepInside);
  ASSERT_EQ(canvas.GetObjCount(), 1);
  const CSkPolyline& kept = *canvas.GetObj(0).As<CSkPolyline>();
  ASSERT_EQ(kept.vertices.size(), 2u);
  // The cut at x = 0 is halfway along, so the width there is 0 + 0.5 x 2 = 1. The uncut end keeps
  // its 2.
  EXPECT_NEAR(kept.vertices[0].dStartWidth, 1.0, kTol);
  EXPECT_NEAR(kept.vertices[0].dEndWidth, 2.0, kTol);
}

TEST(SkedraTrim, SharedOutlineSurvivesTheNeighboursTrim)
{
  CSkedra canvas;
  // The outline lies exactly on the edges of the region. Removing the inside must neither delete
  // it nor break it into open pieces.
  canvas.Rectangle(0, 0, 10, 10);
  canvas.Trim(Square(), ETrimMode::RemoveInside);
  ASSERT_EQ(canvas.GetObjCount(), 1);
  EXPECT_TRUE(canvas.GetObj(0).As<CSkPolyline>()->bClosed); // untouched
}

TEST(SkedraTrim, HatchLoopsAreClippedAndSubtracted)
{
  CSkedra keep;
  // The hatch covers 5 to 15 both ways and overlaps the square in its upper right quarter, 5 to
  // 10.
  keep.HatchRect(5, 5, 15, 5, 15, 15, 5, 15, "KHAT02", 1000);
  keep.Trim(Square(), ETrimMode::KeepInside);
  ASSERT_EQ(keep.GetObjCount(), 1);
  CSkedraExtent e = keep.GetExtent();
  EXPECT_NEAR(e.dMinX, 5.0, kTol);
  EXPECT_NEAR(e.dMaxX, 10.0, kTol);
  EXPECT_NEAR(e.dMaxY, 10.0, kTol);

  // Removing a square hole from the middle of a larger hatch keeps the frame around it.
  CSkedra remove;
  remove.HatchRect(-10, -10, 20, -10, 20, 20, -10, 20, "KHAT02", 1000);
  remove.Trim(Square(), ETrimMode::RemoveInside);
  // The frame stays one hatch, however many loops it takes to describe it.
  ASSERT_EQ(remove.GetObjCount(), 1);
  const CSkHatch& h = *remove.GetObj(0).As<CSkHatch>();
  double area = 0.0;
  for (const auto& loop : h.loops)
  {
    double a = 0.0;
    // The shoelace sum. The modulo joins the last vertex to the first, as a loop does not have to
    // repeat its start.
    for (std::size_t i = 0; i < loop.size(); ++i)
      a += loop[i].x * loop[(i + 1) % loop.size()].y - loop[(i + 1) % loop.size()].x * loop[i].y;
    // The absolute value makes the sum independent of the direction of a loop. It also means that
    // a hole stored as a loop of its own would add its 100 and give 1000, so the loops must cover
    // the frame alone.
    area += std::fabs(a) / 2.0;
  }
  EXPECT_NEAR(area, 900.0 - 100.0, 1e-6);
}

TEST(SkedraTrim, SemanticEntitiesExplodeOnlyWhenTouched)
{
  CSkedra canvas;
  canvas.GiSiArrowExtend(5.0, 5.0, 10.0, 20.0, 1, "UP", "", 0); // starts inside the square
  canvas.GiSiArrowExtend(50.0, 50.0, 10.0, 20.0, 1, "FAR", "", 0);
  canvas.Trim(Square(), ETrimMode::RemoveInside);
  EXPECT_EQ(EntitiesOfKind(canvas, ESkedraKind::Leader).size(), 1u); // the far one stays semantic
  // The pieces of the touched leader take its place in the list, so the far one is still last.
  EXPECT_EQ(canvas.GetObj(canvas.GetObjCount() - 1).GetKind(), ESkedraKind::Leader);
  // The touched leader lost its arrowhead and the part of its rise inside the square.
  EXPECT_TRUE(EntitiesOfKind(canvas, ESkedraKind::Terminator).empty());
  const auto lines = EntitiesOfKind(canvas, ESkedraKind::Line);
  ASSERT_FALSE(lines.empty());
  // The middle of a piece tells its side. Its ends may lie on an edge, where they would say
  // nothing.
  for (const CSkedraEntity* l : lines)
    EXPECT_FALSE(
        Square().Removes((l->As<CSkLine>()->p1 + l->As<CSkLine>()->p2) * 0.5, ETrimMode::RemoveInside));
}

TEST(SkedraTrim, DegenerateRegionsChangeNothing)
{
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> trim;
  };
  // Two points enclose no area. The array is declared before the cases because one of them
  // captures it by reference.
  CDPointArray twoPoints;
  twoPoints.Add(CDPoint(0, 0));
  twoPoints.Add(CDPoint(10, 10));
  // The flags cover both modes. Keeping the inside of an empty region would delete everything if
  // taken literally, so a region without area has to switch the trim off.
  const Case cases[] = {
      {"zero-width rectangle", [](CSkedra& c) { c.TrimByRect(CDRect(5, 0, 5, 10), 1); }},
      {"zero-area rectangle, keep", [](CSkedra& c) { c.TrimByRect(CDRect(5, 5, 5, 5), 0); }},
      {"zero radius", [](CSkedra& c) { c.TrimByCircle(CDPoint(5, 5), 0.0, 1); }},
      {"two-point polygon", [&twoPoints](CSkedra& c) { c.TrimByPtArr(twoPoints, 1); }},
      {"p equal to q", [](CSkedra& c) { c.TrimByLineOnSide(CDPoint(1, 1), CDPoint(1, 1), 1, 1); }},
      {"non-finite circle", [](CSkedra& c) { c.TrimByCircle(CDPoint(NAN, 5), 3.0, 1); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    // Both entities pass through or around the places named in the cases, so a trim that did run
    // would change the count or the line's start.
    canvas.LineTo(-5, 5, 15, 5);
    canvas.Circle(5, 5, 4);
    c.trim(canvas);
    EXPECT_EQ(canvas.GetObjCount(), 2);
    EXPECT_EQ(canvas.GetObj(0).As<CSkLine>()->p1, CDPoint(-5, 5));
  }
}

TEST(SkedraTrim, FlagsOfEverySpelling)
{
  // The circle flag runs opposite to the other two: 1 keeps the inside of a circle but removes the
  // inside of a rectangle or polygon.
  EXPECT_EQ(SkedraCompat::RectTrimMode(1), ETrimMode::RemoveInside);
  EXPECT_EQ(SkedraCompat::RectTrimMode(0), ETrimMode::KeepInside);
  EXPECT_EQ(SkedraCompat::CircleTrimMode(1), ETrimMode::KeepInside);
  EXPECT_EQ(SkedraCompat::CircleTrimMode(0), ETrimMode::RemoveInside);
  EXPECT_EQ(SkedraCompat::PolygonTrimMode(1), ETrimMode::RemoveInside);
  EXPECT_EQ(SkedraCompat::PolygonTrimMode(0), ETrimMode::KeepInside);

  // The same line through each call: what is left tells the mode.
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> trim;
    int pieces;
  };
  CDPointArray square;
  for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
    square.Add(p);
  // The line at y = 5 gives two pieces when the inside is removed and one when it is kept. The
  // circle of radius 5 cuts it at x = 0 and 10, like the square. The rectangles are given with
  // swapped corners, so they also show that the corner order does not matter.
  const Case cases[] = {
      {"TrimByRect(r, 1) removes inside", [](CSkedra& c) { c.TrimByRect(CDRect(0, 10, 10, 0), 1); }, 2},
      {"TrimByRect(r, 0) keeps inside", [](CSkedra& c) { c.TrimByRect(CDRect(10, 0, 0, 10), 0); }, 1},
      {"TrimByCircle(c, r, 1) keeps inside", [](CSkedra& c) { c.TrimByCircle(CDPoint(5, 5), 5.0, 1); }, 1},
      {"TrimByCircle(c, r, 0) removes inside", [](CSkedra& c) { c.TrimByCircle(CDPoint(5, 5), 5.0, 0); }, 2},
      {"TrimByPtArr(pts, 1) removes inside", [&square](CSkedra& c) { c.TrimByPtArr(square, 1); }, 2},
      {"TrimByPtArr(pts, 0) keeps inside", [&square](CSkedra& c) { c.TrimByPtArr(square, 0); }, 1},
      {"TrimByLineOnSide side 1 removes the left",
       [](CSkedra& c) { c.TrimByLineOnSide(CDPoint(0, 0), CDPoint(0, 10), 1, 1); }, 1},
      {"TrimByLineOnSide side 0 removes the right",
       [](CSkedra& c) { c.TrimByLineOnSide(CDPoint(0, 0), CDPoint(0, 10), 0, 1); }, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    canvas.LineTo(-5, 5, 15, 5);
    c.trim(canvas);
    // For the half-planes the count is 1 on either side, so it cannot tell the sides apart. The
    // end points compared below do that.
    ASSERT_EQ(canvas.GetObjCount(), c.pieces);
  }
  // The half-planes: side 1 leaves the part right of the upward line, side 0 the left part.
  CSkedra left, right;
  left.LineTo(-5, 5, 15, 5);
  right.LineTo(-5, 5, 15, 5);
  left.TrimByLineOnSide(CDPoint(0, 0), CDPoint(0, 10), 1, 1);
  right.TrimByLineOnSide(CDPoint(0, 0), CDPoint(0, 10), 0, 1);
  // The left half is gone, so the line starts at the cut and runs from x = 0 to 15. For side 0 it
  // runs from -5 to 0 and ends there.
  EXPECT_EQ(left.GetObj(0).As<CSkLine>()->p1, CDPoint(0, 5));
  EXPECT_EQ(right.GetObj(0).As<CSkLine>()->p2, CDPoint(0, 5));
}

TEST(SkedraTrim, NonConvexPolygonAndItsHatch)
{
  // An L-shaped polygon: the line along y = 15 crosses it once at x = 10 and leaves it at x = 20.
  CDPointArray shape;
  // The corner (10, 10) is the inner one of the L, whose upper arm is 10 wide.
  for (const CDPoint& p :
       {CDPoint(0, 0), CDPoint(20, 0), CDPoint(20, 10), CDPoint(10, 10), CDPoint(10, 20), CDPoint(0, 20)})
    shape.Add(p);
  CSkedra canvas;
  canvas.LineTo(-5, 15, 25, 15);
  // The hatch covers the polygon on every side, so the kept part must be the polygon itself.
  canvas.HatchRect(-5, -5, 25, -5, 25, 25, -5, 25, "KHAT02", 1000);
  canvas.TrimByPtArr(shape, 0); // keep inside
  const auto lines = EntitiesOfKind(canvas, ESkedraKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->As<CSkLine>()->p1.x, 0.0, kTol);
  // At y = 15 only the upper arm counts, from x = 0 to 10. The lower arm, 20 wide, ends at y = 10.
  EXPECT_NEAR(lines[0]->As<CSkLine>()->p2.x, 10.0, kTol);
  const auto hatches = EntitiesOfKind(canvas, ESkedraKind::Hatch);
  ASSERT_EQ(hatches.size(), 1u);
  double area = 0.0;
  for (const auto& loop : hatches[0]->As<CSkHatch>()->loops)
  {
    double a = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i)
      a += loop[i].x * loop[(i + 1) % loop.size()].y - loop[(i + 1) % loop.size()].x * loop[i].y;
    area += std::fabs(a) / 2.0;
  }
  // The arms give 20 x 10 + 10 x 10 = 300. Clipping against the convex hull would fill the notch
  // with a triangle of 50 and give 350.
  EXPECT_NEAR(area, 300.0, 1e-6);
}

} // namespace
