// Tests of the 3-D framework's progress bar over the Host progress service.
#include "VxHostProgressBar.h"

#include "ProgressService.h"

#include <gtest/gtest.h>

namespace {

using Kind = ProgressCallKind;

class HostProgressBar : public testing::Test
{
protected:
  // The scope owns the recorder and must be declared before the reference below, which is
  // initialised from it.
  CScopedProgressService m_scope{std::make_unique<CRecordingProgress>()};
  CRecordingProgress& m_progress = static_cast<CRecordingProgress&>(*m_scope.Get());
};

TEST_F(HostProgressBar, StartPositionsAndStopReachTheOneBox)
{
  {
    CVxHostProgressBar bar;
    bar.Start("Recreate Object...");
    bar.SetPos(50, "Recreate Object [1/2]");
    // A position above the range is cut to its end: 140 is recorded as 100.
    bar.SetPos(140, "Recreate Object [2/2]");
    bar.Stop();
    EXPECT_FALSE(bar.IsRunning());
    // Stopping a bar that is not running does nothing. Neither this call nor the destructor may
    // add a second Hide to the record.
    bar.Stop();
  }
  const std::vector<CProgressCall> expected = {
      {Kind::Show, 0, "Recreate Object..."},
      {Kind::SetPos, 50, "Recreate Object [1/2]"},
      {Kind::SetPos, 100, "Recreate Object [2/2]"},
      {Kind::Hide, 0, ""},
  };
  EXPECT_EQ(m_progress.Calls(), expected);
}

TEST_F(HostProgressBar, ABarInsideAnotherOperationKeepsTheBoxUntilTheOuterEnds)
{
  {
    CProgressScope outer("객체 생성...");
    CVxHostProgressBar bar;
    bar.Start("Optimizing Cutback...");
    // A second Start on a running bar opens no further level. It arrives as a new text at position
    // 0, and the single Stop below brings the depth back to 1, that of the outer scope.
    bar.Start("Cutback Objects.....");
    bar.SetPos(30, "Cutback... [1/3]");
    bar.Stop();
    EXPECT_EQ(GetProgressService().GetDepth(), 1);
  }
  const std::vector<CProgressCall> expected = {
      {Kind::Show, 0, "객체 생성..."},
      {Kind::SetPos, 0, "Optimizing Cutback..."},
      {Kind::SetPos, 0, "Cutback Objects....."},
      {Kind::SetPos, 30, "Cutback... [1/3]"},
      {Kind::Hide, 0, ""},
  };
  EXPECT_EQ(m_progress.Calls(), expected);
}

TEST_F(HostProgressBar, ABarThatOnlyReportsPositionsStartsItselfAndEndsWhenDestroyed)
{
  {
    CVxHostProgressBar bar;
    CVxProgressBar& sink = bar;
    sink.SetPos(10, "굴착벽면 생성 ...(W1(1) 1/4)");
    EXPECT_TRUE(bar.IsRunning());
  }
  // The first position on a bar not yet started gives two calls, a Show with the same text and
  // then the position. The Hide comes from the destructor at the end of the block.
  const std::vector<CProgressCall> expected = {
      {Kind::Show, 0, "굴착벽면 생성 ...(W1(1) 1/4)"},
      {Kind::SetPos, 10, "굴착벽면 생성 ...(W1(1) 1/4)"},
      {Kind::Hide, 0, ""},
  };
  EXPECT_EQ(m_progress.Calls(), expected);
  EXPECT_EQ(GetProgressService().GetDepth(), 0);
}

} // namespace
