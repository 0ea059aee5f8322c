// Output worker count from the calling thread's CPU affinity.
#include "OutputWorkers.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

int GetUsableCoreCount()
{
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
    return 1;
  return std::max(1, CPU_COUNT(&allowed));
}

int GetOutputWorkers()
{
  return std::min(GetUsableCoreCount(), kMaxOutputWorkers);
}

void RunBelowFeedingThread()
{
  // A thread's nice value on Linux is its own (setpriority on its thread id).
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}
