// The default worker count of the output writers follows the process's CPU affinity, not the
// machine's core count; an output thread runs below the thread that feeds it.
#include "OutputWorkers.h"

#include "CoreLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace
{

TEST(OutputWorkers, FollowTheCoresTheProcessMayUseUpToTheCap)
{
  const int allowed = GetUsableCoreCount();
  ASSERT_GE(allowed, 1);
  EXPECT_EQ(GetOutputWorkers(), std::min(allowed, kMaxOutputWorkers));
  {
    const ksar::test::CCoreLimit one(1);
    EXPECT_EQ(GetUsableCoreCount(), 1);
    EXPECT_EQ(GetOutputWorkers(), 1);
  }
  if (allowed >= 2)
  {
    const ksar::test::CCoreLimit two(2);
    EXPECT_EQ(GetUsableCoreCount(), 2);
    EXPECT_EQ(GetOutputWorkers(), 2);
  }
  EXPECT_EQ(GetUsableCoreCount(), allowed);
}

int OwnNice()
{
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(OutputWorkers, AnOutputThreadRunsBelowItsFeederAndPassesThatOnToItsHelpers)
{
  const int feeder = OwnNice();
  int worker = feeder, helper = feeder;
  std::thread t(
      [&]
      {
        RunBelowFeedingThread();
        worker = OwnNice();
        std::thread h([&] { helper = OwnNice(); });
        h.join();
      });
  t.join();
  EXPECT_GT(worker, feeder);
  EXPECT_EQ(helper, worker);
  EXPECT_EQ(OwnNice(), feeder);
}

} // namespace
