// Whole design reports through headless LibreOffice: the workbook of every report section, analysed
// by the engine program, in both unit systems, opens and prints as a finished document (every number
// in its cell, nothing beyond the printed width, no stray lines on pages of their own, the cover
// alone, the section-force diagrams in black and greys) with its member chapters and their verdicts,
// and each chapter number titles one chapter; a table longer than a page prints its heading at the
// top of every page it continues on.
#include "Fixture/ReportRun.h"
#include "Fixture/ReportSections.h"
#include "Fixture/CheckedSections.h"
#include "Generator/ReportPageSetup.h"
#include "Summary/SummaryTable.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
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

TEST(ReportLibreOffice, ATableLongerThanAPagePrintsItsHeadingAtTheTopOfEveryPage)
{
  // A summary of 40 members of two rows each under its one heading row: 81 rows of a chapter sheet
  // (46-row pages, the report's format and page set-up) after a title line.
  CReportRun run(std::make_shared<CStrutDeckSection>());
  CXLControl xl;
  ASSERT_TRUE(xl.NewXL());
  run.m_std.SetExcelFormat(&xl, 0, 0xFFFF, 15, 9, TRUE);
  constexpr int kMembers = 40;
  {
    CXLFormatText text(&xl, 0, 0);
    text.SetRowPerPage(static_cast<int>(run.Section().Root().m_nReportRowsPerPage));
    text.AddFormatText("$h3.1 부재검토 요약$n$n");
    std::vector<CSummaryBlock> arrBlock;
    for (int i = 0; i < kMembers; ++i)
    {
      CSummaryBlock block;
      block.strLabel.Format("부재%d", i + 1);
      block.arrRow = {SummaryRow("휨응력", "MPa", 100.0, 180.0, TRUE),
                      SummaryRow("전단응력", "MPa", 50.0, 100.0, TRUE)};
      arrBlock.push_back(block);
    }
    WriteSummaryTable(text, 1, arrBlock);
  }
  SetChapterPages(xl, kReportLastColumn, false);
  const std::string xlsx = run.m_dir.File("tall-table.xlsx");
  ASSERT_FALSE(xl.SaveAs(xlsx.c_str()).IsEmpty());
  const TempDir pdfDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(xlsx, "pdf", pdfDir.Path().string());
  const CPrintedPdf printed = ReadPrintedPdf(pdfDir.File("tall-table.pdf"));
  if (!printed.strError.empty())
    GTEST_SKIP() << printed.strError;
  ExpectPrintedPages(printed, kWorkbookRightMargin);
  ASSERT_EQ(printed.arrPage.size(), 2u) << "81 rows and a title over pages of 46";
  const auto compact = [](const std::string& s)
  {
    std::string out;
    for (const char ch : s)
      if (ch != ' ')
        out += ch;
    return out;
  };
  // The heading is the first line of each page but the first, where the title stands above it; the
  // members follow one another once each, across the page end.
  int nNext = 1;
  for (std::size_t p = 0; p < printed.arrPage.size(); ++p)
  {
    SCOPED_TRACE(testing::Message() << "page " << p + 1);
    const std::vector<CPrintedLine>& lines = printed.arrPage[p].arrLine;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(compact(lines[p == 0 ? 1 : 0].strText).rfind("공종단위작용값허용값안전률판정비고", 0), 0u)
        << lines[p == 0 ? 1 : 0].strText;
    static const std::regex kLabel("^부재([0-9]+)");
    for (const CPrintedLine& line : lines)
    {
      std::smatch m;
      const std::string c = compact(line.strText);
      if (std::regex_search(c, m, kLabel))
      {
        EXPECT_EQ(_ttoi(m[1].str().c_str()), nNext) << line.strText;
        ++nNext;
      }
    }
  }
  EXPECT_EQ(nNext, kMembers + 1);
}
