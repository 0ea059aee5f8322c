// Every sample's calculation workbooks, written by the headless road tool and printed by LibreOffice
// as an engineer prints them for the checking authority, read as finished documents page by page:
// every number in its cell, nothing beyond the printed width, no line or two alone on a page in the
// middle of a chapter, the cover on page 1 alone, the section-force diagrams in black and greys.
#include "LibreOfficeConvert.h"
#include "PrintedPdf.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{
constexpr auto kRoadTimeout = std::chrono::minutes(10);
} // namespace

TEST(SamplePrint, EveryWorkbookOfEverySamplePrintsAsAFinishedDocument)
{
  // Under the leak checker, fontconfig's caches kept for the whole process are not the tool's leaks.
  const TempDir suppressions;
  std::ofstream(suppressions.File("lsan.supp")) << "leak:libfontconfig.so\n";
  ASSERT_EQ(setenv("LSAN_OPTIONS",
                   ("print_suppressions=0:suppressions=" + suppressions.File("lsan.supp")).c_str(), 1),
            0);
  for (const char* szSample : {"Sample1.nvk", "Sample2.nvk", "Sample3.nvk", "Sample4.nvk"})
  {
    SCOPED_TRACE(szSample);
    const TempDir dir;
    const ProgramOutcome outcome = RunProgram(
        {KSAR_WRITE_OUTPUTS_PATH, (fs::path(KSAR_SAMPLE_DIR) / szSample).string(), dir.File("out")},
        kRoadTimeout);
    ASSERT_TRUE(outcome.m_bExited && outcome.m_nExitCode == 0) << outcome.m_strStderr;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path() / "out" / "calc"))
    {
      SCOPED_TRACE(entry.path().filename().string());
      const TempDir pdfDir;
      KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(entry.path().string(), "pdf", pdfDir.Path().string());
      const std::string pdf = (pdfDir.Path() / entry.path().filename().replace_extension(".pdf")).string();
      const CPrintedPdf printed = ReadPrintedPdf(pdf);
      if (!printed.strError.empty() && printed.strError.find("not installed") != std::string::npos)
        GTEST_SKIP() << printed.strError;
      ExpectPrintedDocument(printed, kWorkbookRightMargin);
      const std::size_t nDiagrams = ExpectDiagramPagesInGreys(printed, pdf);
      EXPECT_GT(nDiagrams, 0u) << "the section-force chapter prints its diagrams";
    }
  }
}
