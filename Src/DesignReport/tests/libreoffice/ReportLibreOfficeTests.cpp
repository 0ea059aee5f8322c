// Whole design reports through headless LibreOffice: the workbook of every report section, analysed
// by the engine program, in both unit systems, opens and prints as a finished document (every number
// in its cell, nothing beyond the printed width, no stray lines on pages of their own, the cover
// alone, the section-force diagrams in black and greys) with its member chapters and their verdicts,
// and each chapter number titles one chapter.
#include "Fixture/ReportRun.h"
#include "Fixture/ReportSections.h"

#include "Control/XLControl.h"
#include "LibreOfficeConvert.h"
#include "Numbers.h"
#include "PrintedPdf.h"
#include "ProgramOnPath.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace ksar::test;

TEST(ReportLibreOffice, EveryWorkbookPrintsWithEveryNumberInItsCell)
{
  const std::string pdftotext = FindProgramOnPath("pdftotext");
  if (pdftotext.empty())
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  for (const CReportCase& c : ReportCases())
  {
    SCOPED_TRACE(c.Name());
    CReportRun run(c.pSection->make());
    run.SetUnitType(c.nUnit);
    ASSERT_TRUE(run.Analyse());
    const std::string stem = c.Stem();
    CXLControl xl;
    ASSERT_TRUE(run.WriteReport(xl, run.m_dir.File(stem + ".xlsx")));
    const TempDir pdfDir;
    KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(run.m_dir.File(stem + ".xlsx"), "pdf", pdfDir.Path().string());
    const std::string pdf = pdfDir.File(stem + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const ProgramOutcome text = RunProgram({pdftotext, "-enc", "UTF-8", pdf, "-"}, std::chrono::seconds(60));
    ASSERT_TRUE(text.m_bExited && text.m_nExitCode == 0) << text.m_strStderr;
    const std::string& printed = text.m_strStdout;

    const CPrintedPdf pages = ReadPrintedPdf(pdf);
    ExpectPrintedDocument(pages, kWorkbookRightMargin);
    EXPECT_GT(ExpectDiagramPagesInGreys(pages, pdf), 0u) << "the section-force chapter prints its diagrams";

    std::map<int, int> titles;
    std::set<std::string> seen;
    std::istringstream lines(printed);
    static const std::regex kTitle("^\\s*([0-9]+)\\. (\\S.*)$");
    for (std::string line; std::getline(lines, line);)
    {
      std::smatch m;
      if (std::regex_match(line, m, kTitle) && seen.insert(line).second)
        ++titles[_ttoi(m[1].str().c_str())];
    }
    EXPECT_FALSE(titles.empty());
    for (const auto& [nNumber, nCount] : titles)
      EXPECT_EQ(nCount, 1) << "chapter " << nNumber << " titles " << nCount << " chapters";

    // Titles are letter-spaced ("띠 장 설 계"): the texts are compared without blanks.
    std::string compact;
    for (const char ch : printed)
      if (ch != ' ' && ch != '\n')
        compact += ch;
    EXPECT_NE(compact.find("구조계산서"), std::string::npos);
    EXPECT_TRUE(compact.find("O.K") != std::string::npos || compact.find("N.G") != std::string::npos)
        << "the verdicts print";
    if (std::string(c.pSection->name) == "B")
    {
      for (const char* pszText : {"앵커설계", "레이커설계", "띠장설계"})
        EXPECT_NE(compact.find(pszText), std::string::npos) << pszText;
    }
  }
}
