// Tests of CSaveFile: the previous file survives until Commit, nothing is left behind, and the
// temporary files of killed writers are removed by the next save while live writers' stay.
#include "SaveFile.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ksar::test::ReadAll;
using ksar::test::TempDir;
using ksar::test::WriteAll;

// Names with a leading dot are counted too, so a result of 1 proves that no hidden temporary file
// is left beside the target.
std::size_t EntriesIn(const std::filesystem::path& folder)
{
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
    ++n;
  return n;
}

// Writes exactly the characters of text, without a terminating zero, so ReadAll can be compared
// with the same string.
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
    // The inner block ends the save object before the checks, so they see the folder as it is
    // after the destructor has run.
    CSaveFile file(target.c_str());
    WriteText(file, "new content");
    EXPECT_EQ(ReadAll(target), "old") << "the target is untouched before Commit";
    file.Commit();
    EXPECT_TRUE(file.IsCommitted());
  }
  EXPECT_EQ(ReadAll(target), "new content");
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask drops the file-type bits. 0640 is neither owner-only nor the 0644 that a umask of 022
  // gives, so the mode must have come from the old target.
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
    // The exception leaves the block before any Commit, so unwinding destroys the CSaveFile and
    // its destructor has to discard the new bytes.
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
  // The umask can be read only by setting it, so it is set to 0 for a moment and put back on the
  // next line.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a umask of 022, for example, the expected mode is 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask) << "a new file is not left owner-only";

  // Both failures come from the constructor, before the caller has written a byte.
  EXPECT_THROW(CSaveFile((dir.Path() / "missing-folder" / "a.nvk").string().c_str()), CFileException);
  EXPECT_THROW(CSaveFile((dir.Path().string() + "/").c_str()), CFileException) << "no file name";
}

// A write that fails (here: beyond the process's file-size limit, as on a full disk) names the
// target, never the hidden temporary file, and the target is as it was.
TEST(SaveFile, AFailedWriteNamesTheTargetAndKeepsIt)
{
  TempDir dir;
  const std::string target = dir.File("full.nvk");
  {
    CSaveFile file(target.c_str());
    WriteText(file, "old");
    file.Commit();
  }
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error code that can become an exception.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  // Only the soft limit is lowered, because raising it again needs no privilege as long as the
  // hard limit stays.
  limit.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The message is kept outside the try block so that the limit, which binds the whole process, is
  // lifted before any check reports. If nothing is thrown it stays empty and the first check
  // fails.
  CString strMessage;
  try
  {
    CSaveFile file(target.c_str());
    // 64 KiB is sixteen times the limit, so the save cannot fit however the writes are split.
    WriteText(file, std::string(64 * 1024, 'n'));
    file.Commit();
  }
  catch (const CFileException& e)
  {
    strMessage = e.GetMessageText();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(strMessage.Find("full.nvk"), -1) << strMessage.GetString();
  EXPECT_EQ(strMessage.Find(".tmp-"), -1) << strMessage.GetString();
  EXPECT_EQ(ReadAll(target), "old");
}

// The temporary files of target's save beside it.
std::vector<std::string> TempFilesOf(const std::filesystem::path& folder, const std::string& name)
{
  // Collects bare file names, not paths. It compares only the start of the name, so it is looser
  // than the sweep, which also looks at the suffix.
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().starts_with("." + name + ".tmp-"))
      out.push_back(e.path().filename().string());
  return out;
}

// A complete save in one call: when it returns, the save object is gone as well as committed.
void SaveText(const std::string& target, const std::string& text)
{
  CSaveFile file(target.c_str());
  WriteText(file, text);
  file.Commit();
}

// A child process that starts saving target, writes a megabyte and waits, holding its temporary
// file, until it is killed.
class CSavingChild
{
public:
  explicit CSavingChild(const std::string& target)
  {
    // The child reports through this pipe, which spares the test from guessing how long the write
    // takes.
    int ready[2];
    if (::pipe(ready) != 0)
      throw std::runtime_error("pipe");
    m_pid = ::fork();
    if (m_pid == 0)
    {
      ::close(ready[0]);
      // The object lives on the child's stack and the child does not leave this block while it
      // waits, so the save stays open and uncommitted.
      CSaveFile file(target.c_str());
      WriteText(file, std::string(1 << 20, 'k'));
      const char byte = 1;
      // The byte is sent only after the megabyte is written, so once the parent has read it the
      // temporary file is there. The loop is needed because pause returns after a handled signal.
      if (::write(ready[1], &byte, 1) == 1)
        for (;;)
          ::pause();
      ::_exit(1);
    }
    ::close(ready[1]);
    // The parent has closed its copy of the write end, so a child that dies early makes the read
    // return 0 instead of blocking forever.
    char byte = 0;
    m_bReady = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~CSavingChild() { Kill(); }
  bool IsReady() const { return m_bReady; }
  // SIGKILL cannot be caught, so no destructor tidies up in the child. Waiting for it ensures that
  // the process has ended and given up its open files before the test goes on.
  void Kill()
  {
    if (m_pid <= 0)
      return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    // Makes a second call, such as the one from the destructor, do nothing rather than signal a
    // process number that may have been reused.
    m_pid = -1;
  }

private:
  pid_t m_pid = -1;
  bool m_bReady = false;
};

TEST(SaveFile, AKilledSavesTemporaryFileIsRemovedByTheNextSave)
{
  TempDir dir;
  const std::string target = dir.File("project.nvk");
  WriteAll(target, "old");
  CSavingChild child(target);
  ASSERT_TRUE(child.IsReady());
  ASSERT_EQ(TempFilesOf(dir.Path(), "project.nvk").size(), 1u);

  // A live writer's temporary file is left alone.
  SaveText(target, "saved while the child writes");
  // The one file left is the child's: the save just made has removed its own and spared the one in
  // use.
  EXPECT_EQ(TempFilesOf(dir.Path(), "project.nvk").size(), 1u);
  EXPECT_EQ(ReadAll(target), "saved while the child writes");

  child.Kill();
  const std::vector<std::string> debris = TempFilesOf(dir.Path(), "project.nvk");
  ASSERT_EQ(debris.size(), 1u) << "a killed save leaves its temporary file";
  // The full megabyte shows that this is the child's file, left as it was when the process was
  // killed.
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / debris[0]), 1u << 20);

  SaveText(target, "next save");
  EXPECT_TRUE(TempFilesOf(dir.Path(), "project.nvk").empty());
  EXPECT_EQ(ReadAll(target), "next save");
}

TEST(SaveFile, SweepTakesOnlyUnlockedTemporaryFilesOfItsOwnTarget)
{
  struct Case
  {
    const char* name;
    const char* entry;
    bool removed;
  };
  // A name matches only as a dot, the target's name, ".tmp-" and exactly six letters or digits.
  // Each entry after the first breaks one part of that and must survive.
  const Case cases[] = {
      {"stale temporary file of the target", ".project.nvk.tmp-Ab12Cd", true},
      {"five-character suffix is not one", ".project.nvk.tmp-Ab12C", false},
      {"another target's temporary file", ".other.nvk.tmp-Ab12Cd", false},
      {"a longer name", ".project.nvk.tmp-Ab12Cd.bak", false},
      {"no leading dot", "project.nvk.tmp-Ab12Cd", false},
      {"punctuation in the suffix", ".project.nvk.tmp-Ab-2Cd", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one leftover from affecting the next.
    TempDir dir;
    WriteAll(dir.File(c.entry), "left over");
    SaveText(dir.File("project.nvk"), "new");
    EXPECT_EQ(std::filesystem::exists(dir.Path() / c.entry), !c.removed);
  }
  // A folder or a link under the pattern's name is never removed.
  TempDir dir;
  // "Dir123" and "Lnk123" are valid six-character suffixes, so only the kind of entry can save
  // these two from the sweep.
  std::filesystem::create_directory(dir.Path() / ".project.nvk.tmp-Dir123");
  WriteAll(dir.File("kept"), "kept");
  std::filesystem::create_symlink(dir.Path() / "kept", dir.Path() / ".project.nvk.tmp-Lnk123");
  SaveText(dir.File("project.nvk"), "new");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / ".project.nvk.tmp-Dir123"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / ".project.nvk.tmp-Lnk123"));
  // The link's target must survive as well, so following the link and removing what it points to
  // would also fail.
  EXPECT_EQ(ReadAll(dir.File("kept")), "kept");
}

TEST(SaveFile, AnOpenSaveInTheSameProcessIsLive)
{
  TempDir dir;
  const std::string target = dir.File("project.nvk");
  // Both saves run in one process, so a temporary file cannot be taken for stale just because this
  // process made it.
  CSaveFile first(target.c_str());
  WriteText(first, "first");
  SaveText(target, "second");
  EXPECT_EQ(TempFilesOf(dir.Path(), "project.nvk").size(), 1u);
  // The save committed last wins: "first" was written earlier but replaces "second".
  first.Commit();
  EXPECT_EQ(ReadAll(target), "first");
  EXPECT_TRUE(TempFilesOf(dir.Path(), "project.nvk").empty());
}

} // namespace
