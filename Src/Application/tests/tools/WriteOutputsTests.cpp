// The headless road tool on a sample the build makes: every side's calculation workbook named as
// the report's dialog names it, the quantity workbook and the drawing set written, the project's
// folder left as it was; and its refusals, each naming the first message and writing nothing.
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

std::set<std::string> FilesIn(const fs::path& folder)
{
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    names.insert(entry.path().filename().string());
  return names;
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

TEST(WriteOutputsRoad, TheFirstSampleGoesTheWholeRoadWithoutAMessage)
{
  const TempDir dir;
  // A copy of the sample in a folder of its own, to see that nothing is written beside it.
  const fs::path projectFolder = dir.Path() / "project";
  fs::create_directories(projectFolder);
  const fs::path project = projectFolder / "Sample1.nvk";
  fs::copy_file(fs::path(KSAR_SAMPLE_DIR) / "Sample1.nvk", project);
  const fs::path out = dir.Path() / "출력";

  const ProgramOutcome outcome = WriteOutputs(project, out);
  ASSERT_TRUE(outcome.m_bExited) << outcome.m_strStderr;
  EXPECT_EQ(outcome.m_nExitCode, 0) << outcome.m_strStderr;
  EXPECT_EQ(outcome.m_strStderr, "") << "no message on the whole road";

  // Sample 1 is a two-sided pit with one design section: its two sides, labelled
  // "<site>_<section>-<side>", each get the dialog's proposed name "<label>_계산서.xlsx".
  const std::set<std::string> calc = FilesIn(out / "calc");
  ASSERT_EQ(calc.size(), 2u);
  for (const std::string& name : calc)
  {
    SCOPED_TRACE(name);
    EXPECT_EQ(name.rfind("건축 1공구_", 0), 0u);
    EXPECT_NE(name.find("_계산서.xlsx"), std::string::npos);
    KSAR_DUMP_XLSX_OR_SKIP(dump, (out / "calc" / name).string());
    EXPECT_GT(dump.Find("sheet").size(), 3u) << "cover, contents, conditions and the chapters";
  }
  EXPECT_NE(calc.begin()->find("-1_계산서"), std::string::npos);
  EXPECT_NE(calc.rbegin()->find("-2_계산서"), std::string::npos);

  EXPECT_EQ(FilesIn(out), (std::set<std::string>{"analysis", "calc", "drawings.pdf", "quantity.xlsx"}));
  EXPECT_EQ(Head(out / "drawings.pdf", 5), "%PDF-");
  {
    KSAR_DUMP_XLSX_OR_SKIP(dump, (out / "quantity.xlsx").string());
    ASSERT_FALSE(dump.Find("sheet").empty());
    EXPECT_EQ(dump.Find("sheet")[0].at("name"), "표지");
  }
  // The decks and results of the runs lie in the output folder, the project's folder is untouched.
  EXPECT_EQ(FilesIn(projectFolder), (std::set<std::string>{"Sample1.nvk"}));
  std::size_t nDecks = 0;
  for (const std::string& name : FilesIn(out / "analysis"))
    nDecks += name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0 ? 1 : 0;
  EXPECT_EQ(nDecks, 2u);
}

// Each refusal exits 1, names the first message on its last line and leaves no output file.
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
    EXPECT_FALSE(fs::exists(c.folder / "quantity.xlsx"));
    EXPECT_FALSE(fs::exists(c.folder / "drawings.pdf"));
    EXPECT_TRUE(FilesIn(c.folder / "calc").empty());
  }
  const ProgramOutcome usage = RunProgram({KSAR_WRITE_OUTPUTS_PATH, sample.string()}, kRoadTimeout);
  EXPECT_EQ(usage.m_nExitCode, 2);
  EXPECT_NE(usage.m_strStderr.find("usage: KsarWriteOutputs <project.nvk> <folder>"), std::string::npos);
}

} // namespace
