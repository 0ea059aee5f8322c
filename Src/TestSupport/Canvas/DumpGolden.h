// The golden text dump of a figure (header-only, for the suites that link KsarCanvasTestSupport and
// KsarTestSupport): DumpSkedra of the figure's canvas in canvas order compared with
// <dumps>/<name>.dump; a mismatch writes <name>.out.dump beside it for review (scripts/promote-golden).
#pragma once

#include "Dump/SkedraDump.h"
#include "GoldenFile.h"
#include "Skedra/SkedraBase.h"

#include <gtest/gtest.h>

#include <string>

namespace ksar::test
{

inline GoldenResult CompareDumpGolden(const std::string& dumpsDir, const std::string& name,
                                      const CSkedraBase& canvas)
{
  return CompareWithGolden(dumpsDir, name + ".dump", DumpSkedra(canvas).str());
}

// The dumps of the calling suite live in its tests/data/dumps.
#ifdef KSAR_TEST_DATA_DIR
inline void ExpectDumpGolden(const std::string& name, const CSkedraBase& canvas)
{
  const GoldenResult result = CompareDumpGolden(std::string(KSAR_TEST_DATA_DIR) + "/dumps", name, canvas);
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}
#endif

} // namespace ksar::test
