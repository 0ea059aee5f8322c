// Holding a test or benchmark to a few of its cores (header-only).
#pragma once

#include <sched.h>

#include <stdexcept>

namespace ksar::test
{

// Holds the calling thread, and the threads it starts, to its first nCores allowed cores while it
// lives; the allowed cores come back when it ends.
class CCoreLimit
{
public:
  explicit CCoreLimit(int nCores)
  {
    if (sched_getaffinity(0, sizeof(m_allowed), &m_allowed) != 0)
      throw std::runtime_error("the process's cores could not be read");
    cpu_set_t limited;
    CPU_ZERO(&limited);
    for (int c = 0, n = 0; c < CPU_SETSIZE && n < nCores; ++c)
      if (CPU_ISSET(c, &m_allowed))
      {
        CPU_SET(c, &limited);
        ++n;
      }
    if (sched_setaffinity(0, sizeof(limited), &limited) != 0)
      throw std::runtime_error("the process could not be held to its cores");
  }
  ~CCoreLimit() { sched_setaffinity(0, sizeof(m_allowed), &m_allowed); }
  CCoreLimit(const CCoreLimit&) = delete;
  CCoreLimit& operator=(const CCoreLimit&) = delete;

private:
  cpu_set_t m_allowed{};
};

} // namespace ksar::test
