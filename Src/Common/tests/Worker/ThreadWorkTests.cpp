// Tests of the worker-thread base: start, progress through the message bus, abort, auto-delete and
// destruction while a job runs.
#include "Worker/ThreadWork.h"

#include "MessageBus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits (bounded) until the condition holds.
template <class Condition>
bool WaitUntil(Condition condition)
{
  // Each failed check sleeps at least 1 ms, so 5000 tries give a job about five seconds or more
  // before a stuck one fails the test instead of hanging it.
  for (int i = 0; i < 5000 && !condition(); ++i)
    std::this_thread::sleep_for(1ms);
  // Asks once more after the loop, so a condition that turns true during the last sleep still
  // counts. The condition must therefore bear repeated calls.
  return condition();
}

// A job that posts three progress texts, then returns 7; counts its runs.
class CProgressJob : public CThreadWork
{
public:
  // The wait belongs in this destructor: DoWork uses the counters declared in this class, and they
  // are gone by the time a base destructor runs.
  ~CProgressJob() override { WaitForEnd(); }
  UINT DoWork() override
  {
    ++m_nRuns;
    CString text;
    // Gives 0, 50 and 100, hence three posts with text.
    for (int percent = 0; percent <= 100; percent += 50)
    {
      text.Format("stage %d", percent);
      // The same CString is formatted again on the next pass, so a message that only referred to
      // it would show a later stage.
      m_nPosted += PostProgress(static_cast<WPARAM>(percent), text) ? 1 : 0;
    }
    // The fourth post carries two plain numbers and no text, which the receiving test sees as a
    // missing payload.
    m_nPosted += PostProgress(1, 2) ? 1 : 0;
    return 7;
  }
  std::atomic<int> m_nRuns{0};
  // Counts only the posts reported as successful: 4 with a target, 0 without one. Atomic because
  // the worker writes it and the test reads it.
  std::atomic<int> m_nPosted{0};
};

// A job that runs until it is aborted or released; it counts its steps.
class CWaitingJob : public CThreadWork
{
public:
  explicit CWaitingJob(std::atomic<bool>* pDestroyed = nullptr) : m_pDestroyed(pDestroyed) {}
  ~CWaitingJob() override
  {
    // Must come before the flag is set, so that a true flag also means DoWork has returned. The
    // flag itself belongs to the test and outlives the job.
    WaitForEnd();
    if (m_pDestroyed)
      *m_pDestroyed = true;
  }
  UINT DoWork() override
  {
    m_bStarted = true;
    while (!IsAbort() && !m_bRelease)
      std::this_thread::sleep_for(1ms);
    // The result tells the tests which way the loop ended: 1 for an abort, 2 for a release. An
    // abort wins when both are set.
    return IsAbort() ? 1 : 2;
  }
  std::atomic<bool> m_bStarted{false};
  std::atomic<bool> m_bRelease{false};
  std::atomic<bool>* m_pDestroyed;
};

TEST(ThreadWork, BeginWithoutTargetRunsOnceAndPostsNothing)
{
  CProgressJob job;
  // The bus is global and may already hold messages, so the test compares with this count rather
  // than with zero.
  const std::size_t pending = CMessageBus::Global().PendingCount();
  ASSERT_TRUE(job.Begin(nullptr, 0));
  job.WaitForEnd();
  EXPECT_EQ(job.m_nRuns, 1);
  EXPECT_EQ(job.m_nPosted, 0);
  EXPECT_EQ(job.GetResult(), 7u);
  EXPECT_FALSE(job.IsRunning());
  EXPECT_EQ(CMessageBus::Global().PendingCount(), pending);
}

TEST(ThreadWork, ProgressArrivesWithItsOwnTextCopies)
{
  struct Received
  {
    WPARAM wParam;
    LPARAM lParam;
    CString text;
  };
  // Declared before the target, whose handler refers to it, so it is destroyed after the target.
  std::vector<Received> received;
  CBusTarget target([&](const CBusMessage& m) {
    const CString* text = m.Payload<CString>();
    received.push_back({m.wParam, m.lParam, text ? *text : CString("<none>")});
    return LRESULT(0);
  });
  constexpr UINT kProgress = WM_USER + 77;

  CProgressJob job;
  ASSERT_TRUE(job.Begin(target, kProgress));
  job.WaitForEnd();
  EXPECT_EQ(job.m_nPosted, 4);
  // The job has changed and dropped its text well before the messages are handled.
  DispatchPosted();
  // Asserted rather than expected, because the lines below index the vector.
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].wParam, 0u);
  EXPECT_EQ(received[0].text, "stage 0");
  EXPECT_EQ(received[1].text, "stage 50");
  EXPECT_EQ(received[2].wParam, 100u);
  EXPECT_EQ(received[2].text, "stage 100");
  EXPECT_EQ(received[2].lParam, 0);
  EXPECT_EQ(received[3].wParam, 1u);
  EXPECT_EQ(received[3].lParam, 2);
  EXPECT_EQ(received[3].text, "<none>");
}

TEST(ThreadWork, AbortEndsTheJobAndTheNextBeginClearsIt)
{
  CWaitingJob job;
  ASSERT_TRUE(job.Begin(nullptr, 0));
  // Waits until the worker is inside DoWork, so the abort below meets a job that is really
  // looping.
  ASSERT_TRUE(WaitUntil([&] { return job.m_bStarted.load(); }));
  EXPECT_TRUE(job.IsRunning());
  EXPECT_FALSE(job.Begin(nullptr, 0)) << "a second job may not start while one runs";
  job.Abort(TRUE);
  job.WaitForEnd();
  EXPECT_EQ(job.GetResult(), 1u);
  EXPECT_TRUE(job.IsAbort());

  // Without this reset the wait after the second Begin would be satisfied at once by the first
  // run's flag.
  job.m_bStarted = false;
  ASSERT_TRUE(job.Begin(nullptr, 0));
  EXPECT_FALSE(job.IsAbort());
  ASSERT_TRUE(WaitUntil([&] { return job.m_bStarted.load(); }));
  job.m_bRelease = true;
  job.WaitForEnd();
  // A 2 shows that the second run ended by its release; an abort request left over from the first
  // run would have given 1.
  EXPECT_EQ(job.GetResult(), 2u);
}

TEST(ThreadWork, AutoDeleteObjectDeletesItselfOnTheWorker)
{
  std::atomic<bool> destroyed{false};
  auto* job = new CWaitingJob(&destroyed);
  job->SetAutoDelete(TRUE);
  // Set before Begin, because afterwards the worker may delete the object at any moment and the
  // pointer may no longer be used.
  job->m_bRelease = true;
  ASSERT_TRUE(job->Begin(nullptr, 0));
  // The object is the worker's now; only the flag tells when it has gone.
  EXPECT_TRUE(WaitUntil([&] { return destroyed.load(); }));
}

TEST(ThreadWork, DestroyingARunningJobWaitsForIt)
{
  std::atomic<bool> destroyed{false};
  auto job = std::make_unique<CWaitingJob>(&destroyed);
  // Kept apart from the unique_ptr, which the other thread resets. The object stays alive behind
  // this pointer for as long as its destructor is held in WaitForEnd.
  CWaitingJob* raw = job.get();
  ASSERT_TRUE(raw->Begin(nullptr, 0));
  ASSERT_TRUE(WaitUntil([&] { return raw->m_bStarted.load(); }));

  // The deletion blocks, so it runs on its own thread and leaves this one free to release the job.
  std::future<void> deleting = std::async(std::launch::async, [&] { job.reset(); });
  EXPECT_EQ(deleting.wait_for(50ms), std::future_status::timeout) << "the destructor must wait";
  EXPECT_FALSE(destroyed);
  raw->m_bRelease = true;
  deleting.get();
  EXPECT_TRUE(destroyed);
}

TEST(ThreadWork, DestroyingAFinishedOrIdleJobDoesNotWait)
{
  auto finished = std::make_unique<CProgressJob>();
  ASSERT_TRUE(finished->Begin(nullptr, 0));
  // The job has to be over before the clock starts, so that the time measured is that of the
  // destructors and not of the job.
  ASSERT_TRUE(WaitUntil([&] { return !finished->IsRunning(); }));
  const auto start = std::chrono::steady_clock::now();
  finished.reset();
  { CProgressJob idle; }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(ThreadWork, AThrowingJobEndsWithTheFailureResult)
{
  class CThrowingJob : public CThreadWork
  {
  public:
    ~CThrowingJob() override { WaitForEnd(); }
    UINT DoWork() override { throw std::runtime_error("job failed"); }
  };
  CThrowingJob job;
  ASSERT_TRUE(job.Begin(nullptr, 0));
  job.WaitForEnd();
  // The exception stays on the worker: WaitForEnd returns as usual, and only the result shows that
  // the job failed.
  EXPECT_EQ(job.GetResult(), CThreadWork::kWorkFailed);
}

} // namespace

// The end of a session asks how many jobs run, over all objects, before it reads the project, and
// stops them all: a job counts from Begin until DoWork has returned.
TEST(ThreadWork, RunningJobsAreCountedAndStoppedOverAllObjects)
{
  // The count spans all objects, so the test checks differences from this starting value.
  const int nBefore = CThreadWork::GetRunningJobCount();
  CWaitingJob first;
  CWaitingJob second;
  ASSERT_TRUE(first.Begin(nullptr, 0));
  ASSERT_TRUE(second.Begin(nullptr, 0));
  // Read without waiting for m_bStarted, which shows that a job counts as soon as Begin has
  // returned.
  EXPECT_EQ(CThreadWork::GetRunningJobCount(), nBefore + 2);
  first.m_bRelease = true;
  first.WaitForEnd();
  EXPECT_EQ(CThreadWork::GetRunningJobCount(), nBefore + 1);
  // The abort is only a request that the job's loop notices on its next pass, so the test still
  // waits for the end before it reads the result.
  CThreadWork::AbortRunningJobs();
  second.WaitForEnd();
  EXPECT_EQ(second.GetResult(), 1u) << "ended by the abort";
  EXPECT_FALSE(first.IsAbort()) << "a finished job is not asked";
  EXPECT_EQ(CThreadWork::GetRunningJobCount(), nBefore);
}
