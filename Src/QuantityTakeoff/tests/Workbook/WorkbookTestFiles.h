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
