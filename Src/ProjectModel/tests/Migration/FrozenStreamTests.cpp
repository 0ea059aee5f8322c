// Frozen streams of the main stored classes, one per stored version (data/migration/<name>_v<N>.hex):
// bytes written by an earlier writer are never regenerated, so a changed writer cannot move them.
// Each loads into a fresh object and stores again as the current golden of its class.
#include "Deck/KsarLinning.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/TinyProject.h"

#include "ArchiveBytes.h"
#include "GoldenExpect.h"
#include "Guid.h"
#include "HexBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ksar::test;

namespace
{

// Loads the bytes into a fresh object of the class and returns what it stores.
using Reload = std::function<Bytes(const Bytes&)>;

template <class T> Bytes ReloadAlone(const Bytes& bytes)
{
  T loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  return StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
}

Bytes ReloadRoot(const Bytes& bytes)
{
  CTinyProject project(0, 1000);
  LoadBytes(bytes, [&](CArchive& ar) { project.Root().Serialize(ar); });
  return StoreBytes([&](CArchive& ar) { project.Root().Serialize(ar); });
}

// A support level is loaded for a site, which its members link to.
Bytes ReloadSupportLevel(const Bytes& bytes)
{
  CTinyProject project(1, 1000);
  CKsarSppStep loaded;
  loaded.SetTempObj(project.Site(0));
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  return StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
}

struct Case
{
  const char* name;
  const char* frozen; // in data/migration
  const char* golden; // the class's current golden in data
  Reload reload;
};

class FrozenStream : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }
};

TEST_F(FrozenStream, EveryFrozenVersionLoadsAndStoresAsTheCurrentGolden)
{
  const Case cases[] = {
      {"root with one site", "root-one-site_v4.hex", "root-one-site.hex", &ReloadRoot},
      {"cross-section", "danmyun-full_v5.hex", "danmyun-full.hex", &ReloadAlone<CKsarDanmyun>},
      {"deck", "deck-ten-maps_v3.hex", "deck-ten-maps.hex", &ReloadAlone<CKsarLinning>},
      {"design section", "design-section_v0.hex", "design-section.hex", &ReloadAlone<CKsarMapSoilAnalysis>},
      {"earthwork section", "earthwork-section_v4.hex", "earthwork-section.hex",
       &ReloadAlone<CKsarTogongDanmyun>},
      {"grouting zone", "grouting_v3.hex", "grouting.hex", &ReloadAlone<CKsarGrouting>},
      {"support level", "support-level-all-kinds_v3.hex", "support-level-all-kinds.hex", &ReloadSupportLevel},
      {"wall", "wall-two-segments_v4.hex", "wall-two-segments.hex", &ReloadAlone<CKsarRetainingWall>},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectFrozenStoresAsGolden(c.frozen, c.golden, c.reload);
  }
}

TEST(HexBytes, ReadsTheHexLinesFormBackAndRejectsDamagedLines)
{
  Bytes bytes;
  for (int i = 0; i < 70; ++i)
    bytes.push_back(static_cast<BYTE>(i * 7));
  EXPECT_EQ(BytesFromHexLines(HexLines(bytes)), bytes) << "three lines, the last one short";
  EXPECT_TRUE(BytesFromHexLines("").empty());

  struct Bad
  {
    const char* name;
    const char* text;
  };
  const Bad bad[] = {
      {"line without offset", "00 01 02\n"},      {"offset that skips bytes", "000000: 01\n000002: 02\n"},
      {"offset that is not hex", "00000g: 01\n"}, {"byte that is not hex", "000000: 0x\n"},
      {"half a byte", "000000: 01 0\n"},          {"bytes run together", "000000: 0102\n"},
  };
  for (const Bad& b : bad)
  {
    SCOPED_TRACE(b.name);
    EXPECT_THROW(BytesFromHexLines(b.text), std::runtime_error);
  }
}

} // namespace
