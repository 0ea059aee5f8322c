// Reporting of dropped messages.
#include "Frame/MessagePayload.h"

#include <iostream>
#include <mutex>
#include <set>

void ReportMissingPayload(UINT nMessage)
{
#ifndef NDEBUG
  static std::mutex lock;
  static std::set<UINT> reported;
  const std::lock_guard<std::mutex> guard(lock);
  // insert reports true just for a number's first appearance, so a repeated message prints once;
  // the lock guards the shared set.
  if (reported.insert(nMessage).second)
    std::cerr << "message " << nMessage << " without its payload: dropped\n";
#else
  (void)nMessage;
#endif
}
