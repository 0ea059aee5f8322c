// The golden check of a text result for the suites that define KSAR_TEST_DATA_DIR (header-only): the
// text is compared with <tests/data>/<name>; a mismatch fails the test and writes <name>.out.<ext>
// beside the reference for review (scripts/promote-golden).
#pragma once

#include "GoldenFile.h"
#include "String.h"

#include <gtest/gtest.h>

#include <string>

namespace ksar::test
{

#ifdef KSAR_TEST_DATA_DIR
inline void ExpectGolden(const char* szName, const std::string& text)
{
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, szName, text);
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

inline void ExpectGolden(const char* szName, const CString& text)
{
  ExpectGolden(szName, text.str());
}
#endif

} // namespace ksar::test
