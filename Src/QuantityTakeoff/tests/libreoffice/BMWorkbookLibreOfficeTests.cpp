// The quantity workbook through headless LibreOffice: the PDF's texts with the figure pages' titles,
// and every total written as a formula (the basis subtotals and totals, the summaries' total
// column, the account totals), recalculated by LibreOffice, equal to the result cached in the file
// cell by cell.
#include "Workbook/OutputFixture.h"

#include "LibreOfficeConvert.h"
#include "ProgramOnPath.h"
#include "RunProgram.h"

#include "Numbers.h"
#include "Workbook/SheetNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ksar::test;

namespace
{

// The fields of a CSV text by row and column (quoted fields may hold commas and doubled quotes).
std::vector<std::vector<std::string>> CsvGrid(const std::string& csv)
{
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool bQuoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i)
  {
    const char c = csv[i];
    if (bQuoted)
    {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
        field += csv[++i];
      else if (c == '"')
        bQuoted = false;
      else
        field += c;
    }
    else if (c == '"')
      bQuoted = true;
    else if (c == ',')
    {
      rows.back().push_back(field);
      field.clear();
    }
    else if (c == '\n')
    {
      rows.back().push_back(field);
      field.clear();
      rows.emplace_back();
    }
    else if (c != '\r')
      field += c;
  }
  rows.back().push_back(field);
  return rows;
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
  // Every formula, recalculated by LibreOffice, gives the result cached at save in its own cell.
  KSAR_DUMP_XLSX_OR_SKIP(dump, target);
  const TempDir csvDir;
  KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(
      target, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
      csvDir.Path().string(), true);
  const auto formulas = dump.Find("formula");
  ASSERT_FALSE(formulas.empty());
  int nBasisTotals = 0;
  int nSummaryTotals = 0;
  for (const auto& formula : formulas)
  {
    const std::string& sheet = formula.at("sheet");
    SCOPED_TRACE(sheet + "!" + formula.at("ref") + " " + formula.at("formula"));
    const std::string csv = csvDir.File("q-" + sheet + ".csv");
    ASSERT_TRUE(std::filesystem::exists(csv));
    LONG row = 0;
    LONG col = 0;
    ASSERT_TRUE(ParseCellName(formula.at("ref").c_str(), row, col));
    const auto grid = CsvGrid(ReadBytes(csv));
    ASSERT_LT(static_cast<std::size_t>(row), grid.size());
    ASSERT_LT(static_cast<std::size_t>(col), grid[static_cast<std::size_t>(row)].size());
    const std::string& value = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    ASSERT_FALSE(formula.at("cached").empty());
    EXPECT_NEAR(_ttof(value.c_str()), _ttof(formula.at("cached").c_str()), 1e-6) << value;
    nBasisTotals += sheet.find("산출근거") != std::string::npos ? 1 : 0;
    nSummaryTotals += sheet.find("집계") != std::string::npos ? 1 : 0;
  }
  // The totals of the basis and summary sheets are formulas, not only the account's.
  EXPECT_GT(nBasisTotals, 0);
  EXPECT_GT(nSummaryTotals, 0);
}

} // namespace
