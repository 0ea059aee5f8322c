// Workbooks saved as .xlsx and read back through openpyxl: values, types, number formats, merges,
// fonts, borders, widths, heights, page breaks, margins, formulas with results, pictures.
#include "SheetTestFiles.h"

#include "Markup/XLFormatText.h"

#include <gtest/gtest.h>

using ksar::test::TempDir;

TEST(SheetRoundTrip, Smoke)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.SetXL(0, 0, "12.500", 0);
  xl.SetXL(1, 0, "=A1*2", 0);
  xl.SetXL(2, 0, "합계", 0);
  xl.SetMergeCell(2, 0, 2, 3);
  xl.CellOutLine(0, 0, 3, 3, 1, 1, 2);
  TempDir dir;
  const std::string path = ksar::test::SaveForTest(xl, dir, "smoke.xls");
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);
  std::cout << dump.Text();
}
