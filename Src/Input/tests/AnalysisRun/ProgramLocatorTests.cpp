// Which program a run starts: stored folder texts mapped through the profile to folders of this
// machine, names looked up in any letter case, and the engine shipped with the program as the
// fallback.
#include "AnalysisRun/AnalysisProgramLocator.h"

#include "TempDir.h"

#include "ProgramFolders.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

// Stages small program files in a temporary folder tree and checks which of them the locator picks
// for a stored text, or which folder its message names. Before each test the fixture places an
// executable engine under the resource folder; a test then adds or removes files, writes the
// profile keys and builds a locator from the two stored texts. The program number selects the
// text: 0 reads the first constructor argument, 1 the second. The resource folder and the profile
// live outside the fixture, so both are reset after each test.
void MakeFile(const fs::path& path, bool executable)
{
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "program\n";
  // The call replaces the whole mode, so a file made with false has no execute bit whatever the
  // stream gave it.
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// A resource folder with the bundled engine, user folders beside it, and the profile's mapping
// keys emptied again afterwards.
class ProgramLocatorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeFile(Bundled() / "sxr", true);
    SetResourceFolder((m_dir.Path() / "share").c_str());
  }
  void TearDown() override
  {
    SetResourceFolder(nullptr);
    MapProfile("", "");
  }
  // SetUp hands over only "share", so the expected paths hold only if the locator adds "davor"
  // itself.
  fs::path Bundled() const { return m_dir.Path() / "share" / "davor"; }
  fs::path User(const char* name) const { return m_dir.Path() / name; }
  // Both keys are written on each call, so a mapping left by the previous case cannot reach the
  // next one.
  static void MapProfile(const CString& davor, const CString& excav)
  {
    AfxGetApp()->WriteProfileString(CAnalysisProgramLocator::kProfileSection,
                                    CAnalysisProgramLocator::kProfileDavor, davor);
    AfxGetApp()->WriteProfileString(CAnalysisProgramLocator::kProfileSection,
                                    CAnalysisProgramLocator::kProfileExcav, excav);
  }

  TempDir m_dir;
};

TEST_F(ProgramLocatorTest, FindsTheProgramOfEveryStoredText)
{
  // Each folder holds a single program, so the path found tells which name matched; "nowhere" is
  // never created.
  MakeFile(User("upper") / "SXR.EXE", true);
  MakeFile(User("demo") / "sxdemo.exe", true);
  MakeFile(User("mapped") / "sxr", true);
  MakeFile(User("excav") / "ExcavW.exe", true);
  MakeFile(User("excavsxr") / "Sxr", true);
  // The name is right and only the execute bit is missing, so a lookup by name alone would wrongly
  // succeed here.
  MakeFile(User("plainfile") / "sxr", false);

  struct Case
  {
    const char* name;
    LONG nProgram;
    BOOL bConstruction;
    std::string strStored; // the root's text
    std::string strMapped; // the profile's value for the program
    bool bFound;
    fs::path program; // expected program (found) or folder named in the message
    // Both flags are compared only when a program is expected.
    bool bBundled, bForeign;
  };
  const std::string windows = "C:\\Program Files\\DAVOR Program";
  // The "demo" folder appears under both programs: program 0 takes sxdemo or fails with that
  // folder named, while program 1 ignores sxdemo and falls back to the bundled engine.
  const Case cases[] = {
      {"stored Windows folder and empty profile: the bundled engine", 0, FALSE, windows, "", true,
       Bundled() / "sxr", true, false},
      {"empty stored text: the bundled engine", 0, FALSE, "", "", true, Bundled() / "sxr", true, false},
      {"stored Windows folder mapped through the profile", 0, FALSE, windows, User("mapped").string(), true,
       User("mapped") / "sxr", false, false},
      {"folder of this machine with SXR.EXE only", 0, FALSE, User("upper").string(), "", true,
       User("upper") / "SXR.EXE", false, false},
      {"only sxdemo: the excavation-stage run takes it", 0, FALSE, User("demo").string(), "", true,
       User("demo") / "sxdemo.exe", false, false},
      {"only sxdemo: the construction-stage run has no fallback", 0, TRUE, User("demo").string(), "", false,
       User("demo"), false, false},
      {"missing folder of this machine is named", 0, FALSE, User("nowhere").string(), "", false,
       User("nowhere"), false, false},
      {"a file without execute permission is no program", 0, FALSE, User("plainfile").string(), "", false,
       User("plainfile"), false, false},
      {"EXCAV defaults: the bundled engine", 1, FALSE, "C:\\ExcavW", "", true, Bundled() / "sxr", true,
       false},
      {"EXCAV folder with ExcavW: the foreign program", 1, FALSE, User("excav").string(), "", true,
       User("excav") / "ExcavW.exe", false, true},
      {"EXCAV folder with an engine of its own", 1, FALSE, User("excavsxr").string(), "", true,
       User("excavsxr") / "Sxr", false, false},
      {"EXCAV folder without a program falls back to the bundled engine", 1, FALSE, User("demo").string(), "",
       true, Bundled() / "sxr", true, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    MapProfile(c.nProgram == 0 ? CString(c.strMapped) : CString(),
               c.nProgram == 1 ? CString(c.strMapped) : CString());
    const CString stored(c.strStored);
    const CAnalysisProgramLocator locator(c.nProgram == 0 ? stored : CString(),
                                          c.nProgram == 1 ? stored : CString());
    CAnalysisProgram program;
    CString message;
    // A mismatch ends the whole test, because the checks below depend on whether a program was
    // found.
    ASSERT_EQ(locator.Locate(c.nProgram, c.bConstruction, program, message), c.bFound ? TRUE : FALSE)
        << message.str();
    if (c.bFound)
    {
      EXPECT_EQ(program.strProgram.str(), c.program.string());
      EXPECT_EQ(program.bBundled, c.bBundled ? TRUE : FALSE);
      EXPECT_EQ(program.bForeignExcav, c.bForeign ? TRUE : FALSE);
      EXPECT_TRUE(message.IsEmpty());
    }
    else
    {
      // This comparison settles which folder is named, and the literal below pins the wording. The
      // cases expected to fail all use program 0, so the DAVOR text fits them.
      EXPECT_EQ(message, CAnalysisProgramLocator::GetPathMessage(c.nProgram, c.program.string().c_str()));
      EXPECT_NE(message.Find("DAVOR 경로가 이상합니다.\n단면도설정 해석옵션창에서 확인하세요\n("), -1);
    }
  }
}

TEST_F(ProgramLocatorTest, MissingBundledEngineIsReported)
{
  fs::remove(Bundled() / "sxr");
  const CAnalysisProgramLocator locator("C:\\Program Files\\DAVOR Program", "C:\\ExcavW");
  CAnalysisProgram program;
  CString message;
  EXPECT_FALSE(locator.Locate(1, FALSE, program, message));
  // The message names the bundled folder, where the search ended, and not the stored C:\ExcavW.
  EXPECT_EQ(message, CAnalysisProgramLocator::GetPathMessage(1, Bundled().string().c_str()));
  EXPECT_NE(message.Find("EXCAV 경로가 이상합니다."), -1);
}

} // namespace
