// Reporting of dropped messages.
#include "Frame/MessagePayload.h"

#include <cstdio>
#include <mutex>
#include <set>

void ReportMissingPayload(UINT nMessage)
{
#ifndef NDEBUG
  static std::mutex lock;
  static std::set<UINT> reported;
  const std::lock_guard<std::mutex> guard(lock);
  if (reported.insert(nMessage).second)
    std::fprintf(stderr, "message %u without its payload: dropped\n", nMessage);
#else
  (void)nMessage;
#endif
}
