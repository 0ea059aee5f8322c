// The ".kso" option files: across projects with other site counts, damaged files refused with the
// options unchanged, and a failed save that leaves the previous file as it was.
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionFile.h"
#include "Model/OutDrawingOptionData.h"

#include "Fixture/TinyProject.h"

#include "StreamBytes.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

using namespace ksar::test;

namespace
{

// Limits the size of the files the process writes for its lifetime; a write beyond it fails with
// EFBIG instead of raising SIGXFSZ.
class CFileSizeLimit
{
public:
  explicit CFileSizeLimit(rlim_t bytes)
  {
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~CFileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
};

// Writes an option file from a project of nSites sites whose record i has m_nSpare = 100 + i.
void SaveFromProject(const std::string& path, int nSites)
{
  CTinyProject project(nSites);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  for (LONG i = 0; i < nSites; ++i)
    root.GetDrawingOption(i)->m_nSpare = 100 + i;
  root.m_strDrawNumPrefix = "FILE";
  SaveOptionFile(path.c_str(), root);
}

TEST(OptionFile, RecordsAreTakenByIndexAcrossProjects)
{
  TempDir dir;
  struct Case
  {
    const char* name;
    int fileSites, projectSites, recordsAfterLoad;
  };
  for (const Case& c : {Case{"five sites into two", 5, 2, 5}, Case{"two sites into five", 2, 5, 5}})
  {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("options.kso");
    SaveFromProject(path, c.fileSites);
    CTinyProject project(c.projectSites);
    CKsarOutDrawingOptionStd root;
    root.SetDataStd(&project.Root());
    CString error;
    ASSERT_TRUE(LoadOptionFile(path.c_str(), root, error)) << error.GetString();
    EXPECT_EQ(root.m_strDrawNumPrefix, "FILE");
    EXPECT_EQ(root.GetDrawingOptionSize(), c.recordsAfterLoad);
    for (LONG i = 0; i < c.recordsAfterLoad; ++i)
      EXPECT_EQ(root.GetDrawingOption(i)->m_nSpare, i < c.fileSites ? 100 + i : 0) << "record " << i;
    root.MakeDrawingOption(0);
    EXPECT_EQ(root.GetDrawingOptionSize(), c.projectSites);
  }
}

TEST(OptionFile, ATruncatedFileChangesNothingAndSaysWhy)
{
  TempDir dir;
  const std::string good = dir.File("good.kso");
  SaveFromProject(good, 2);
  const std::string bytes = ReadAll(good);
  CTinyProject project(2);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  root.m_nTypeEL = 2;
  const Bytes before = Stored(root);
  const std::string cut = dir.File("cut.kso");
  for (std::size_t n = 0; n < bytes.size(); ++n)
  {
    WriteAll(cut, bytes.substr(0, n));
    CString error;
    ASSERT_FALSE(LoadOptionFile(cut.c_str(), root, error)) << "cut at byte " << n;
    EXPECT_NE(error.Find("cut.kso"), -1) << error.GetString();
    ASSERT_EQ(Stored(root), before) << "cut at byte " << n;
  }
  CString error;
  EXPECT_FALSE(LoadOptionFile(dir.File("missing.kso").c_str(), root, error));
  EXPECT_FALSE(error.IsEmpty());
}

TEST(OptionFile, AFailedSaveLeavesThePreviousFileAsItWas)
{
  TempDir dir;
  const std::string path = dir.File("keep.kso");
  SaveFromProject(path, 2);
  const std::string before = ReadAll(path);
  CTinyProject project(3);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  // A target whose folder does not exist cannot take the temporary file.
  EXPECT_THROW(SaveOptionFile((dir.File("no-such-folder") + "/keep.kso").c_str(), root), CFileException);
  EXPECT_EQ(ReadAll(path), before);
  // A save that fails while writing: the process may write no file beyond 64 bytes for a moment.
  {
    CFileSizeLimit limit(64);
    EXPECT_ANY_THROW(SaveOptionFile(path.c_str(), root));
  }
  EXPECT_EQ(ReadAll(path), before);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left beside the target";
}

} // namespace
