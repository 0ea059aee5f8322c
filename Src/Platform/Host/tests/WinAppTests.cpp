// Tests of the application object: which one AfxGetApp returns, and where SetRegistryKey keeps the profile.
#include "WinApp.h"

#include "TestFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ksar::test::ScopedEnv;

// The tests create CWinApp objects, redirect XDG_CONFIG_HOME or HOME to temporary folders, and
// check which application AfxGetApp returns and which file, if any, holds the profile. A profile
// starts in memory and gets its file from SetRegistryKey or SetProfilePath. Where persistence
// matters, a second application or a CProfileStore on the same path reads the values back.
TEST(WinApp, AfxGetAppReturnsTheLatestLiveApplicationOrADefaultOne)
{
  CWinApp* const fallback = AfxGetApp();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(AfxGetApp(), fallback);
  EXPECT_TRUE(fallback->GetProfilePath().IsEmpty());
  {
    CWinApp outer("Ksar");
    EXPECT_EQ(AfxGetApp(), &outer);
    EXPECT_EQ(CString(AfxGetApp()->m_pszAppName), "Ksar");
    {
      CWinApp inner("Other");
      EXPECT_EQ(AfxGetApp(), &inner);
    }
    EXPECT_EQ(AfxGetApp(), &outer);
  }
  // Once both applications are destroyed, the same default object answers again, not a new one.
  EXPECT_EQ(AfxGetApp(), fallback);
}

TEST(WinApp, DefaultNameIsTheExecutableName)
{
  CWinApp app;
  // This is the name of the test executable, so renaming that target means changing the text here.
  EXPECT_EQ(CString(app.m_pszAppName), "PlatformHostTests");
}

TEST(WinApp, ProfileStaysInMemoryUntilGivenAFile)
{
  ksar::test::TempDir config;
  // With the config home redirected to an empty folder, a file written there by mistake would show
  // up in the is_empty check below.
  ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().c_str());
  CWinApp app("Ksar");
  ASSERT_TRUE(app.WriteProfileString("Afx Directory", "Fixed Directory", "C:\\Ksar"));
  EXPECT_EQ(app.GetProfileString("Afx Directory", "Fixed Directory"), "C:\\Ksar");
  EXPECT_TRUE(app.GetProfilePath().IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(config.Path()));
}

TEST(WinApp, RegistryKeyNamesTheFolderInTheConfigHome)
{
  struct Case
  {
    const char* name;
    const char* key;
    const char* expectedFile; // below the config home; nullptr: kept in memory
  };
  // clang-format off
  const Case cases[] = {
    {"company name",                  "Kyungsan",          "Kyungsan/ksar.ini"},
    {"nested key",                    "Kyungsan\\Ksar",    "Kyungsan/Ksar/ksar.ini"},
    {"dot-dot cannot leave the home", "..\\..\\evil",      "evil/ksar.ini"},
    {"only separators",               "\\/",               nullptr},
    {"empty key",                     "",                  nullptr},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ksar::test::TempDir config;
    ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().c_str());
    {
      CWinApp app("KSAR");
      // Backslashes in the key separate folders and the file takes the application name in lower
      // case: "Kyungsan\\Ksar" with "KSAR" gives Kyungsan/Ksar/ksar.ini.
      app.SetRegistryKey(c.key);
      // The member keeps the key exactly as given, even where the path drops parts of it such as
      // "..".
      EXPECT_EQ(CString(app.m_pszRegistryKey), c.key);
      ASSERT_TRUE(app.WriteProfileInt("Settings", "LastShowStatus", 2));
      if (!c.expectedFile)
      {
        EXPECT_TRUE(app.GetProfilePath().IsEmpty());
        EXPECT_TRUE(std::filesystem::is_empty(config.Path()));
        // Nothing was written to disk, so there is nothing for a later run to read; leaving the
        // block also destroys app.
        continue;
      }
      EXPECT_EQ(app.GetProfilePath(), CString((config.Path() / c.expectedFile).string()));
    }
    // A later run with the same key reads what the first one wrote.
    CWinApp next("KSAR");
    next.SetRegistryKey(c.key);
    // The fallback 0 differs from the stored 2, so a lost value cannot pass.
    EXPECT_EQ(static_cast<int>(next.GetProfileInt("Settings", "LastShowStatus", 0)), 2);
  }
}

TEST(WinApp, ConfigHomeFallsBackToDotConfigInHome)
{
  ksar::test::TempDir home;
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  ScopedEnv homeEnv("HOME", home.Path().c_str());
  CWinApp app("Ksar");
  app.SetRegistryKey("Kyungsan");
  ASSERT_TRUE(app.WriteProfileString("Program Option", "CheckVersion", "1"));
  EXPECT_TRUE(std::filesystem::is_regular_file(home.Path() / ".config/Kyungsan/ksar.ini"));
}

TEST(WinApp, TheDisplayNameIsTheCaptionAndTheProfileKeepsItsFile)
{
  ksar::test::TempDir config;
  ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().c_str());
  CWinApp app("Ksar");
  app.SetDisplayName("");
  EXPECT_STREQ(app.m_pszAppName, "Ksar") << "an empty name is ignored";
  app.SetDisplayName("Norvik");
  EXPECT_STREQ(app.m_pszAppName, "Norvik");
  // The key is set after the renaming on purpose: a file named after the caption would be
  // norvik.ini, while the expected ksar.ini comes from the constructor's name.
  app.SetRegistryKey("Quorin");
  EXPECT_EQ(app.GetProfilePath(), CString((config.Path() / "Quorin/ksar.ini").string()));
}

TEST(WinApp, ExplicitProfilePathAndDeletion)
{
  ksar::test::TempDir dir;
  const std::string path = dir.File("profile.ini");
  {
    CWinApp app("Ksar");
    app.SetProfilePath(path.c_str());
    ASSERT_TRUE(app.WriteProfileString("OPTION", "DAVOR_DIR", "D:\\DAVOR"));
    ASSERT_TRUE(app.WriteProfileString("OPTION", "EXCAV_DIR", "D:\\EXCAV"));
    // A null value deletes this one entry; EXCAV_DIR in the same section must survive.
    ASSERT_TRUE(app.WriteProfileString("OPTION", "DAVOR_DIR", nullptr));
  }
  CWinApp app("Ksar");
  app.SetProfilePath(path.c_str());
  EXPECT_EQ(app.GetProfileString("OPTION", "DAVOR_DIR", "none"), "none");
  EXPECT_EQ(app.GetProfileString("OPTION", "EXCAV_DIR"), "D:\\EXCAV");
  // A null entry name deletes the whole section. The new store below reads the file while app is
  // still alive, so the deletion must have reached the disk by then.
  ASSERT_TRUE(app.WriteProfileString("OPTION", nullptr, nullptr));
  EXPECT_EQ(CProfileStore(CString(path)).GetString("OPTION", "EXCAV_DIR", "none"), "none");
}

} // namespace
