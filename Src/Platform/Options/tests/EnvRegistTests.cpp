// The numbered program settings over a Host profile: defaults, save and reload, unknown numbers.
#include "EnvRegist.h"

#include "Profile.h"
#include "ProgramFolders.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// The settings sit on a profile without saved values, so what comes back is a built-in default or
// the fallback passed in.
TEST(EnvRegist, DefaultsOfTheNumberedSettings)
{
  CProfileStore profile;
  const CEnvRegist settings(&profile);
  struct Case
  {
    const char* name;
    int n;
    int expected;
  };
  const Case cases[] = {{"set up never", 0, 0},     {"display flag", 1, 1},  {"crosshair", 3, 0},
                        {"tooltips", 4, 1},         {"status messages", 6, 1}, {"autosave", 15, 0},
                        {"unknown gives the default passed", 9, 42}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The factor passes 42 for number 9 and 0 for the others. The expected 1 of numbers 1, 4 and 6
    // therefore cannot come from the argument.
    EXPECT_EQ(settings.LoadEnvInt(c.n, 42 * (c.n == 9)), c.expected);
  }
  // Number 2 has its own default 1.0, which wins over the 0.0 passed; number 7 returns the 2.5
  // passed.
  EXPECT_EQ(settings.LoadEnvDouble(2, 0.0), 1.0);
  EXPECT_EQ(settings.LoadEnvDouble(7, 2.5), 2.5);
  EXPECT_EQ(settings.LoadEnvText(0), GetResourceFolder());
  EXPECT_EQ(settings.LoadEnvText(2), "");
}

TEST(EnvRegist, SavedValuesReloadFromTheFile)
{
  ksar::test::TempDir dir;
  const CString path = dir.File("ksar.ini").c_str();
  {
    // The inner scope destroys this store before a second one opens the same path, so the later
    // reads depend on the file.
    CProfileStore profile(path);
    CEnvRegist settings(&profile);
    EXPECT_TRUE(settings.SaveEnvInt(0, 1));
    EXPECT_TRUE(settings.SaveEnvInt(15, 10));
    EXPECT_TRUE(settings.SaveEnvDouble(2, 0.1));
    EXPECT_TRUE(settings.SaveEnvText(2, "/home/user/글꼴"));
    EXPECT_FALSE(settings.SaveEnvDouble(3, std::numeric_limits<double>::infinity()));
  }
  CProfileStore profile(path);
  const CEnvRegist settings(&profile);
  EXPECT_EQ(settings.LoadEnvInt(0, 0), 1);
  EXPECT_EQ(settings.LoadEnvInt(15, 0), 10);
  EXPECT_EQ(settings.LoadEnvDouble(2), 0.1);
  EXPECT_EQ(settings.LoadEnvText(2), "/home/user/글꼴");
  // Number 4 was not saved and still gives its built-in 1 rather than the 0 passed.
  EXPECT_EQ(settings.LoadEnvInt(4, 0), 1);
}

TEST(EnvRegist, ATextThatIsNoNumberKeepsTheDoubleDefault)
{
  CProfileStore profile;
  // Writing the key directly gets a text into the profile that SaveEnvDouble, which takes a
  // double, would not produce.
  profile.WriteString("Settings", "EnvDouble2", "abc");
  EXPECT_EQ(CEnvRegist(&profile).LoadEnvDouble(2), 1.0);
}

} // namespace
