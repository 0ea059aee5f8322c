// CXLControl: sheets, names, cell texts and row operations of the in-memory workbook.
#include "Control/XLControl.h"

#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

TEST(XLControlCellNames, NameCellsFromZero)
{
  CXLControl xl(0);
  EXPECT_EQ(xl.GetCellStr(0, 0), "A1");
  EXPECT_EQ(xl.GetCellStr(5, 3), "D6");
  EXPECT_EQ(xl.GetCellStr(0, 26), "AA1");
}
