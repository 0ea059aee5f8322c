// Saving a test workbook with a fixed creation time and dumping it back through openpyxl.
#pragma once

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include "TempDir.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <string>

namespace ksar::test
{
inline std::string SaveForTest(CXLControl& xl, const TempDir& dir, const std::string& name)
{
  xl.GetWorkbook()->GetContext().tCreated = 1700000000;
  return xl.SaveAs(dir.File(name).c_str()).GetString();
}
} // namespace ksar::test

// Dumps the workbook at path into `dump`, or skips the test when openpyxl is missing.
#define KSAR_DUMP_XLSX_OR_SKIP(dump, path)                                                                   \
  ::ksar::test::XlsxDump dump = ::ksar::test::DumpXlsx(path);                                                \
  if (dump.skipped)                                                                                          \
    GTEST_SKIP() << dump.error;                                                                              \
  ASSERT_TRUE(dump.error.empty()) << dump.error
