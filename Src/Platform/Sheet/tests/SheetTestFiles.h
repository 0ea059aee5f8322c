// Helpers of the Sheet tests: saving a control's workbook into a test folder (and into
// $KSAR_SHEET_OUT for review when it is set) and dumping it back through openpyxl.
#pragma once

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include "TempDir.h"
#include "TestFiles.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ksar::test
{

// A fixed creation time so that saved files are byte-for-byte repeatable.
constexpr std::time_t kSheetTestTime = 1700000000;

// Saves the workbook as dir/name (and a copy into $KSAR_SHEET_OUT); returns the saved path.
inline std::string SaveForTest(CXLControl& xl, const TempDir& dir, const std::string& name)
{
  xl.GetWorkbook()->GetContext().tCreated = kSheetTestTime;
  const std::string path = xl.SaveAs(dir.File(name).c_str()).GetString();
  if (const char* out = std::getenv("KSAR_SHEET_OUT"); out != nullptr && *out != '\0')
  {
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(path, std::filesystem::path(out) / std::filesystem::path(path).filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return path;
}

} // namespace ksar::test
