// Tests of the modal wait state: nesting and batches of waits, the scripted cancel, the headless
// wait, a wait as a modal run that the end of the session cancels, and the wait for a child process
// that a cancel ends.
#include "WaitService.h"

#include "ChildProcess.h"
#include "DialogGate.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace
{

using ksar::test::ReadAll;
using ksar::test::TempDir;

CChildProcessStart Fixture(std::vector<CString> args, const std::string& log)
{
  CChildProcessStart start;
  start.arrArgs.emplace_back(KSAR_CHILD_FIXTURE);
  start.arrArgs.insert(start.arrArgs.end(), args.begin(), args.end());
  start.strLogPath = log;
  return start;
}

TEST(WaitService, OneWaitStateSpansABatchAndNestedBeginsShareIt)
{
  auto scripted = std::make_unique<CScriptedWaitService>();
  CScriptedWaitService& wait = *scripted;
  CScopedWaitService scope(std::move(scripted));
  {
    CWaitScope batch("해석 실행");
    CWaitScope inner("안쪽"); // nested: same state, its caption is not shown
    batch.SetText("DAVOR 1/2");
    int polls = 0;
    EXPECT_TRUE(batch.WaitUntil([&] { return ++polls == 3; }));
    batch.SetText("DAVOR 2/2");
    EXPECT_TRUE(batch.WaitUntil([] { return true; }));
    EXPECT_EQ(wait.GetDepth(), 2);
  }
  EXPECT_EQ(wait.GetDepth(), 0);
  EXPECT_EQ(wait.Captions(), std::vector<CString>{"해석 실행"});
  EXPECT_EQ(wait.Texts(), (std::vector<CString>{"DAVOR 1/2", "DAVOR 2/2"}));
  EXPECT_EQ(wait.EndCount(), 1);

  // Stray calls: an end without a begin, a text outside a wait state.
  wait.End();
  wait.SetText("늦은 글");
  EXPECT_EQ(wait.EndCount(), 1);
  EXPECT_EQ(wait.Texts().size(), 2u);

  // A wait outside any state opens one of its own.
  EXPECT_TRUE(GetWaitService().WaitUntil([] { return true; }));
  EXPECT_EQ(wait.BeginCount(), 2);
  EXPECT_EQ(wait.EndCount(), 2);
}

TEST(WaitService, ScriptedCancelAnswersFalseAndEndsTheRestOfTheBatch)
{
  auto scripted = std::make_unique<CScriptedWaitService>(3);
  CScriptedWaitService& wait = *scripted;
  CScopedWaitService scope(std::move(scripted));
  {
    CWaitScope batch("계산");
    int asked = 0;
    EXPECT_FALSE(batch.WaitUntil(
        [&]
        {
          ++asked;
          return false;
        }));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(wait.PollCount(), 3);
    EXPECT_TRUE(wait.IsCancelled());
    // The next run of the batch is not awaited: the user has cancelled the state.
    EXPECT_FALSE(batch.WaitUntil(
        [&]
        {
          ++asked;
          return true;
        }));
    EXPECT_EQ(asked, 3);
  }
  // A new state starts uncancelled.
  CWaitScope next("다음");
  EXPECT_FALSE(wait.IsCancelled());
  EXPECT_TRUE(next.WaitUntil([] { return true; }));
}

// The end of the session cancels every open modal run: a wait is one, named after its state's
// caption, and ends as the user's Cancel would, for the headless service and the scripted one.
TEST(WaitService, AWaitIsAModalRunThatTheEndOfTheSessionCancels)
{
  struct Case
  {
    const char* name;
    std::unique_ptr<IWaitService> service;
  };
  Case cases[] = {{"headless", std::make_unique<CHeadlessWaitService>()},
                  {"scripted", std::make_unique<CScriptedWaitService>()}};
  for (Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CScopedWaitService scope(std::move(c.service));
    EXPECT_EQ(CModalRunScope::GetDepth(), 0);
    CWaitScope batch("해석");
    CString shown;
    int polls = 0;
    EXPECT_FALSE(batch.WaitUntil(
        [&]
        {
          if (++polls == 2)
          {
            shown = CModalRunScope::GetInnermost();
            CModalRunScope::CancelAll();
          }
          return false;
        }));
    EXPECT_EQ(shown.str(), "wait:해석");
    EXPECT_EQ(polls, 2) << "the wait ended at the cancel";
    EXPECT_TRUE(GetWaitService().IsCancelled());
    EXPECT_EQ(CModalRunScope::GetDepth(), 0);
    EXPECT_FALSE(batch.WaitUntil([] { return true; })) << "the rest of the batch is cancelled too";
  }
}

TEST(WaitService, WaitForChildProcessWaitsForItsEndOrEndsItsGroupOnCancel)
{
  TempDir dir;
  {
    // The headless service (the default) waits until the child has ended.
    CScopedWaitService scope(std::make_unique<CHeadlessWaitService>());
    CChildProcess child;
    ASSERT_TRUE(child.Start(Fixture({"exit", "4", "끝"}, dir.File("exit.log"))));
    CWaitScope wait("해석");
    EXPECT_TRUE(WaitForChildProcess(child));
    EXPECT_TRUE(child.HasEnded());
    EXPECT_EQ(child.GetExitCode(), 4);
    EXPECT_EQ(ReadAll(dir.File("exit.log")), "끝\n");
  }
  {
    // A cancel ends the sleeping child's group.
    CScopedWaitService scope(std::make_unique<CScriptedWaitService>(5));
    CChildProcess child;
    ASSERT_TRUE(child.Start(Fixture({"sleep"}, dir.File("sleep.log"))));
    CWaitScope wait("해석");
    EXPECT_FALSE(WaitForChildProcess(child));
    EXPECT_TRUE(child.HasEnded());
    EXPECT_EQ(child.GetTermSignal(), SIGTERM);
  }
}

} // namespace
