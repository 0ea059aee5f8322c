// The default worker count of the output writers follows the process's CPU affinity, not the
// machine's core count.
#include "OutputWorkers.h"

#include "CoreLimit.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
