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

// 32 bytes per line as hex, with the offset in front.
std::string HexDump(const Bytes& bytes)
{
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    if (i % 32 == 0)
    {
      if (i)
        out += '\n';
      for (int shift = 20; shift >= 0; shift -= 4)
        out += kHex[(i >> shift) & 0xF];
      out += ':';
    }
    out += ' ';
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0xF];
  }
  out += '\n';
  return out;
}

TEST(DataStdGolden, NewRootWithOneSite)
{
  CTinyProject project(1);
  const Bytes stored = StoreBytes([&](CArchive& ar) { project.Root().Serialize(ar); });
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "root-one-site.hex", HexDump(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CTinyProject other(0, 1000);
  LoadBytes(stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { other.Root().Serialize(ar); }), stored);
}

} // namespace
