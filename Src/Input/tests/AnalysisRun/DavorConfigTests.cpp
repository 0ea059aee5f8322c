// "davor.cfg": line 9 names the deck, the eight lines before it pass through unchanged.
#include "AnalysisRun/DavorConfig.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

std::string Lines(int n, const char* ending)
{
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "line " + std::string(1, static_cast<char>('a' + i)) + " \xb0\xa1 value" +
            ending; // a CP949 byte pair passes as it is
  return text;
}

std::string Slurp(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(DavorConfig, LineNineNamesTheDeck)
{
  const CString deck = "/home/user/프로젝트 폴더/현장 1_단면1-1.dat";
  struct Case
  {
    const char* name;
    std::string old;
    std::string expected;
  };
  const Case cases[] = {
      {"three lines padded to nine", Lines(3, "\n"), Lines(3, "\n") + "\n\n\n\n\n" + deck.str() + "\n"},
      {"twelve lines cut to nine", Lines(12, "\n"), Lines(8, "\n") + deck.str() + "\n"},
      {"CR LF endings become LF", Lines(9, "\r\n"), Lines(8, "\n") + deck.str() + "\n"},
      {"last line without an ending", Lines(2, "\n") + "third",
       Lines(2, "\n") + "third\n\n\n\n\n\n" + deck.str() + "\n"},
      {"empty file", "", "\n\n\n\n\n\n\n\n" + deck.str() + "\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeDavorConfigText(c.old, deck), c.expected);
  }
}

TEST(DavorConfig, FileIsRewrittenInPlaceAndFailuresAreReported)
{
  TempDir dir;
  const fs::path cfg = dir.Path() / "DAVOR.CFG";
  std::ofstream(cfg, std::ios::binary) << Lines(9, "\r\n");
  CString error;
  ASSERT_TRUE(WriteDavorConfig(dir.Path().c_str(), "/d/w.dat", error)) << error.str();
  EXPECT_EQ(Slurp(cfg), Lines(8, "\n") + "/d/w.dat\n");
  // Only the configuration itself is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

  TempDir empty;
  EXPECT_TRUE(WriteDavorConfig(empty.Path().c_str(), "/d/w.dat", error));
  EXPECT_TRUE(fs::is_empty(empty.Path()));

  // A folder that takes no new file keeps the old configuration and says why (permissions do not
  // hold for the superuser).
  if (geteuid() == 0)
    return;
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string before = Slurp(cfg);
  EXPECT_FALSE(WriteDavorConfig(dir.Path().c_str(), "/other/deck.dat", error));
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_NE(error.Find("DAVOR.CFG"), -1) << error.str();
  EXPECT_EQ(Slurp(cfg), before);
}
