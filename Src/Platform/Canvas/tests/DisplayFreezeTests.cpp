// The canvas's display freeze: a flag of the canvas object itself, untouched by what is drawn on it
// or copied into it, and never carried into a copy.
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

TEST(SkedraDisplayFreeze, IsAFlagOfTheCanvasObject)
{
  CSkedra canvas;
  EXPECT_FALSE(canvas.IsFixEtt());
  canvas.FixEtt(1);
  canvas.FixEtt(1);
  EXPECT_TRUE(canvas.IsFixEtt());
  canvas.FixEtt(0); // a flag: one thaw undoes any number of freezes
  EXPECT_FALSE(canvas.IsFixEtt());
  canvas.FixEtt(7);
  EXPECT_TRUE(canvas.IsFixEtt());

  // Drawing, clearing and merging into a frozen canvas keep it frozen.
  canvas.MoveTo(0, 0);
  canvas.LineTo(10, 10);
  CSkedra child(&canvas);
  child.MoveTo(5, 5);
  child.LineTo(20, 0);
  canvas << child;
  canvas.ClearEtt(1, 0);
  EXPECT_TRUE(canvas.IsFixEtt());
}

TEST(SkedraDisplayFreeze, CopiesDoNotCarryIt)
{
  CSkedra frozen;
  frozen.FixEtt(1);
  frozen.MoveTo(0, 0);
  frozen.LineTo(1, 1);

  CSkedra copy(frozen);
  EXPECT_FALSE(copy.IsFixEtt());
  EXPECT_EQ(copy.GetObjCount(), frozen.GetObjCount());

  CSkedra child(&frozen);
  EXPECT_FALSE(child.IsFixEtt());

  // Assignment takes the drawing, and each side keeps its own display state.
  CSkedra thawed;
  thawed = frozen;
  EXPECT_FALSE(thawed.IsFixEtt());
  frozen = thawed;
  EXPECT_TRUE(frozen.IsFixEtt());
}
