// The headless road tool on the samples the build makes: every side's calculation workbook named as
// the report's dialog names it, the quantity workbook and the drawing set written, the project's
// folder left as it was; and its refusals, each naming the first message and writing nothing.
#include "ReadOnlyFolders.h"
#include "RunProgram.h"
#include "TempDir.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{

constexpr auto kRoadTimeout = std::chrono::minutes(10);

// The tool as a user runs it. Under the leak checker, fontconfig's caches kept for the whole process
// are not the tool's leaks.
ProgramOutcome WriteOutputs(const fs::path& project, const fs::path& folder)
{
  static const TempDir suppressions;
  static const bool bSet = []
  {
    const std::string file = suppressions.File("lsan.supp");
    std::ofstream(file) << "leak:libfontconfig.so\n";
    return setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + file).c_str(), 1) == 0;
  }();
  EXPECT_TRUE(bSet);
  return RunProgram({KSAR_WRITE_OUTPUTS_PATH, project.string(), folder.string()}, kRoadTimeout);
}

std::string Head(const fs::path& path, std::size_t n)
{
  std::ifstream in(path, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The last line the tool wrote to standard error.
std::string LastLine(const std::string& text)
{
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n')
    trimmed.pop_back();
  const std::size_t nBreak = trimmed.rfind('\n');
  return nBreak == std::string::npos ? trimmed : trimmed.substr(nBreak + 1);
}

// Every sample goes the whole road: each analysed side's workbook under the dialog's proposed name
// "<site>_<section>-<side>_계산서.xlsx", the quantity workbook from its cover on, the drawing set, the
// decks and results in the output folder and nothing beside the project.
TEST(WriteOutputsRoad, EverySampleGoesTheWholeRoadWithoutAMessage)
{
  struct Case
  {
    const char* file;
    std::set<std::string> calc;
  } const cases[] = {
      // Two-sided pit, one section across both walls.
      {"Sample1.nvk", {"건축 1공구_건축 1공구-1-1_계산서.xlsx", "건축 1공구_건축 1공구-1-2_계산서.xlsx"}},
      // One-sided anchored wall: one side.
      {"Sample2.nvk", {"건축 2공구_건축 2공구-1-1_계산서.xlsx"}},
      // The 80 m underpass has two sections, each named on its own.
      {"Sample3.nvk",
       {"지하차도 본선_지하차도 본선-1-1_계산서.xlsx", "지하차도 본선_지하차도 본선-1-2_계산서.xlsx",
        "지하차도 본선_지하차도 본선-2-1_계산서.xlsx", "지하차도 본선_지하차도 본선-2-2_계산서.xlsx"}},
      {"Sample4.nvk",
       {"지하철 정거장_지하철 정거장-1-1_계산서.xlsx", "지하철 정거장_지하철 정거장-1-2_계산서.xlsx"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file);
    const TempDir dir;
    // A copy of the sample in a folder of its own, to see that nothing is written beside it.
    const fs::path projectFolder = dir.Path() / "project";
    fs::create_directories(projectFolder);
    const fs::path project = projectFolder / c.file;
    fs::copy_file(fs::path(KSAR_SAMPLE_DIR) / c.file, project);
    const fs::path out = dir.Path() / "출력";

    const ProgramOutcome outcome = WriteOutputs(project, out);
    ASSERT_TRUE(outcome.m_bExited) << outcome.m_strStderr;
    EXPECT_EQ(outcome.m_nExitCode, 0) << outcome.m_strStderr;
    EXPECT_EQ(outcome.m_strStderr, "") << "no message on the whole road";

    EXPECT_EQ(FilesIn(out / "calc"), c.calc);
    for (const std::string& name : FilesIn(out / "calc"))
    {
      SCOPED_TRACE(name);
      KSAR_DUMP_XLSX_OR_SKIP(dump, (out / "calc" / name).string());
      const auto sheets = dump.Find("sheet");
      ASSERT_GT(sheets.size(), 3u) << "cover, contents, conditions and the chapters";
      EXPECT_EQ(sheets[0].at("name"), "표지");
    }
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{"analysis", "calc", "drawings.pdf", "quantity.xlsx"}));
    EXPECT_EQ(Head(out / "drawings.pdf", 5), "%PDF-");
    {
      KSAR_DUMP_XLSX_OR_SKIP(dump, (out / "quantity.xlsx").string());
      ASSERT_FALSE(dump.Find("sheet").empty());
      EXPECT_EQ(dump.Find("sheet")[0].at("name"), "표지");
    }
    EXPECT_EQ(FilesIn(projectFolder), (std::set<std::string>{c.file}));
    std::size_t nDecks = 0;
    for (const std::string& name : FilesIn(out / "analysis"))
      nDecks += name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0 ? 1 : 0;
    EXPECT_EQ(nDecks, c.calc.size()) << "one deck per analysed side";
  }
}

// Each refusal exits 1, says its message once (on the last line) and leaves no output file; a project
// that does not open leaves no folder either.
TEST(WriteOutputsRefusals, RefusalsNameTheFirstMessageAndWriteNothing)
{
  const TempDir dir;
  const fs::path damaged = dir.Path() / "damaged.nvk";
  {
    std::ofstream file(damaged, std::ios::binary);
    file << std::string(4 + 2048, '\0') << "not a packed archive";
  }
  const fs::path plainFile = dir.Path() / "plain.txt";
  std::ofstream(plainFile) << "a file, not a folder";
  const fs::path sample = fs::path(KSAR_SAMPLE_DIR) / "Sample1.nvk";
  struct Case
  {
    const char* name;
    fs::path project;
    fs::path folder;
    const char* message; // the beginning of the first message
  } const cases[] = {
      {"missing project", dir.Path() / "none.nvk", dir.Path() / "out-missing", "파일을 열 수 없습니다: "},
      {"damaged project", damaged, dir.Path() / "out-damaged", "프로젝트 파일이 손상되었습니다: damaged.nvk"},
      {"a folder under a file", sample, plainFile / "out", "출력 폴더를 만들 수 없습니다: "},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const ProgramOutcome outcome = WriteOutputs(c.project, c.folder);
    ASSERT_TRUE(outcome.m_bExited) << outcome.m_strStderr;
    EXPECT_EQ(outcome.m_nExitCode, 1);
    EXPECT_EQ(LastLine(outcome.m_strStderr).rfind(std::string("KsarWriteOutputs: ") + c.message, 0), 0u)
        << outcome.m_strStderr;
    const std::string text = outcome.m_strStderr;
    const std::size_t first = text.find(c.message);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(c.message, first + 1), std::string::npos) << "said twice:\n" << text;
    EXPECT_FALSE(fs::exists(c.folder));
  }
  const ProgramOutcome usage = RunProgram({KSAR_WRITE_OUTPUTS_PATH, sample.string()}, kRoadTimeout);
  EXPECT_EQ(usage.m_nExitCode, 2);
  EXPECT_NE(usage.m_strStderr.find("usage: KsarWriteOutputs <project.nvk> <folder>"), std::string::npos);
}

} // namespace
