// The install rules: an install of the build into a temporary prefix holds the program, its
// libraries (found through the run path), the resources and the desktop files, and the desktop's
// own tools accept the entry and the MIME types.
#include "ChildProcess.h"

#include "ProgramOnPath.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using ksar::test::FindProgramOnPath;
using ksar::test::ReadAll;

// Installs the finished build once into a temporary prefix and then checks that tree from several
// sides: files and modes, library lookup, desktop entry, MIME database and XML syntax. The suite's
// set-up runs the install and keeps its result in static members, which the tests share. External
// tools go through one runner that hands back exit code and logged output, so a failing check can
// print what the tool said. A test whose tool is not on the path is skipped, not failed.
struct CRun
{
  // Stays -1 when the program could not be started, so a caller that expects 0 fails and prints
  // the start error held in the output.
  int nExitCode = -1;
  std::string strOutput;
};

// Runs a program to its end (at most two minutes) and gives its exit code and output.
CRun RunProgram(std::vector<CString> args, const fs::path& log)
{
  CChildProcess child;
  CChildProcessStart start;
  start.arrArgs = std::move(args);
  start.strLogPath = log.string();
  CRun run;
  if (!child.Start(start))
  {
    run.strOutput = child.GetStartError().str();
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // Polls every 20 ms and ends on exit or at the deadline. Both ways lead through Terminate()
  // before the exit code and the log are read, so a hung tool cannot block the suite.
  while (child.IsRunning() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  child.Terminate();
  run.nExitCode = child.GetExitCode();
  run.strOutput = ReadAll(log);
  return run;
}

// The lines of the group [name] of a desktop entry.
std::vector<std::string> GroupLines(const std::string& entry, const std::string& name)
{
  std::vector<std::string> lines;
  std::istringstream in(entry);
  std::string line;
  bool inside = false;
  while (std::getline(in, line))
  {
    // Any header line switches the flag, so the next group ends the wanted one: for "Desktop
    // Entry", the line "[Desktop Action Print]" sets it to false. Headers themselves are never
    // collected.
    if (!line.empty() && line[0] == '[')
      inside = line == "[" + name + "]";
    else if (inside && !line.empty())
      lines.push_back(line);
  }
  return lines;
}

// Compares whole lines, so "Exec=Ksar /P %f" does not count as "Exec=Ksar %f".
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DesktopInstall : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // Must come before the install, because Prefix() and the log path both dereference s_pDir.
    s_pDir = new ksar::test::TempDir();
    s_install =
        RunProgram({KSAR_CMAKE_COMMAND, "--install", KSAR_BUILD_DIR, "--prefix", CString(Prefix().string())},
                   s_pDir->Path() / "install.log");
  }
  static void TearDownTestSuite()
  {
    delete s_pDir;
    s_pDir = nullptr;
  }
  // A fatal failure here keeps the test body from running, so after a failed install every test
  // reports the install's output instead of misleading missing files.
  void SetUp() override { ASSERT_EQ(s_install.nExitCode, 0) << s_install.strOutput; }

  // The prefix is a subfolder, which keeps the logs beside the installed tree and out of it.
  static fs::path Prefix() { return s_pDir->Path() / "prefix"; }
  static fs::path Log(const char* name) { return s_pDir->Path() / name; }

  // Static because GoogleTest builds a new fixture object for each test, while the install is done
  // once.
  static ksar::test::TempDir* s_pDir;
  static CRun s_install;
};

ksar::test::TempDir* DesktopInstall::s_pDir = nullptr;
CRun DesktopInstall::s_install;

TEST_F(DesktopInstall, ProgramLibrariesAndResourcesAreInTheirFolders)
{
  struct Case
  {
    const char* name;
    const char* path;
    // Checked both ways: a program without the owner's execute bit fails, and so does a library or
    // data file that has it.
    bool executable;
  };
  const Case cases[] = {
      {"the program", "bin/Ksar", true},
      {"the headless road tool beside it", "bin/KsarWriteOutputs", true},
      {"a library of the program", "lib/libPlatformHost.so", false},
      {"the toolkit layer", "lib/libPlatformGui.so", false},
      {"the section database", "share/ksar/TempDBData.qndb", false},
      {"the analysis engine", "share/ksar/davor/sxr", true},
      {"the engine's configuration", "share/ksar/davor/davor.cfg", false},
      {"the desktop entry", "share/applications/ksar.desktop", false},
      {"the MIME types", "share/mime/packages/ksar.xml", false},
      {"the program's icon", "share/icons/hicolor/scalable/apps/ksar.svg", false},
      {"the project file's icon", "share/icons/hicolor/scalable/mimetypes/application-x-ksar-project.svg",
       false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const fs::path path = Prefix() / c.path;
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ((info.st_mode & S_IXUSR) != 0, c.executable);
  }

  // Every library the installed program, its tool and the engine need resolves, the project's ones
  // inside the prefix.
  const std::string ldd = FindProgramOnPath("ldd");
  // Skipping only at this point keeps the file checks above in force on a machine without ldd.
  if (ldd.empty())
    GTEST_SKIP() << "ldd is not installed";
  for (const char* program : {"bin/Ksar", "bin/KsarWriteOutputs", "share/ksar/davor/sxr"})
  {
    SCOPED_TRACE(program);
    const CRun run = RunProgram({CString(ldd), CString((Prefix() / program).string())}, Log("ldd.log"));
    EXPECT_EQ(run.nExitCode, 0) << run.strOutput;
    // ldd can exit with 0 although a library is missing, so its text is searched as well.
    EXPECT_EQ(run.strOutput.find("not found"), std::string::npos) << run.strOutput;
    const std::string marker = "libPlatformCore.so => ";
    const std::size_t at = run.strOutput.find(marker);
    // Fatal, since the substring arithmetic below needs a valid position. It also demands that all
    // three programs, the engine included, load this library.
    ASSERT_NE(at, std::string::npos) << run.strOutput;
    const std::size_t first = at + marker.size();
    // Takes the path between the arrow and the load address: from "libPlatformCore.so =>
    // /p/lib/libPlatformCore.so (0x7f00)" it keeps "/p/lib/libPlatformCore.so".
    const fs::path resolved = run.strOutput.substr(first, run.strOutput.find(" (", first) - first);
    // Both sides are made canonical because a run path may give "bin/../lib" and the temporary
    // folder may lie behind a symbolic link.
    EXPECT_EQ(fs::weakly_canonical(resolved), fs::weakly_canonical(Prefix() / "lib/libPlatformCore.so"));
  }
}

TEST_F(DesktopInstall, DesktopEntryValidatesAndOpensAndPrintsProjects)
{
  const fs::path entry = Prefix() / "share/applications/ksar.desktop";
  const std::string validate = FindProgramOnPath("desktop-file-validate");
  if (validate.empty())
    GTEST_SKIP() << "desktop-file-validate is not installed";
  const CRun run = RunProgram({CString(validate), CString(entry.string())}, Log("validate.log"));
  EXPECT_EQ(run.nExitCode, 0) << run.strOutput;
  EXPECT_EQ(run.strOutput, "") << "no error, warning or hint";

  const std::string text = ReadAll(entry);
  // Both groups have an Exec line, so each is looked up in its own group; a search of the whole
  // text could not tell opening from printing.
  const std::vector<std::string> main = GroupLines(text, "Desktop Entry");
  for (const char* line : {"Name=Norvik", "Exec=Ksar %f", "MimeType=application/x-ksar-project;", "Icon=ksar",
                           "Categories=Science;Engineering;", "Actions=Print;"})
    EXPECT_TRUE(Has(main, line)) << line;
  EXPECT_TRUE(Has(GroupLines(text, "Desktop Action Print"), "Exec=Ksar /P %f"));
}

TEST_F(DesktopInstall, MimeDatabaseKnowsTheThreeFileTypes)
{
  const std::string update = FindProgramOnPath("update-mime-database");
  if (update.empty())
    GTEST_SKIP() << "update-mime-database is not installed";
  const fs::path mime = Prefix() / "share/mime";
  const CRun run = RunProgram({CString(update), CString(mime.string())}, Log("mime.log"));
  // Fatal because the files read below are generated by this run from the installed package
  // definition.
  ASSERT_EQ(run.nExitCode, 0) << run.strOutput;
  const std::string globs = ReadAll(mime / "globs2");
  // The newline closes the pattern, so "*.nvk" is not satisfied by a longer extension.
  for (const char* line : {"50:application/x-ksar-project:*.nvk\n", "50:application/x-ksar-border:*.dgk\n",
                           "50:application/x-ksar-alignment:*.lin\n"})
    EXPECT_NE(globs.find(line), std::string::npos) << line << globs;
  const std::string project = ReadAll(mime / "application/x-ksar-project.xml");
  EXPECT_NE(project.find("<comment>Norvik 파일</comment>"), std::string::npos) << project;
  // The icon name on the right has to equal the file name of the installed mimetypes icon without
  // ".svg", or the desktop finds no picture for project files.
  EXPECT_NE(ReadAll(mime / "icons").find("application/x-ksar-project:application-x-ksar-project"),
            std::string::npos);
}

TEST_F(DesktopInstall, IconsAndTheMimeDefinitionAreWellFormedXml)
{
  const std::string xmllint = FindProgramOnPath("xmllint");
  if (xmllint.empty())
    GTEST_SKIP() << "xmllint is not installed";
  for (const char* file : {"share/mime/packages/ksar.xml", "share/icons/hicolor/scalable/apps/ksar.svg",
                           "share/icons/hicolor/scalable/mimetypes/application-x-ksar-project.svg"})
  {
    SCOPED_TRACE(file);
    // With --noout the parsed document is not echoed, so the output shown on a failure holds just
    // the parser's messages.
    const CRun run =
        RunProgram({CString(xmllint), "--noout", CString((Prefix() / file).string())}, Log("xmllint.log"));
    EXPECT_EQ(run.nExitCode, 0) << run.strOutput;
  }
}

} // namespace
