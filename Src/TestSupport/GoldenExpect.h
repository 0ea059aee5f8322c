// The golden check of a text result for the suites that define KSAR_TEST_DATA_DIR (header-only): the
// text is compared with <tests/data>/<name>; a mismatch fails the test and writes <name>.out.<ext>
// beside the reference for review (scripts/promote-golden). Frozen streams of older versions are
// checked the same way.
#pragma once

#include "GoldenFile.h"
#include "HexBytes.h"
#include "String.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

// A frozen stream, <tests/data>/migration/<frozen> in hex lines, written by an earlier writer and
// never regenerated: reload (load into a fresh object, store again) must give the golden <golden>,
// the current form of the class.
inline void ExpectFrozenStoresAsGolden(const char* szFrozen, const char* szGolden,
                                       const std::function<Bytes(const Bytes&)>& reload)
{
  SCOPED_TRACE(szFrozen);
  const std::filesystem::path path = std::filesystem::path(KSAR_TEST_DATA_DIR) / "migration" / szFrozen;
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const Bytes frozen = BytesFromHexLines(ReadAll(path));
  ASSERT_FALSE(frozen.empty());
  ExpectGolden(szGolden, HexLines(reload(frozen)));
}
#endif

} // namespace ksar::test
