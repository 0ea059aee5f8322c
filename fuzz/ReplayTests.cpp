// Replays every corpus input and every saved fault input of one fuzz target through its entry point,
// so that a fixed fault stays fixed. A crash or sanitizer report fails the test run.
#include "FuzzSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& dir)
{
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
        files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Runs every input of the folder; returns how many there were.
std::size_t ReplayFolder(const std::filesystem::path& dir)
{
  const auto files = InputsIn(dir);
  for (const auto& file : files)
  {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
  }
  return files.size();
}

TEST(FuzzReplay, EveryCorpusInputReadsCleanly)
{
  EXPECT_GT(ReplayFolder(KSAR_FUZZ_CORPUS_DIR), 0u) << "the corpus is empty: " << KSAR_FUZZ_CORPUS_DIR;
}

TEST(FuzzReplay, EverySavedFaultInputReadsCleanly)
{
  ReplayFolder(KSAR_FUZZ_SAVED_DIR);
}

TEST(FuzzReplay, EmptyInputReadsCleanly)
{
  EXPECT_EQ(LLVMFuzzerTestOneInput(nullptr, 0), 0);
}

} // namespace
