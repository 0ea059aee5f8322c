// Tests of the kept extent: asked between edits (adds, moves, removals, merges, changes in place), it
// is the box of the entities at the end and equals a full pass over them, bit for bit, and the
// extent of the same edits asked only at the end. A canvas moved to the origin keeps the extent of its
// point entities moved, not measured again, and gives the numbers of a move and a full pass, bit for bit.
#include "Model/TextMetrics.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{

constexpr double kTol = 1e-9;

using Step = std::function<void(CSkedra&)>;

// Defines block "B" on the canvas: a line from its base point along x.
void DefineBar(CSkedra& canvas, double length)
{
  CSkedra bar;
  bar.LineTo(0, 0, length, 0);
  canvas.AddBlockDef("B", bar, CDPoint(0, 0));
}

TEST(SkedraExtentUpkeep, AskedBetweenEditsMatchesTheBoxOfTheEntities)
{
  const double abcWidth = CSkedraTextMetrics().GetWidth("ABC", 2.5, 1.0);
  const Step line01 = [](CSkedra& c) { c.LineTo(0, 0, 1, 1); };
  struct Case
  {
    const char* name;
    std::vector<Step> steps;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {"lines added one by one",
       {[](CSkedra& c) { c.LineTo(0, 0, 10, 5); }, [](CSkedra& c) { c.LineTo(-2, 3, 4, 8); }},
       -2,
       0,
       10,
       8},
      {"a circle after a line", {line01, [](CSkedra& c) { c.Circle(5, 5, 2); }}, 0, 0, 7, 7},
      {"a text after a line: its box from the metric model",
       {line01,
        [](CSkedra& c)
        {
          c.SetTextAlignHorz(0);
          c.TextOut(10, 0, "ABC");
        }},
       0,
       0,
       10 + abcWidth,
       2.5},
      {"moved, then a line added at the old place",
       {[](CSkedra& c) { c.LineTo(0, 0, 10, 5); }, [](CSkedra& c) { c.Move(3, -1); }, line01},
       0,
       -1,
       13,
       4},
      {"the widest removed",
       {[](CSkedra& c) { c.LineTo(0, 0, 10, 0); }, [](CSkedra& c) { c.LineTo(0, 0, 2, 3); },
        [](CSkedra& c) { c.Remove(0); }},
       0,
       0,
       2,
       3},
      {"an insert widened in place after it was added",
       {line01, [](CSkedra& c) { DefineBar(c, 10); },
        [](CSkedra& c) { c.InsertBlock("B", CDPoint(0, 0), 1.0, 1.0, 0.0)->As<CSkInsert>()->dScaleX = 2.0; }},
       0,
       0,
       20,
       1},
      {"a child merged in",
       {line01,
        [](CSkedra& c)
        {
          CSkedra child;
          child.Circle(10, 10, 1);
          c << child;
        }},
       0,
       0,
       11,
       11},
      {"a merged child's definition replaces the one an insert here draws",
       {line01,
        [](CSkedra& c)
        {
          DefineBar(c, 10);
          c.InsertBlock("B", CDPoint(0, 0), 1.0, 1.0, 0.0);
        },
        [](CSkedra& c)
        {
          CSkedra child;
          DefineBar(child, 30);
          c << child; // the insert now draws 0..30
        }},
       0,
       0,
       30,
       1},
      {"cleared and drawn again",
       {[](CSkedra& c) { c.LineTo(0, 0, 10, 10); }, [](CSkedra& c) { c.ClearEtt(); },
        [](CSkedra& c) { c.LineTo(1, 1, 2, 3); }},
       1,
       1,
       2,
       3},
      {"a polyline grown vertex by vertex",
       {[](CSkedra& c)
        {
          c.PMoveTo(0, 0, 0);
          c.PLineTo(10, 0, 0);
        },
        [](CSkedra& c) { c.PLineTo(10, 5, 0); }, [](CSkedra& c) { c.PLineEnd(); }},
       0,
       0,
       10,
       5},
      {"an entity changed in place through the walk",
       {[](CSkedra& c) { c.LineTo(0, 0, 10, 0); },
        [](CSkedra& c) { c.GetObj(0).As<CSkLine>()->p2 = CDPoint(4, 6); }},
       0,
       0,
       4,
       6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    for (const Step& step : c.steps)
    {
      step(canvas);
      (void)canvas.GetExtRect(); // the next edit starts from a current extent
    }
    const CDRect r = canvas.GetExtRect();
    EXPECT_NEAR(r.left, c.minX, kTol);
    EXPECT_NEAR(r.top, c.minY, kTol);
    EXPECT_NEAR(r.right, c.maxX, kTol);
    EXPECT_NEAR(r.bottom, c.maxY, kTol);
    CSkedra scratch; // a copy computes its extent in one pass over all entities
    scratch += canvas;
    EXPECT_EQ(scratch.GetExtent(), canvas.GetExtent());
    CSkedra unasked; // the same edits, the extent asked only at the end
    for (const Step& step : c.steps)
      step(unasked);
    EXPECT_EQ(unasked.GetExtent(), canvas.GetExtent());
  }
}

TEST(SkedraExtentUpkeep, MovedToOriginGivesTheExtentOfAMoveAndAFullPass)
{
  const double abcWidth = CSkedraTextMetrics().GetWidth("ABC", 2.5, 1.0);
  struct Case
  {
    const char* name;
    Step draw;
    double maxX, maxY; // the extent after the move runs from (0, 0) to here
  };
  const Case cases[] = {
      // (3, -2) .. (10, 20) moved by (-3, 2).
      {"lines off the axes",
       [](CSkedra& c)
       {
         c.LineTo(3, 4, 10, 20);
         c.LineTo(5, -2, 8, 1);
       },
       7, 22},
      // The quarter arc about (10, 10) of radius 2 reaches (12, 10) and (10, 12): (2, 3) .. (12, 12).
      {"a line and an arc",
       [](CSkedra& c)
       {
         c.LineTo(2, 3, 4, 3);
         c.Arc(10, 10, 2, 0, 90);
       },
       10, 9},
      // The text box from (5, 1), 2.5 high: (1, 1) .. (5 + w, 3.5).
      {"a line and a text",
       [](CSkedra& c)
       {
         c.LineTo(1, 1, 2, 2);
         c.SetTextAlignHorz(0);
         c.TextOut(5, 1, "ABC");
       },
       4 + abcWidth, 2.5},
      // A polyline 2 wide along y = 1 from x = 1 to 11: (1, 0) .. (11, 2).
      {"a polyline with width",
       [](CSkedra& c)
       {
         c.PMoveTo(1, 1, 2);
         c.PLineTo(11, 1, 2);
         c.PLineEnd();
       },
       10, 2},
      // The bar of block B, 10 long, inserted at (3, 2): (3, 2) .. (13, 2).
      {"an insert",
       [](CSkedra& c)
       {
         DefineBar(c, 10);
         c.InsertBlock("B", CDPoint(3, 2), 1.0, 1.0, 0.0);
       },
       10, 0},
      // (0, 5) .. (4, 9): no move across x.
      {"a corner on the y axis", [](CSkedra& c) { c.LineTo(0, 5, 4, 9); }, 4, 4},
      {"nothing drawn", [](CSkedra&) {}, 0, 0},
  };
  const auto expectSameBits = [](double a, double b)
  {
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::signbit(a), std::signbit(b));
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    c.draw(canvas);
    CSkedra reference = canvas;
    const CDRect r = canvas.MoveExtentToOrigin();
    EXPECT_NEAR(r.left, 0.0, kTol);
    EXPECT_NEAR(r.top, 0.0, kTol);
    EXPECT_NEAR(r.right, c.maxX, kTol);
    EXPECT_NEAR(r.bottom, c.maxY, kTol);
    const CDRect before = reference.GetExtRect();
    reference.Move(-before.left, -before.top);
    const CDRect moved = reference.GetExtRect();
    expectSameBits(r.left, moved.left);
    expectSameBits(r.top, moved.top);
    expectSameBits(r.right, moved.right);
    expectSameBits(r.bottom, moved.bottom);
    // The extent kept is the one a full pass over the moved entities finds.
    CSkedra scratch;
    scratch += canvas;
    EXPECT_EQ(scratch.GetExtent(), canvas.GetExtent());
  }
}

} // namespace
