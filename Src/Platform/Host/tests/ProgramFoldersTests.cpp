// Tests of the program folders: lookups of stored Windows-style names, per-user copies of
// resource files, the executable's folder and the creation of folder trees.
#include "ProgramFolders.h"

#include "TestFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ksar::test::ReadAll;
using ksar::test::ScopedEnv;
using ksar::test::WriteAll;

// A resource folder and a user folder in a temp folder, set for the test and reset afterwards.
class ProgramFolders : public testing::Test
{
protected:
  // The resource folder is created on disk, but the user folder is only named. It is missing when
  // a test starts, so UserDataCopy has to create it, and a refused call can be shown to have left
  // it missing.
  void SetUp() override
  {
    m_resource = m_dir.Path() / "share/ksar";
    m_user = m_dir.Path() / "user/ksar";
    fs::create_directories(m_resource);
    SetResourceFolder(m_resource.c_str());
    SetUserDataFolder(m_user.c_str());
  }
  void TearDown() override
  {
    // Both overrides outlive the fixture, so they are dropped here. Otherwise a later test would
    // look in this test's temp folder.
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }

  ksar::test::TempDir m_dir;
  fs::path m_resource;
  fs::path m_user;
};

TEST_F(ProgramFolders, FindsStoredNamesUserFolderFirstIgnoringCase)
{
  // Only m_resource exists at this point, so WriteAll has to create the parent folders such as
  // Data and Fonts itself.
  WriteAll(m_resource / "Data/TempDBData.qndb", "db");
  WriteAll(m_resource / "Fonts/romans.shx", "font");
  WriteAll(m_resource / "Pic/Single.jpg", "shipped");
  // Folder and file both differ in case from the shipped Pic/Single.jpg. Looking up
  // "Pic\Single.jpg" must still return this one: the user folder is searched ignoring case before
  // an exact match in the resource folder counts.
  WriteAll(m_user / "pic/SINGLE.JPG", "user's");
  WriteAll(m_resource / "Layout/Sheet.dxf", "sheet");

  // The dot-dot rows spell paths that would reach an existing file if they were followed:
  // "..\ksar\Data\TempDBData.qndb" leads from share/ksar back into itself. An empty result
  // therefore means the name was refused, not that nothing was there.
  struct Case
  {
    const char* name;
    const char* stored;
    // Holds the spelling on disk, not the one asked for: "DATA\tempdbdata.QNDB" must come back as
    // Data/TempDBData.qndb, because a path in the wrong case cannot be opened on a case-sensitive
    // file system.
    const char* expected; // relative to the temp folder; "" = not found
  };
  // clang-format off
  const Case cases[] = {
    {"exact spelling, backslashes",   "Data\\TempDBData.qndb",        "share/ksar/Data/TempDBData.qndb"},
    {"other case in every component", "DATA\\tempdbdata.QNDB",        "share/ksar/Data/TempDBData.qndb"},
    {"forward slashes",               "Fonts/Romans.shx",             "share/ksar/Fonts/romans.shx"},
    {"user copy wins",                "Pic\\Single.jpg",              "user/ksar/pic/SINGLE.JPG"},
    {"dot and doubled separators",    ".\\Layout\\\\Sheet.dxf",       "share/ksar/Layout/Sheet.dxf"},
    {"a folder is found too",         "layout",                       "share/ksar/Layout"},
    {"missing file",                  "Data\\Missing.qndb",           ""},
    {"file used as a folder",         "Data\\TempDBData.qndb\\x",     ""},
    {"dot-dot at the start",          "..\\ksar\\Data\\TempDBData.qndb", ""},
    {"dot-dot in the middle",         "Data\\..\\Data\\TempDBData.qndb", ""},
    {"absolute slash",                "/etc/passwd",                  ""},
    {"absolute backslash",            "\\Data\\TempDBData.qndb",      ""},
    {"drive letter",                  "C:\\Data\\TempDBData.qndb",    ""},
    {"empty name",                    "",                             ""},
    {"only separators",               "\\\\",                         ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CString found = FindProgramFile(c.stored);
    if (*c.expected)
      EXPECT_EQ(found, CString((m_dir.Path() / c.expected).string()));
    else
      EXPECT_TRUE(found.IsEmpty()) << found.GetString();
  }
  EXPECT_TRUE(FindProgramFile(nullptr).IsEmpty());
}

TEST_F(ProgramFolders, ExactSpellingWinsOverOtherCaseVariants)
{
  // The three names differ only in case, so the test needs a case-sensitive temp folder; elsewhere
  // the later writes would replace the first file.
  WriteAll(m_resource / "ROMANS.SHX", "upper");
  WriteAll(m_resource / "Romans.shx", "mixed");
  WriteAll(m_resource / "romans.SHX", "other");
  // The lookup below has no exact match. Upper-case letters have lower byte values than lower-case
  // ones, so the order is ROMANS.SHX, Romans.shx, romans.SHX, and the first is taken whatever
  // order the folder is read in.
  EXPECT_EQ(FindProgramFile("Romans.shx"), CString((m_resource / "Romans.shx").string()));
  // Without an exact match the choice is the same on every run: the first in byte order.
  EXPECT_EQ(FindProgramFile("romans.shx"), CString((m_resource / "ROMANS.SHX").string()));
}

TEST_F(ProgramFolders, NamesOfMaxPathBytesAreRefused)
{
  // A name of 259 bytes is the longest that is looked up.
  const std::string folder(50, 'd');
  std::string name;
  // Each round adds 51 bytes, giving 51, 102, 153 and 204; a fifth would make 255 and is not run.
  // The file names then get 55 and 56 letters. Splitting the name into folders keeps each part
  // below the usual 255-byte limit for one file name, so the files can really be created.
  while (name.size() + folder.size() + 1 < 250)
    name += folder + "/";
  const std::string accepted = name + std::string(259 - name.size(), 'f');
  const std::string refused = name + std::string(260 - name.size(), 'f');
  ASSERT_EQ(accepted.size(), 259u);
  WriteAll(m_resource / accepted, "x");
  // The refused file exists as well, so the empty results below come from the length check and not
  // from a missing file. The limit counts the stored name alone, since the accepted name with
  // m_resource in front is already longer than 259 bytes.
  WriteAll(m_resource / refused, "x");
  EXPECT_EQ(FindProgramFile(accepted.c_str()), CString((m_resource / accepted).string()));
  EXPECT_TRUE(FindProgramFile(refused.c_str()).IsEmpty());
  EXPECT_TRUE(UserDataCopy(refused.c_str()).IsEmpty());
}

TEST_F(ProgramFolders, UserDataCopyCopiesOnFirstUseOnly)
{
  WriteAll(m_resource / "Data/TempDBData.qndb", "shipped database");
  // The shipped file is made read-only so that a copy which took over its permission bits would
  // fail the S_IWUSR check below.
  fs::permissions(m_resource / "Data/TempDBData.qndb", fs::perms::owner_read | fs::perms::group_read);

  const CString copy = UserDataCopy("data\\tempdbdata.qndb");
  // The name was asked for in lower case, yet the copy takes the spelling of the shipped file.
  // This is an ASSERT because the following lines open the returned path.
  ASSERT_EQ(copy, CString((m_user / "Data/TempDBData.qndb").string()));
  EXPECT_EQ(ReadAll(copy.str()), "shipped database");
  struct stat info{};
  ASSERT_EQ(::stat(copy.GetString(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IWUSR) << "the copy must be writable";
  // Once the copy exists, a plain lookup returns it instead of the shipped file, so readers and
  // writers of the database work on the same file.
  EXPECT_EQ(FindProgramFile("Data\\TempDBData.qndb"), copy);

  // The copy is the user's from now on: it is neither copied again nor does it change the resource.
  WriteAll(copy.str(), "edited");
  EXPECT_EQ(UserDataCopy("Data\\TempDBData.qndb"), copy);
  EXPECT_EQ(ReadAll(copy.str()), "edited");
  EXPECT_EQ(ReadAll(m_resource / "Data/TempDBData.qndb"), "shipped database");
  EXPECT_EQ(fs::directory_iterator(m_user / "Data")->path().filename(), "TempDBData.qndb");
}

TEST_F(ProgramFolders, UserDataCopyReusesUserFoldersThatDifferInCase)
{
  WriteAll(m_resource / "Data/Sub/Table.txt", "t");
  // The user's folders already exist in another spelling. Parts that exist keep the user's case
  // and only the new part takes the shipped one, which gives data/SUB/Table.txt.
  fs::create_directories(m_user / "data/SUB");
  const CString copy = UserDataCopy("Data\\Sub\\Table.txt");
  EXPECT_EQ(copy, CString((m_user / "data/SUB/Table.txt").string()));
  // A second folder "Data" next to "data" would split the user's files between two folders.
  EXPECT_FALSE(fs::exists(m_user / "Data"));
}

TEST_F(ProgramFolders, UserDataCopyRefusesWhatIsNotAShippedFile)
{
  // FindProgramFile accepts a folder, as the "layout" row above shows, but UserDataCopy must
  // return an empty path for one.
  fs::create_directories(m_resource / "Folder");
  EXPECT_TRUE(UserDataCopy("Missing.qndb").IsEmpty());
  EXPECT_TRUE(UserDataCopy("Folder").IsEmpty());
  EXPECT_TRUE(UserDataCopy("..\\share\\ksar\\x").IsEmpty());
  EXPECT_TRUE(UserDataCopy(nullptr).IsEmpty());
  // SetUp did not create the user folder, so this shows that none of the refused calls made
  // folders before giving up.
  EXPECT_FALSE(fs::exists(m_user));
}

TEST(ProgramFolderDefaults, ComeFromTheEnvironmentAndTheExecutable)
{
  ksar::test::TempDir dir;
  // This test does not use the fixture, so it clears both overrides itself; the getters then work
  // out their defaults.
  SetResourceFolder(nullptr);
  SetUserDataFolder(nullptr);
  {
    // KSAR_RESOURCE_DIR names the resource folder itself and is returned unchanged, whereas
    // XDG_DATA_HOME below is a shared base that gets "ksar" appended.
    ScopedEnv resource("KSAR_RESOURCE_DIR", dir.Path().c_str());
    EXPECT_EQ(GetResourceFolder(), CString(dir.Path().string()));
  }
  {
    ScopedEnv resource("KSAR_RESOURCE_DIR", nullptr);
    const fs::path exe = GetModuleDirectory(TRUE).str();
    // The first parent_path drops the file name and the second the folder holding it:
    // /opt/k/bin/prog gives /opt/k/share/ksar.
    EXPECT_EQ(GetResourceFolder(), CString((exe.parent_path().parent_path() / "share/ksar").string()));
  }
  {
    ScopedEnv data("XDG_DATA_HOME", dir.Path().c_str());
    EXPECT_EQ(GetUserDataFolder(), CString((dir.Path() / "ksar").string()));
  }
  {
    // The XDG rules accept absolute paths only, so a relative value counts as unset and the folder
    // falls back to .local/share below HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", dir.Path().c_str());
    EXPECT_EQ(GetUserDataFolder(), CString((dir.Path() / ".local/share/ksar").string()));
    // The configuration home is returned without a "ksar" part, unlike the data and cache folders.
    EXPECT_EQ(GetUserConfigHome(), CString((dir.Path() / ".config").string()));
  }
}

TEST(UserFolders, CacheDocumentsAndDesktopFollowTheXdgSettings)
{
  ksar::test::TempDir dir;
  const fs::path home = dir.Path() / "home";
  ScopedEnv homeEnv("HOME", home.c_str());
  // With this variable cleared, user-dirs.dirs is looked up in .config below the temporary home,
  // so the real user's settings cannot affect the result.
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  ScopedEnv cache("XDG_CACHE_HOME", nullptr);
  const fs::path dirs = home / ".config/user-dirs.dirs";
  EXPECT_EQ(GetUserCacheFolder(), CString((home / ".cache/ksar").string()));
  {
    ScopedEnv own("XDG_CACHE_HOME", (dir.Path() / "cache").c_str());
    EXPECT_EQ(GetUserCacheFolder(), CString((dir.Path() / "cache/ksar").string()));
  }

  struct Case
  {
    const char* name;
    const char* file; // nullptr: no user-dirs.dirs
    // Without a usable entry the documents folder is the home itself, while the desktop falls back
    // to "Desktop" below the home. The two are read independently: a row that sets only the
    // documents folder still expects the default desktop.
    std::string documents;
    std::string desktop;
  };
  const std::string h = home.string();
  const Case cases[] = {
      {"no file: the home and its Desktop", nullptr, h, h + "/Desktop"},
      {"below $HOME", "XDG_DOCUMENTS_DIR=\"$HOME/문서\"\nXDG_DESKTOP_DIR=\"$HOME/바탕 화면\"\n", h + "/문서",
       h + "/바탕 화면"},
      {"absolute, trailing slash", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs", h + "/Desktop"},
      {"comments, blanks and the later line",
       "# XDG_DOCUMENTS_DIR=\"/commented\"\n  XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n",
       h + "/b", h + "/Desktop"},
      {"relative or unquoted values ignored", "XDG_DOCUMENTS_DIR=\"docs\"\nXDG_DESKTOP_DIR=$HOME/Desk\n", h,
       h + "/Desktop"},
      {"another variable's prefix", "XDG_DOCUMENTS_DIRS=\"/wrong\"\n$HOMEX\n", h, h + "/Desktop"},
      {"$HOME alone", "XDG_DOCUMENTS_DIR=\"$HOME\"\nXDG_DESKTOP_DIR=\"$HOMEWORK\"\n", h, h + "/Desktop"},
      {"binary junk", "\x01\xff\xfe=\"\n\0XDG_DOCUMENTS_DIR", h, h + "/Desktop"},
  };
  // The value must be quoted and either absolute or $HOME as a whole path part. "$HOMEWORK" merely
  // starts with the same letters, so it is ignored and the default desktop is expected.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Removes the file of the previous row, so that a row without a file really runs without one.
    // Removing a missing file is not an error.
    fs::remove(dirs);
    if (c.file)
      WriteAll(dirs, c.file);
    EXPECT_EQ(GetUserDocumentsFolder(), CString(c.documents));
    EXPECT_EQ(GetUserDesktopFolder(), CString(c.desktop));
  }
  EXPECT_FALSE(fs::exists(home / "문서")) << "nothing is created";
}

TEST(ModuleDirectory, IsTheExecutableAndItsFolder)
{
  const CString exe = GetModuleDirectory(TRUE);
  const CString folder = GetModuleDirectory(FALSE);
  // The name is that of the test program, so renaming its build target means changing it here and
  // in the last check.
  EXPECT_EQ(fs::path(exe.str()).filename(), "PlatformHostTests");
  // equivalent compares the files themselves rather than the spelling of their paths;
  // /proc/self/exe is the kernel's link to the running program.
  EXPECT_TRUE(fs::equivalent(exe.str(), "/proc/self/exe"));
  ASSERT_FALSE(folder.IsEmpty());
  // The folder ends with a slash, so callers can append a file name directly, as the next check
  // does.
  EXPECT_EQ(folder.Right(1), "/");
  EXPECT_EQ(folder + "PlatformHostTests", exe);
}

// Changes the working folder for one test.
class ScopedWorkingFolder
{
public:
  // m_old is initialised before the body runs, so it holds the folder that was current before the
  // change.
  explicit ScopedWorkingFolder(const fs::path& folder) : m_old(fs::current_path()) { fs::current_path(folder); }
  ~ScopedWorkingFolder() { fs::current_path(m_old); }

private:
  fs::path m_old;
};

TEST(CreateDirectoryTree, CreatesEveryPrefixEndingAtASeparator)
{
  // The rows share one temp folder and run in order: "existing tree" relies on a/b left by the
  // first row. A new row should use names of its own.
  struct Case
  {
    const char* name;
    const char* path; // relative to the temp folder, which is the working folder
    BOOL expected;
    std::vector<const char*> folders; // must exist as folders afterwards
    std::vector<const char*> absent;  // must not exist afterwards
  };
  // clang-format off
  const Case cases[] = {
    {"three levels with a trailing slash", "a/b/c/",              TRUE,  {"a", "a/b", "a/b/c"}, {}},
    {"last part is a file name",           "x/y/file.txt",        TRUE,  {"x", "x/y"}, {"x/y/file.txt"}},
    {"backslashes separate",               "w\\v\\u\\",           TRUE,  {"w", "w/v", "w/v/u"}, {"w\\v\\u\\"}},
    {"mixed and doubled separators",       "m\\\\n//o/",          TRUE,  {"m", "m/n", "m/n/o"}, {}},
    {"shortest accepted path",             "abc/",                TRUE,  {"abc"}, {}},
    {"shorter than four",                  "ab/",                 FALSE, {}, {"ab"}},
    {"no separator creates nothing",       "plainname",           TRUE,  {}, {"plainname"}},
    {"existing tree",                      "a/b/",                TRUE,  {"a/b"}, {}},
    {"prefix is a regular file",           "file.txt/sub/",       FALSE, {}, {"file.txt/sub"}},
  };
  // clang-format on
  ksar::test::TempDir dir;
  // Gives the "prefix is a regular file" row a file in the place where a folder would be needed.
  WriteAll(dir.Path() / "file.txt", "x");
  // Declared after dir, so it is destroyed first and the working folder is restored before the
  // TempDir object goes.
  ScopedWorkingFolder cwd(dir.Path());
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CreateDirectoryTree(c.path), c.expected);
    for (const char* folder : c.folders)
      EXPECT_TRUE(fs::is_directory(dir.Path() / folder)) << folder;
    for (const char* path : c.absent)
      EXPECT_FALSE(fs::exists(dir.Path() / path)) << path;
  }
  EXPECT_EQ(CreateDirectoryTree(nullptr), FALSE);
}

TEST(CreateDirectoryTree, AbsolutePathsAndTheLengthLimit)
{
  ksar::test::TempDir dir;
  const std::string base = dir.Path().string();
  EXPECT_EQ(CreateDirectoryTree((base + "/Work/Project/").c_str()), TRUE);
  EXPECT_TRUE(fs::is_directory(dir.Path() / "Work/Project"));

  std::string tooLong = base + "/long/";
  // Pads the path to exactly MAX_PATH bytes, the first length that is refused. The subtraction is
  // unsigned, so the temp folder's path must be short enough to leave room for the padding.
  tooLong += std::string(static_cast<std::size_t>(MAX_PATH) - tooLong.size(), 'z');
  ASSERT_EQ(tooLong.size(), static_cast<std::size_t>(MAX_PATH));
  EXPECT_EQ(CreateDirectoryTree(tooLong.c_str()), FALSE);
  // "long/" ends at a separator and would be created if the folders were made first, so the length
  // has to be checked before the first one.
  EXPECT_FALSE(fs::exists(dir.Path() / "long"));
}

} // namespace
