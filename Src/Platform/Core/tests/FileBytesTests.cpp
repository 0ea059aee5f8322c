// Bounded whole-file reads: the cap, empty files, and the errno of what cannot be read.
#include "FileBytes.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

using ksar::test::TempDir;

// Every row starts from stale outputs, so a call that forgets to set one of them fails. Being cut
// at the cap counts as success: 70001 of the 200000 bytes come back with error 0, and only a path
// that cannot be read returns false.
TEST(ReadFileBytes, ReadsAtMostTheCapAndReportsErrors)
{
  TempDir dir;
  const std::string big(200000, 'x'); // more than one read chunk
  ksar::test::WriteAll(dir.File("big.bin"), big);
  ksar::test::WriteAll(dir.File("empty.bin"), "");
  std::filesystem::create_directory(dir.Path() / "folder");
  struct Case
  {
    const char* name;
    std::string path;
    std::size_t maxBytes;
    bool ok;
    std::size_t size;
    int osError;
  };
  const Case cases[] = {
      {"whole file under the cap", dir.File("big.bin"), 1000000, true, big.size(), 0},
      {"whole file exactly at the cap", dir.File("big.bin"), big.size(), true, big.size(), 0},
      {"cut at the cap across chunks", dir.File("big.bin"), 70001, true, 70001, 0},
      {"zero cap reads nothing", dir.File("big.bin"), 0, true, 0, 0},
      {"empty file", dir.File("empty.bin"), 100, true, 0, 0},
      {"missing file", dir.File("missing.bin"), 100, false, 0, ENOENT},
      {"a folder", dir.File("folder"), 100, false, 0, EISDIR},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Must be replaced even on failure, where a size of 0 is expected; leftover text would have
    // size 5.
    std::string data = "stale";
    // -1 is no row's expected value, so success has to write 0 explicitly.
    int osError = -1;
    EXPECT_EQ(ksar::core::ReadFileBytes(c.path, c.maxBytes, data, osError), c.ok);
    EXPECT_EQ(data.size(), c.size);
    EXPECT_EQ(osError, c.osError);
    if (c.ok)
    {
      // Compares contents as well as length; for a size of 0 the prefix is empty.
      EXPECT_EQ(data, big.substr(0, c.size));
    }
  }
}
