// The shell's folders in a home of their own: the program folder and its repair, the work folder
// and what SetWorkDirectory refuses, the special-folder table, the update tool's folder, start-up's
// folder step and the cleanup of the cache's picture files.
#include "Startup/ShellFolders.h"
#include "Startup/ShellSettings.h"

#include "ProgramFolders.h"
#include "WinApp.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

using ksar::test::ScopedEnv;
using ksar::test::WriteAll;
using namespace ShellSettings;

// A home with XDG folders and a resource folder in a temp folder, and an application whose
// profile stays in memory.
class ShellFolders : public ::testing::Test
{
protected:
  // The documents folder is made on disk, but the desktop folder is only named in user-dirs.dirs.
  // The special-folder test needs it missing at first to see when it gets created.
  void SetUp() override
  {
    fs::create_directories(m_resource);
    fs::create_directories(m_home / "문서");
    WriteAll(m_home / ".config/user-dirs.dirs",
             "# written by "
             "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/바탕화면\"\nXDG_DOCUMENTS_DIR=\"$HOME/문서\"\n");
    SetResourceFolder(m_resource.c_str());
  }
  // The resource folder is set outside the fixture, so it is cleared here; otherwise a later test
  // could still see a path inside a temp folder that belonged to this one.
  void TearDown() override { SetResourceFolder(nullptr); }

  // The stored value, or "<absent>".
  CString Stored(const CShellSetting& setting)
  {
    // An absent entry and one stored as empty text are different cases in the tables below, so the
    // store is asked for the entry before its value is read.
    return m_app.GetProfileStore().HasEntry(setting.pszSection, setting.pszEntry) ? GetShellSetting(setting)
                                                                                  : CString("<absent>");
  }

  // The order of these members matters, as they are built from top to bottom: the paths need the
  // temp folder, the HOME variable needs the home path, and the application comes last so that it
  // starts with the environment already in place.
  ksar::test::TempDir m_dir;
  fs::path m_home = m_dir.Path() / "home";
  fs::path m_resource = m_dir.Path() / "share/ksar";
  ScopedEnv m_homeEnv{"HOME", m_home.c_str()};
  // With a null value for the three XDG variables, the folders expected are the defaults below the
  // home: .config, .local/share and .cache. Settings of the machine running the tests do not reach
  // them.
  ScopedEnv m_config{"XDG_CONFIG_HOME", nullptr};
  ScopedEnv m_data{"XDG_DATA_HOME", nullptr};
  ScopedEnv m_cache{"XDG_CACHE_HOME", nullptr};
  CWinApp m_app{"ksartest"};
};

// A stored folder that does not exist is never returned here: the resource folder takes its place
// with or without repair. Repair only decides whether that answer is also written back to the
// setting.
TEST_F(ShellFolders, FixedDirectoryIsTheResourceFolderUnlessAnExistingFolderIsStored)
{
  const fs::path other = m_dir.Path() / "other program folder";
  fs::create_directories(other);
  struct Case
  {
    const char* name;
    const char* stored; // nullptr: absent
    BOOL repair;
    CString expected;
    CString storedAfter;
  };
  const Case cases[] = {
      {"absent, no repair", nullptr, FALSE, m_resource.c_str(), "<absent>"},
      {"absent, repaired", nullptr, TRUE, m_resource.c_str(), m_resource.c_str()},
      {"empty, repaired", "", TRUE, m_resource.c_str(), m_resource.c_str()},
      {"missing folder, no repair", "C:\\Program Files\\Ksar", FALSE, m_resource.c_str(),
       "C:\\Program Files\\Ksar"},
      {"missing folder, repaired", "/no/such/folder", TRUE, m_resource.c_str(), m_resource.c_str()},
      {"existing folder kept", other.c_str(), TRUE, other.c_str(), other.c_str()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WriteShellSetting(FIXED_DIRECTORY, c.stored);
    // The getter runs before the setting is read, because the repair is a side effect of the
    // getter.
    EXPECT_EQ(GetFixedDirectory(c.repair), c.expected);
    EXPECT_EQ(Stored(FIXED_DIRECTORY), c.storedAfter);
  }
  EXPECT_TRUE(fs::is_empty(m_resource)) << "nothing is written into the program folder";
}

// Unlike the program folder, a stored work folder that does not exist is returned unchanged when
// repair is off, as the "C:\\DravoWork" case shows. Only with repair on does the documents folder
// replace it, in the result and in the setting.
TEST_F(ShellFolders, WorkDirectoryDefaultsToTheDocumentsFolderAndCreatesNothing)
{
  const fs::path documents = m_home / "문서";
  const fs::path stale = m_dir.Path() / "gone/work";
  struct Case
  {
    const char* name;
    const char* stored;
    BOOL repair;
    CString expected;
    CString storedAfter;
  };
  const Case cases[] = {
      {"absent", nullptr, FALSE, documents.c_str(), "<absent>"},
      {"empty, repaired", "", TRUE, documents.c_str(), documents.c_str()},
      {"stored Windows default, no repair", "C:\\DravoWork", FALSE, "C:\\DravoWork", "C:\\DravoWork"},
      {"missing folder, repaired", stale.c_str(), TRUE, documents.c_str(), documents.c_str()},
      {"existing folder kept", m_home.c_str(), TRUE, m_home.c_str(), m_home.c_str()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WriteShellSetting(WORK_DIRECTORY, c.stored);
    EXPECT_EQ(GetWorkDirectory(c.repair), c.expected);
    EXPECT_EQ(Stored(WORK_DIRECTORY), c.storedAfter);
  }
  // Repair replaces the missing folder in the setting; it must not create it on disk.
  EXPECT_FALSE(fs::exists(stale));

  // Without user-dirs.dirs the documents folder is the home, and a folder named there that does not
  // exist is not made.
  fs::remove(m_home / ".config/user-dirs.dirs");
  // The last case left the home itself stored, which is also the answer expected from the
  // fallback. Without clearing it, the next check would pass without testing the fallback.
  WriteShellSetting(WORK_DIRECTORY, nullptr);
  EXPECT_EQ(GetWorkDirectory(FALSE), m_home.c_str());
  WriteAll(m_home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
  EXPECT_EQ(GetWorkDirectory(TRUE), (m_home / "Documents").c_str());
  EXPECT_FALSE(fs::exists(m_home / "Documents"));
}

TEST_F(ShellFolders, SetWorkDirectoryCreatesTheWholeFolderOrStoresNothing)
{
  // A regular file stands where a parent folder would be needed, so creating a folder below it has
  // to fail.
  const fs::path blocker = m_dir.Path() / "a file";
  WriteAll(blocker, "x");
  // Both levels are missing, and the name holds a blank and Korean letters, so the whole chain has
  // to be created.
  const fs::path fresh = m_dir.Path() / "새 작업/2024";
  struct Case
  {
    const char* name;
    // A std::string keeps its own copy, since several of the paths below come from temporaries
    // that are gone before the loop runs.
    std::string path;
    BOOL expected;
  };
  const Case cases[] = {
      {"empty path", "", FALSE},
      {"below a file", (blocker / "work").string(), FALSE},
      {"past the length limit", "/" + std::string(300, 'w'), FALSE},
      {"existing folder", m_home.string(), TRUE},
      {"new folder, last component too", fresh.string(), TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A known value is stored before each call, so a refusal shows as "before" left untouched,
    // whatever the case before it stored.
    WriteShellSetting(WORK_DIRECTORY, "before");
    EXPECT_EQ(SetWorkDirectory(c.path.c_str()), c.expected);
    EXPECT_EQ(GetShellSetting(WORK_DIRECTORY), c.expected ? CString(c.path) : CString("before"));
    // The overlong path can make the file-system query itself fail. With an error code that counts
    // as "no folder" instead of throwing out of the test.
    std::error_code ec;
    EXPECT_EQ(fs::is_directory(c.path, ec), c.expected != FALSE);
  }
}

TEST_F(ShellFolders, SpecialFoldersFollowTheTable)
{
  struct Case
  {
    const char* name;
    int csidl;
    CString expected;
  };
  const Case cases[] = {
      {"desktop", CSIDL_DESKTOP, (m_home / "바탕화면").c_str()},
      {"desktop directory", CSIDL_DESKTOPDIRECTORY, (m_home / "바탕화면").c_str()},
      {"personal: documents", CSIDL_PERSONAL, (m_home / "문서").c_str()},
      {"application data: config home", CSIDL_APPDATA, (m_home / ".config").c_str()},
      {"local application data: data home", CSIDL_LOCAL_APPDATA, (m_home / ".local/share").c_str()},
      {"common application data: resource folder", CSIDL_COMMON_APPDATA, m_resource.c_str()},
      {"fonts: not known", 0x14, ""},
      {"program files: not known", 0x26, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Without the flag the path is returned even when nothing exists there, as for the desktop and
    // .local/share; an id outside the table gives an empty text.
    EXPECT_EQ(GetSpecialFolder(c.csidl, FALSE), c.expected);
  }
  EXPECT_FALSE(fs::exists(m_home / "바탕화면")) << "not created without the flag";
  EXPECT_EQ(GetSpecialFolder(CSIDL_DESKTOP, TRUE), (m_home / "바탕화면").c_str());
  EXPECT_TRUE(fs::is_directory(m_home / "바탕화면"));

  // The resource folder is never created, whatever the flag says.
  SetResourceFolder((m_dir.Path() / "not installed").c_str());
  EXPECT_EQ(GetSpecialFolder(CSIDL_COMMON_APPDATA, TRUE), (m_dir.Path() / "not installed").c_str());
  EXPECT_FALSE(fs::exists(m_dir.Path() / "not installed"));
  // A folder that cannot be made gives nothing.
  WriteAll(m_home / ".local", "a file where the data home would be");
  // .local is now a file, so .local/share cannot be made below it. The table above got the path
  // for the same id because it did not ask for creation.
  EXPECT_EQ(GetSpecialFolder(CSIDL_LOCAL_APPDATA, TRUE), "");
}

TEST_F(ShellFolders, StartUpStoresBothFoldersAndTheUpdateToolIsASetting)
{
  PrepareProgramFolders();
  EXPECT_EQ(GetShellSetting(FIXED_DIRECTORY), m_resource.c_str());
  EXPECT_EQ(GetShellSetting(WORK_DIRECTORY), (m_home / "문서").c_str());
  // This folder does not exist, yet the second start-up leaves it alone. GetWorkDirectory with
  // repair on would have replaced it, so start-up must not treat a stored work folder that way.
  WriteShellSetting(WORK_DIRECTORY, "/kept/as/stored");
  PrepareProgramFolders();
  EXPECT_EQ(GetShellSetting(WORK_DIRECTORY), "/kept/as/stored");

  EXPECT_EQ(GetUpdateToolDirectory(), "");
  WriteShellSetting(UPDATE_TOOL_DIRECTORY, "/opt/rasmo");
  EXPECT_EQ(GetUpdateToolDirectory(), "/opt/rasmo");
}

TEST_F(ShellFolders, DeleteWmfFilesTouchesOnlyTheCacheFolder)
{
  const fs::path cache = m_home / ".cache/ksar";
  EXPECT_EQ(DeleteWmfFiles(), 0) << "no cache folder yet";
  // The extension is matched without regard to case, so the first three names go. "wmf" stays
  // because it has no extension, and "keep.wmf.txt" because its last extension is another one.
  for (const char* name : {"a.wmf", "B.WMF", "c.Wmf", "keep.emf", "wmf", "keep.wmf.txt"})
    WriteAll(cache / name, "x");
  // The cleanup does not go down into subfolders, so this file must survive.
  WriteAll(cache / "sub/inner.wmf", "x");
  // The same files elsewhere stay: the program folder, the work folder and the resource folder.
  WriteAll(m_resource / "drawing.wmf", "x");
  WriteAll(m_home / "문서/figure.wmf", "x");
  // A link named like a picture is not followed to the file it names.
  WriteAll(m_home / "target.txt", "x");
  fs::create_symlink(m_home / "target.txt", cache / "link.wmf");

  // The count is a.wmf, B.WMF and c.Wmf; link.wmf is not part of it although its name matches.
  EXPECT_EQ(DeleteWmfFiles(), 3);
  for (const char* gone : {"a.wmf", "B.WMF", "c.Wmf"})
    EXPECT_FALSE(fs::exists(cache / gone)) << gone;
  for (const char* kept : {"keep.emf", "wmf", "keep.wmf.txt", "sub/inner.wmf"})
    EXPECT_TRUE(fs::exists(cache / kept)) << kept;
  EXPECT_TRUE(fs::exists(m_resource / "drawing.wmf"));
  EXPECT_TRUE(fs::exists(m_home / "문서/figure.wmf"));
  EXPECT_TRUE(fs::exists(m_home / "target.txt"));
}

} // namespace
