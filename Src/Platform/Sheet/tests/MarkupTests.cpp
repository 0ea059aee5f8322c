// CXLFormatText: the mark-up of the calculation texts laid out into cells.
#include "Markup/XLFormatText.h"

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

TEST(XLFormatTextCells, NumberMarkedByDecimalsIsNumeric)
{
  CXLControl xl(0);
  ASSERT_TRUE(xl.NewXL());
  CXLFormatText text(&xl, 0, 0);
  text.AddFormatText("$h%s$m+02$f3%.2f$n", "길이", 12.345);
  const CSheetData* sheet = xl.GetWorkbook()->GetActiveSheet();
  ASSERT_NE(sheet->FindCell(0, 2), nullptr);
  EXPECT_EQ(sheet->FindCell(0, 0)->strText, "길이");
  EXPECT_EQ(sheet->FindCell(0, 2)->kind, ESheetCellKind::Number);
  EXPECT_EQ(sheet->FindCell(0, 2)->nDecimals, 3);
}
