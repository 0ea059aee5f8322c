// Tests of the kept extent: asked between edits (adds, moves, removals, merges, changes in place), it
// is the box of the entities at the end and equals a full pass over them, bit for bit, and the
// extent of the same edits asked only at the end.
#include "Model/TextMetrics.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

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

} // namespace
