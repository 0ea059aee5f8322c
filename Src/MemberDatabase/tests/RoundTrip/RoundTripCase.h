// Test helper of the round-trip tests: one named case per persistent class, run in a table.
#pragma once

#include "RoundTrip/RecordFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace ksar::test {

struct RoundTripCase
{
  const char* name;
  std::function<void()> run;
};

// A case that fills a fresh T with fill and expects every stored field back after a reload.
template <class T, class Fill>
RoundTripCase Reloads(const char* name, Fill fill)
{
  return {name, [fill] { ExpectReloadKeepsEveryField<T>(fill); }};
}

inline void RunCases(std::initializer_list<RoundTripCase> cases)
{
  for (const RoundTripCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

} // namespace ksar::test
