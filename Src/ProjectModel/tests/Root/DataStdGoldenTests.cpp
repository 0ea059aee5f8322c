// Golden bytes of a new root's project-data section with one default site under deterministic
// GUIDs; loading them and storing again gives the same bytes.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"

#include "ArchiveBytes.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace ksar::test;

namespace {

TEST(DataStdGolden, NewRootWithOneSite)
{
  CTinyProject project(1);
  const Bytes stored = StoreBytes([&](CArchive& ar) { project.Root().Serialize(ar); });
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "root-one-site.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CTinyProject other(0, 1000);
  LoadBytes(stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { other.Root().Serialize(ar); }), stored);
}

} // namespace
