// The option object as a drawing context: snapshots, per-copy text scales on two threads, nested
// scale guards and the use-blocks switch of a snapshot.
#include "PelmoOptionStd.h"
#include "ProgramSettingMng.h"
#include "ScaleTextGuard.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{

// Copies share one table until somebody edits; SetEnv and ResetEnvDefaults then swap the pointer
// of one object only, which both halves of the test show.
TEST(OptionContext, CopyKeepsItsTableAfterTheOriginalIsEdited)
{
  CPelmoOptionStd document;
  const CPelmoOptionStd snapshot = document;
  const CString before = document.GetEnv(40)->strLayer;
  // The entry is copied by value because GetEnv returns a pointer into the shared immutable table.
  CPelmoEnvDef def = *document.GetEnv(40);
  def.strLayer = "KS-40-DIM-EDITED";
  ASSERT_TRUE(document.SetEnv(40, def));
  EXPECT_EQ(document.GetEnv(40)->strLayer, "KS-40-DIM-EDITED");
  EXPECT_EQ(snapshot.GetEnv(40)->strLayer, before);

  // And the other way: editing the copy leaves the document.
  CPelmoOptionStd copy = document;
  copy.ResetEnvDefaults();
  EXPECT_EQ(document.GetEnv(40)->strLayer, "KS-40-DIM-EDITED");
  EXPECT_EQ(copy.GetEnv(40)->strLayer, before);
}

// Each thread reads its own option object, while both objects point to the same default table. The
// different scales would show up as wrong heights if any state were shared.
TEST(OptionContext, TwoCopiesDrawTheirOwnHeightsOnTwoThreads)
{
  const CPelmoOptionStd document;
  CPelmoOptionStd view = document;
  CPelmoOptionStd worker = document;
  view.SetScaleText(1.0);
  worker.SetScaleText(2.0);
  std::atomic<int> wrong{0};
  auto draw = [&wrong](const CPelmoOptionStd& option, double expected) {
    for (int i = 0; i < 2000; ++i)
    {
      // A new canvas per pass has no explicit text height, so SetEnvType decides the height.
      CSkedra canvas;
      option.SetEnvType(&canvas, i % 2 ? 40 : 43, 0, -1);
      // Odd passes use code 40 with height 2.5, even ones code 43 with 3.0; scale 2.0 expects 5.0
      // and 6.0. These products are exact in binary, so comparing with != is sound.
      const double height = (i % 2 ? 2.5 : 3.0) * expected;
      if (canvas.GetTextHeight() != height)
        ++wrong;
    }
  };
  // std::thread copies its arguments; std::cref hands over the object itself. view and worker
  // outlive the threads because both are joined in this scope.
  std::thread a(draw, std::cref(view), 1.0);
  std::thread b(draw, std::cref(worker), 2.0);
  a.join();
  b.join();
  EXPECT_EQ(wrong.load(), 0);
}

// The scale runs 1.0, 2.0, 0.5, 2.0 and back to 1.0, as each guard puts back the value it found.
TEST(OptionContext, NestedScaleGuardsRestoreThePreviousValue)
{
  CPelmoOptionStd option;
  {
    CScaleTextGuard outer(option, 2.0);
    EXPECT_EQ(option.GetScaleText(), 2.0);
    {
      CScaleTextGuard inner(&option, 0.5);
      EXPECT_EQ(option.GetScaleText(), 0.5);
    }
    EXPECT_EQ(option.GetScaleText(), 2.0);
    // SetScaleText ignores 0.0, yet the guard has saved 2.0. It is destroyed before the outer
    // guard, writes 2.0 again, and the outer one then writes 1.0.
    CScaleTextGuard ignored(option, 0.0); // not a factor: the value stays
    EXPECT_EQ(option.GetScaleText(), 2.0);
  }
  EXPECT_EQ(option.GetScaleText(), 1.0);
  // With a null option neither the constructor nor the destructor touches anything.
  CScaleTextGuard none(static_cast<CPelmoOptionStd*>(nullptr), 3.0);
}

TEST(OptionContext, UseBlocksIsAFieldOfTheSnapshot)
{
  CPelmoOptionStd document;
  EXPECT_TRUE(document.IsUseMivarBlock());
  CPelmoOptionStd exploded = document;
  exploded.SetUseMivarBlock(FALSE);
  EXPECT_TRUE(document.IsUseMivarBlock());
  EXPECT_FALSE(exploded.IsUseMivarBlock());
  // A copy of the changed copy keeps FALSE, so the value comes from the source and not from the
  // default TRUE.
  const CPelmoOptionStd again = exploded;
  EXPECT_FALSE(again.IsUseMivarBlock());
}

TEST(ProgramSettingMng, CommaIsTheDrawingNumberText)
{
  struct Case
  {
    const char* name;
    double value;
    const char* text;
  };
  // 5399.9999999 rounds to 5400 at three decimals and is then grouped; -0.0001 rounds to zero and
  // loses its sign.
  const Case cases[] = {{"thousands", 1260.0, "1,260"},       {"one decimal", 82.5, "82.5"},
                        {"three decimals", 109.067, "109.067"}, {"rounds up", 5399.9999999, "5,400"},
                        {"negative", -6000.0, "-6,000"},      {"no minus zero", -0.0001, "0"},
                        {"not finite", std::nan(""), ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CProgramSettingMng::Comma(c.value), c.text);
  }
}

} // namespace
