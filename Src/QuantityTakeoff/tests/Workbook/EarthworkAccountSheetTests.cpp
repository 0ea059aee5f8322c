// The earthwork account sheets: pages of 18 sections, the total row's SUM formulas over the pages'
// section rows (no range of an empty page), the sheet order cut, levelling, and more soils than the
// form holds.
#include "Site/KsarOutBMObj.h"

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include "Workbook/WorkbookTestFiles.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace ksar::test;

namespace
{

// Each value can be told from its place: v is 10 * (1 + s) + j, so section 20 (s = 19) has 200 for
// the first soil and 201 for the second. The d of that section is 0.5 * 20 = 10. The other two
// lists are the same for every soil.
CEarthWorkAccountValues Account(int nSections, int nSoils)
{
  CEarthWorkAccountValues values;
  for (int j = 0; j < nSoils; ++j)
  {
    CString name;
    name.Format("토사%d", j + 1);
    values.soilNames.Add(name);
  }
  for (int s = 0; s < nSections; ++s)
  {
    CEarthWorkAccountRow row;
    row.nNumber = s + 1;
    row.dDistance = 10.0;
    for (int j = 0; j < nSoils; ++j)
    {
      row.a.push_back(1.0 + s);
      row.v.push_back(10.0 * (1.0 + s) + j);
      row.l.push_back(2.0);
      row.d.push_back(0.5 * (s + 1));
    }
    values.rows.push_back(row);
  }
  return values;
}

// A template workbook with the node's placeholder sheet "N" in front, both account sheets written.
struct CAccountBook
{
  explicit CAccountBook(const CEarthWorkAccountValues& values)
  {
    // Both print calls refer to the sheet "N", so it has to exist and carry its name before them.
    // TRUE writes the cut sheet and FALSE the levelling sheet, and their order here is the order
    // of the tabs.
    xl.OpenXL("DravoExcelBM.dll", "");
    xl.AddSheet();
    xl.SetActiveSheet(1);
    xl.SetSheetName("N", 100);
    CKsarOutBMObj::PrintBMEarthWorkAccountToExcel(&xl, "N", TRUE, values);
    CKsarOutBMObj::PrintBMEarthWorkAccountToExcel(&xl, "N", FALSE, values);
  }
  const CSheetCell* Cell(const char* sheet, LONG row, LONG col)
  {
    // Row and column count from 0, so row 30, column 3 is D31. The sheet's name is not checked and
    // must be one the constructor has made; a cell that was never written gives null.
    const CSheetWorkbook& book = *xl.GetWorkbook();
    return book.GetSheet(book.FindSheet(sheet))->FindCell(row, col);
  }
  CXLControl xl;
};

TEST(BMWorkbookAccount, TotalsAreSumsOverThePagesSectionRows)
{
  struct Case
  {
    int nSections;
    LONG nTotalRow;
    const char* formula; // of soil class 1 (column D)
  };
  // A page takes 23 rows: 5 of heading and 18 of sections. The total row is therefore 23 * (n /
  // 18) + 5 + n % 18, counted from 0: 20 sections give 23 + 5 + 2 = 30, and 37 give 46 + 5 + 1 =
  // 52. With exactly 18 the second page has its heading but no section, so the total lands on 28
  // and the formula has one range.
  const Case cases[] = {
      {0, 5, nullptr},
      {18, 28, "=SUM(D6:D23)"},
      {20, 30, "=SUM(D6:D23,D29:D30)"},
      {37, 52, "=SUM(D6:D23,D29:D46,D52:D52)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nSections);
    CAccountBook book(Account(c.nSections, 2));
    const CSheetCell* pTotal = book.Cell("N(절토)", c.nTotalRow, 0);
    ASSERT_NE(pTotal, nullptr);
    EXPECT_EQ(pTotal->strText, "계");
    const CSheetCell* pSum = book.Cell("N(절토)", c.nTotalRow, 3);
    ASSERT_NE(pSum, nullptr);
    if (c.formula)
      EXPECT_EQ(pSum->strText, c.formula);
    else
    {
      EXPECT_EQ(pSum->kind, ESheetCellKind::Number) << "no section: the number 0, not a formula";
      EXPECT_EQ(pSum->dValue, 0.0);
    }
    // Nothing below the total row: the form's later rows are gone.
    for (const auto& [pos, cell] :
         book.xl.GetWorkbook()->GetSheet(book.xl.GetWorkbook()->FindSheet("N(절토)"))->GetCells())
      EXPECT_LE(pos.first, c.nTotalRow) << cell.strText.GetString();
  }
}

TEST(BMWorkbookAccount, CachedTotalsEqualTheirCellsAndTheSheetsFollowTheNode)
{
  // Twenty sections put 18 on the first page and two on the second, whose heading starts at row 23
  // and whose sections are at rows 28 and 29.
  CAccountBook book(Account(20, 2));
  // The node's placeholder, then the cut and the levelling sheets.
  const CSheetWorkbook& wb = *book.xl.GetWorkbook();
  EXPECT_EQ(wb.GetSheet(0)->GetName(), "N");
  EXPECT_EQ(wb.GetSheet(1)->GetName(), "N(절토)");
  EXPECT_EQ(wb.GetSheet(2)->GetName(), "N(면고르기)");
  EXPECT_EQ(book.Cell("N(절토)", 0, 0)->strText, "N(절토) -  1 Page");
  EXPECT_EQ(book.Cell("N(절토)", 23, 0)->strText, "N(절토) -  2 Page");
  EXPECT_EQ(book.Cell("N(절토)", 28, 0)->strText, "No.19");
  EXPECT_EQ(book.Cell("N(면고르기)", 29, 3)->dValue, 10.0) << "the levelling block holds D";
  const TempDir dir;
  const std::string path = SaveForTest(book.xl, dir, "account.xlsx");
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);
  double dExpected = 0.0;
  // Column D holds v of the first soil, so the sum is 10 * (1 + 2 + ... + 20) = 2100.
  for (int s = 0; s < 20; ++s)
    dExpected += 10.0 * (1.0 + s);
  // The dump names cells as Excel does, so total row 30 is D31, and it gives the formula without
  // the leading equals sign.
  const auto formula = dump.One("formula", {{"sheet", "N(절토)"}, {"ref", "D31"}});
  ASSERT_TRUE(formula.has_value());
  EXPECT_EQ(formula->at("formula"), "SUM(D6:D23,D29:D30)");
  EXPECT_DOUBLE_EQ(_ttof(formula->at("cached").c_str()), dExpected);
}

TEST(BMWorkbookAccount, SixSoilClassesGetTheirOwnColumns)
{
  // Soil j, counted from 0, takes columns 2 + 2j and 3 + 2j, so the sixth has 12 and 13, that is M
  // and N. Three sections fill rows 5 to 7 and put the total at row 8.
  CAccountBook book(Account(3, 6));
  EXPECT_EQ(book.Cell("N(절토)", 3, 12)->strText, "토사6");
  EXPECT_EQ(book.Cell("N(절토)", 4, 13)->strText, "V");
  EXPECT_EQ(book.Cell("N(절토)", 8, 13)->strText, "=SUM(N6:N8)");
  EXPECT_EQ(book.Cell("N(면고르기)", 4, 13)->strText, "D");
}

} // namespace
