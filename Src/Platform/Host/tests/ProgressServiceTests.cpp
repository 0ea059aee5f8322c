// Tests of the progress service: what nested operations show, clamping, stray calls, the scope and
// the UI-thread rule.
#include "ProgressService.h"

#include "MessageBus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using Kind = ProgressCallKind;

TEST(ProgressService, NestedOperationsShareOneBox)
{
  CRecordingProgress progress;
  progress.Begin("Recreate Object...");
  progress.SetPos(50, "Recreate Object [1/2]");
  // A Begin inside a running operation opens no second box. It is recorded as a SetPos to 0 with
  // the new text.
  progress.Begin("Optimizing Cutback...");
  EXPECT_EQ(progress.GetDepth(), 2);
  progress.SetPos(100, "Optimizing Cutback [1/1]");
  // The inner End lowers the depth but records nothing, so seven calls leave six records; only the
  // outermost End hides the box.
  progress.End();
  progress.SetPos(100, "Recreate Object [2/2]");
  progress.End();
  EXPECT_EQ(progress.GetDepth(), 0);

  const std::vector<CProgressCall> expected = {
      {Kind::Show, 0, "Recreate Object..."},
      {Kind::SetPos, 50, "Recreate Object [1/2]"},
      {Kind::SetPos, 0, "Optimizing Cutback..."},
      {Kind::SetPos, 100, "Optimizing Cutback [1/1]"},
      {Kind::SetPos, 100, "Recreate Object [2/2]"},
      {Kind::Hide, 0, ""},
  };
  EXPECT_EQ(progress.Calls(), expected);
}

TEST(ProgressService, PositionsAreClampedAndStrayCallsIgnored)
{
  struct Case
  {
    const char* name;
    int nPos;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
    {"inside the range",  37,  37},
    {"below zero",        -5,  0},
    {"past the end",      250, 100},
    {"both ends",         100, 100},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRecordingProgress progress;
    // Before any begin, positions and ends change nothing.
    progress.SetPos(c.nPos, "early");
    progress.End();
    EXPECT_TRUE(progress.Calls().empty());
    progress.Begin("작업");
    progress.SetPos(c.nPos, "text");
    // The two calls are Show and the clamped SetPos. The stray End must not have pushed the depth
    // below zero, or this Begin would not count as the outermost one.
    ASSERT_EQ(progress.Calls().size(), 2u);
    EXPECT_EQ(progress.Calls()[1].nPos, c.expected);
  }
}

TEST(ProgressService, ScopeBeginsAndEndsOnTheInstalledService)
{
  auto recording = std::make_unique<CRecordingProgress>();
  // Taken before the move, because recording is null afterwards. It stays usable while the
  // installed service lives, so it must not be used after scope ends.
  CRecordingProgress& progress = *recording;
  CScopedProgressService scope(std::move(recording));
  {
    CProgressScope outer("수량 산출중.....");
    outer.SetPos(10, "수량 산출중.....");
    EXPECT_EQ(GetProgressService().GetDepth(), 1);
  }
  EXPECT_EQ(GetProgressService().GetDepth(), 0);
  ASSERT_EQ(progress.Calls().size(), 3u);
  EXPECT_EQ(progress.Calls().back().kind, Kind::Hide);
}

TEST(ProgressService, OnlyTheUiThreadShowsProgress)
{
  SetUiThread();
  CRecordingProgress progress;
  // A plain bool is enough: the worker writes it and this thread reads it only after join.
  bool threw = false;
  std::thread worker([&] {
    // The exception has to be caught inside the thread, since one that leaves a thread function
    // ends the program.
    try
    {
      progress.Begin("worker");
    }
    catch (const std::logic_error&)
    {
      threw = true;
    }
  });
  worker.join();
  EXPECT_TRUE(threw);
  // The thread check comes before any change, so the refused Begin leaves neither a record nor a
  // raised depth.
  EXPECT_TRUE(progress.Calls().empty());
  EXPECT_EQ(progress.GetDepth(), 0);
}

} // namespace
