// Formulas keep naming the same cells when rows are inserted or deleted: on their own sheet, on
// other sheets that name the moved one, and through the control's row operations.
#include "SheetCells.h"
#include "Workbook/FormulaEvaluator.h"
#include "Workbook/FormulaRows.h"
#include "Workbook/SheetWorkbook.h"

#include "Control/XLControl.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(SheetFormulaRows, ReferencesFollowTheirCells)
{
  // Rows are counted from 1 in the texts; the moves from 0: two rows inserted before row 5 (index
  // 4), or rows 5 and 6 (indexes 4 and 5) deleted.
  const CSheetRowMove insert{true, 4, 2};
  const CSheetRowMove remove{false, 4, 2};
  struct Case
  {
    const char* name;
    const char* formula;
    const CSheetRowMove* move;
    bool own;
    const char* expected;
  };
  const Case cases[] = {
      {"a cell below the insertion moves down", "=D5*2", &insert, true, "=D7*2"},
      {"a cell above the insertion stays", "=D4+1", &insert, true, "=D4+1"},
      {"absolute rows move too, marks kept", "=$D$6+D$5", &insert, true, "=$D$8+D$7"},
      {"a range across the insertion grows", "=SUM(D2:D10)", &insert, true, "=SUM(D2:D12)"},
      {"a range below moves whole", "=SUM(D5:E9)", &insert, true, "=SUM(D7:E11)"},
      {"a function name is no reference", "=LOG10(D5)", &insert, true, "=LOG10(D7)"},
      {"a text in quotes is kept", "=\"D5\"&D5", &insert, true, "=\"D5\"&D7"},
      {"own sheet by name", "=Sheet1!D5", &insert, true, "=Sheet1!D7"},
      {"another sheet's cell stays", "=Other!D5+D5", &insert, true, "=Other!D5+D7"},
      {"a quoted name of the moved sheet", "='sheet1'!D9", &insert, false, "='sheet1'!D11"},
      {"a formula elsewhere keeps cells of its own sheet", "=D5+Sheet1!D5", &insert, false, "=D5+Sheet1!D7"},
      {"a deleted cell is #REF!", "=D5+D4", &remove, true, "=#REF!+D4"},
      {"a cell below the deletion moves up", "=D7", &remove, true, "=D5"},
      {"a range loses the deleted rows", "=SUM(D2:D10)", &remove, true, "=SUM(D2:D8)"},
      {"a range inside the deletion is #REF!", "=SUM(D5:D6)", &remove, true, "=SUM(#REF!)"},
      {"a range starting in the deletion", "=SUM(D6:D9)", &remove, true, "=SUM(D5:D7)"},
      {"numbers and names stay", "=2.5E3*PI()+TRUE", &insert, true, "=2.5E3*PI()+TRUE"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MoveFormulaRows(c.formula, *c.move, "Sheet1", c.own), CString(c.expected));
  }
}

TEST(SheetFormulaRows, TotalsKeepTheirValueAcrossRowOperations)
{
  // D1..D3 = 1, 2, 3 and the total in D4: 6 before and after every move that keeps the numbers.
  CSheetData sheet("Sheet1");
  for (LONG r = 0; r < 3; ++r)
    sheet.SetCell(r, 3, NumberCell(r + 1.0));
  sheet.SetCell(3, 3, FormulaCell("=SUM(D1:D3)"));
  sheet.InsertRows(1, 2); // two empty rows between 1 and 2: the total now in D6
  ASSERT_NE(sheet.FindCell(5, 3), nullptr);
  EXPECT_EQ(sheet.FindCell(5, 3)->strText, CString("=SUM(D1:D5)"));
  EXPECT_EQ(CSheetFormulaEvaluator(sheet).Evaluate(5, 3), 6.0);
  sheet.DeleteRows(1, 2);
  EXPECT_EQ(sheet.FindCell(3, 3)->strText, CString("=SUM(D1:D3)"));
  EXPECT_EQ(CSheetFormulaEvaluator(sheet).Evaluate(3, 3), 6.0);
  // Deleting the row of 2 leaves 1 + 3.
  sheet.DeleteRows(1, 1);
  EXPECT_EQ(sheet.FindCell(2, 3)->strText, CString("=SUM(D1:D2)"));
  EXPECT_EQ(CSheetFormulaEvaluator(sheet).Evaluate(2, 3), 4.0);
}

TEST(SheetFormulaRows, TheControlRepointsOtherSheetsNamingTheMovedOne)
{
  CXLControl xl;
  ASSERT_TRUE(xl.NewXL());
  CSheetWorkbook& book = *xl.GetWorkbook();
  CSheetData& data = *book.GetSheet(0);
  CSheetData* pTotal = book.InsertSheet(1, "합계");
  ASSERT_NE(pTotal, nullptr);
  data.SetCell(4, 3, NumberCell(7.0));
  const CString strRef = "='" + data.GetName() + "'!D5*2";
  pTotal->SetCell(0, 0, FormulaCell(strRef.GetString()));
  pTotal->SetCell(1, 0, FormulaCell("=D5"));
  book.SetActive(0);
  xl.DeleteRowLineDirect(0, 2);
  EXPECT_EQ(pTotal->FindCell(0, 0)->strText, "='" + data.GetName() + "'!D3*2");
  // A reference without a sheet name is a cell of the total's own sheet.
  EXPECT_EQ(pTotal->FindCell(1, 0)->strText, CString("=D5"));
}

} // namespace
