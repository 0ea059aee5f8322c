// The default worker count of the output writers follows the process's CPU affinity, not the
// machine's core count.
#include "OutputWorkers.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace
{

// Holds the calling thread to the first n of its allowed cores while it lives.
class CHeldToCores
{
public:
  explicit CHeldToCores(int n)
  {
    sched_getaffinity(0, sizeof(m_allowed), &m_allowed);
    cpu_set_t limited;
    CPU_ZERO(&limited);
    for (int c = 0, k = 0; c < CPU_SETSIZE && k < n; ++c)
      if (CPU_ISSET(c, &m_allowed))
      {
        CPU_SET(c, &limited);
        ++k;
      }
    sched_setaffinity(0, sizeof(limited), &limited);
  }
  ~CHeldToCores() { sched_setaffinity(0, sizeof(m_allowed), &m_allowed); }
  CHeldToCores(const CHeldToCores&) = delete;
  CHeldToCores& operator=(const CHeldToCores&) = delete;

private:
  cpu_set_t m_allowed{};
};

TEST(OutputWorkers, FollowTheCoresTheProcessMayUseUpToTheCap)
{
  const int allowed = GetUsableCoreCount();
  ASSERT_GE(allowed, 1);
  EXPECT_EQ(GetOutputWorkers(), std::min(allowed, kMaxOutputWorkers));
  {
    const CHeldToCores one(1);
    EXPECT_EQ(GetUsableCoreCount(), 1);
    EXPECT_EQ(GetOutputWorkers(), 1);
  }
  if (allowed >= 2)
  {
    const CHeldToCores two(2);
    EXPECT_EQ(GetUsableCoreCount(), 2);
    EXPECT_EQ(GetOutputWorkers(), 2);
  }
  EXPECT_EQ(GetUsableCoreCount(), allowed);
}

} // namespace
