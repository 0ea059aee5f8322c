// A whole design report through headless LibreOffice: the workbook of the anchored C.I.P section,
// analysed by the engine program, opens and prints with its member chapters and their verdicts.
#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"

#include "Fixture/CheckedSections.h"
#include "Fixture/ReportRun.h"

#include "Control/XLControl.h"
#include "LibreOfficeConvert.h"
#include "Numbers.h"
#include "ProgramOnPath.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace ksar::test;

TEST(ReportLibreOffice, TheWholeReportOfASectionOpensWithItsVerdicts)
{
  CReportRun run(std::make_shared<CAnchoredCipSection>());
  ASSERT_TRUE(run.Analyse());
  run.m_std.m_pOptionSheet->SetAppendix(FALSE);
  COutDesignReport& report = *run.m_std.m_pReport;
  const LONG nSide = run.Section().SideIndex();
  CXLControl xl;
  xl.NewXL();
  ASSERT_EQ(report.MakeDesignReport(&xl, run.m_std.GetAnalysis(nSide), nSide), EDesignReportResult::Written);
  const std::string path = run.m_dir.File("report.xlsx");
  xl.SaveAs(path.c_str());

  const TempDir pdfDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(path, "pdf", pdfDir.Path().string());
  const std::string pdf = pdfDir.File("report.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string pdftotext = FindProgramOnPath("pdftotext");
  if (pdftotext.empty())
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  const ProgramOutcome text = RunProgram({pdftotext, "-enc", "UTF-8", pdf, "-"}, std::chrono::seconds(60));
  ASSERT_TRUE(text.m_bExited && text.m_nExitCode == 0) << text.m_strStderr;
  // Titles are letter-spaced ("띠 장 설 계"): the texts are compared without blanks.
  std::string printed;
  for (const char ch : text.m_strStdout)
    if (ch != ' ' && ch != '\n')
      printed += ch;
  for (const char* pszText : {"구조계산서", "앵커설계", "레이커설계", "띠장설계"})
    EXPECT_NE(printed.find(pszText), std::string::npos) << pszText;
  EXPECT_TRUE(printed.find("O.K") != std::string::npos || printed.find("N.G") != std::string::npos)
      << "the verdicts print";
}

// Section A's whole workbook (struts, deck, lagging) printed: every number fits its printed cell
// (a column too narrow prints "###") and each chapter number titles one chapter.
TEST(ReportLibreOffice, EveryNumberFitsItsPrintedCell)
{
  auto pSection = std::make_shared<CStrutDeckSection>();
  pSection->AddHalfwayDeckMidPile();
  CReportRun run(pSection);
  ASSERT_TRUE(run.Analyse());
  run.m_std.m_pOptionSheet->SetAppendix(FALSE);
  const LONG nSide = run.Section().SideIndex();
  CXLControl xl;
  xl.NewXL();
  ASSERT_EQ(run.m_std.m_pReport->MakeDesignReport(&xl, run.m_std.GetAnalysis(nSide), nSide),
            EDesignReportResult::Written);
  const std::string path = run.m_dir.File("report-a.xlsx");
  xl.SaveAs(path.c_str());
  const TempDir pdfDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(path, "pdf", pdfDir.Path().string());
  const std::string pdftotext = FindProgramOnPath("pdftotext");
  if (pdftotext.empty())
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  const ProgramOutcome text =
      RunProgram({pdftotext, "-enc", "UTF-8", pdfDir.File("report-a.pdf"), "-"}, std::chrono::seconds(60));
  ASSERT_TRUE(text.m_bExited && text.m_nExitCode == 0) << text.m_strStderr;
  const std::string& printed = text.m_strStdout;
  const std::size_t at = printed.find("###");
  EXPECT_EQ(at, std::string::npos) << "a number wider than its cell near: "
                                   << printed.substr(at > 120 ? at - 120 : 0, 240);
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
}
