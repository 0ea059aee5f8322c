// The quantity workbook through headless LibreOffice: the PDF's texts with the figure pages' titles,
// and the account totals that LibreOffice recalculates equal the results cached in the file.
#include "Workbook/OutputFixture.h"

#include "LibreOfficeConvert.h"
#include "ProgramOnPath.h"
#include "RunProgram.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ksar::test;

namespace
{

// Every field of the CSV texts that reads as a number.
std::vector<double> Numbers(const std::string& csv)
{
  std::vector<double> numbers;
  std::string field;
  auto flush = [&]
  {
    char* end = nullptr;
    const double d = _tcstod(field.c_str(), &end);
    if (!field.empty() && end && *end == '\0')
      numbers.push_back(d);
    field.clear();
  };
  for (char c : csv)
  {
    if (c == ',' || c == '\n' || c == '\r')
      flush();
    else if (c != '"')
      field += c;
  }
  flush();
  return numbers;
}

TEST(BMWorkbookOutputLibreOffice, OpensWithItsTextsAndRecalculatedTotals)
{
  COutputFixture f;
  const TempDir dir;
  const std::string target = dir.File("q.xlsx");
  ASSERT_TRUE(f.pDlg->StartWorkbookOutput(f.pDlg->MakeWorkbookJob(f.AllNodes(), target.c_str())));
  ASSERT_TRUE(f.Pump());
  const TempDir pdfDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(target, "pdf", pdfDir.Path().string());
  const std::string pdf = pdfDir.File("q.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string pdftotext = FindProgramOnPath("pdftotext");
  if (pdftotext.empty())
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  const ProgramOutcome text = RunProgram({pdftotext, "-enc", "UTF-8", pdf, "-"}, std::chrono::seconds(60));
  ASSERT_TRUE(text.m_bExited && text.m_nExitCode == 0) << text.m_strStderr;
  EXPECT_NE(text.m_strStdout.find("가시설 산출서"), std::string::npos);
  EXPECT_NE(text.m_strStdout.find("토공"), std::string::npos);
  // The figure pages print with their titles (compared without the letter spacing's blanks).
  std::string squeezed = text.m_strStdout;
  std::erase(squeezed, ' ');
  for (const char* title : {"[평면도]", "[종단면도]", "토공량단면삽도(절토)", "[S0]", "[S2]"})
    EXPECT_NE(squeezed.find(title), std::string::npos) << title;
  // The account sheets recalculated by LibreOffice give the totals cached at save.
  KSAR_DUMP_XLSX_OR_SKIP(dump, target);
  const TempDir csvDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(
      target, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
      csvDir.Path().string());
  const auto formulas = dump.Find("formula");
  ASSERT_FALSE(formulas.empty());
  std::vector<double> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(csvDir.Path()))
    for (double d : Numbers(ReadBytes(entry.path().string())))
      numbers.push_back(d);
  for (const auto& formula : formulas)
  {
    const double dCached = _ttof(formula.at("cached").c_str());
    bool bFound = false;
    for (double d : numbers)
      bFound = bFound || std::fabs(d - dCached) < 1e-6;
    EXPECT_TRUE(bFound) << formula.at("formula") << " = " << dCached;
  }
}

} // namespace
