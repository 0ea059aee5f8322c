// Tests of CSaveFile: the previous file survives until Commit, and nothing is left behind.
#include "SaveFile.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using ksar::test::ReadAll;
using ksar::test::TempDir;
using ksar::test::WriteAll;

std::size_t EntriesIn(const std::filesystem::path& folder)
{
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
    ++n;
  return n;
}

void WriteText(CFile& file, const std::string& text)
{
  file.Write(text.data(), static_cast<UINT>(text.size()));
}

TEST(SaveFile, CommitReplacesTheTargetAndKeepsItsPermissions)
{
  TempDir dir;
  const std::string target = dir.File("project.nvk");
  WriteAll(target, "old");
  ::chmod(target.c_str(), 0640);
  {
    CSaveFile file(target.c_str());
    WriteText(file, "new content");
    EXPECT_EQ(ReadAll(target), "old") << "the target is untouched before Commit";
    file.Commit();
    EXPECT_TRUE(file.IsCommitted());
  }
  EXPECT_EQ(ReadAll(target), "new content");
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file is left";
}

TEST(SaveFile, LeavingScopeWithoutCommitDiscardsTheNewBytes)
{
  TempDir dir;
  const std::string target = dir.File("data.ksd");
  WriteAll(target, "previous");
  try
  {
    CSaveFile file(target.c_str());
    WriteText(file, "half written");
    throw CArchiveException(CArchiveException::genericException, "a writer failed");
  }
  catch (const CArchiveException&)
  {
  }
  EXPECT_EQ(ReadAll(target), "previous");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SaveFile, NewFileAndErrors)
{
  TempDir dir;
  const std::string target = dir.File("fresh.kso");
  {
    CSaveFile file((dir.Path().string() + "\\fresh.kso").c_str()); // a stored Windows separator
    WriteText(file, "x");
    file.Commit();
  }
  EXPECT_EQ(ReadAll(target), "x");
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask) << "a new file is not left owner-only";

  EXPECT_THROW(CSaveFile((dir.Path() / "missing-folder" / "a.nvk").string().c_str()), CFileException);
  EXPECT_THROW(CSaveFile((dir.Path().string() + "/").c_str()), CFileException) << "no file name";
}

} // namespace
