// The dump of a written .xlsx file by xlsx_dump.py (openpyxl and zipfile), read back as flat
// records of texts, for the tests of every layer that writes workbooks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ksar::test
{

using XlsxRecord = std::map<std::string, std::string>;

struct XlsxDump
{
  // Empty when the dump could not run; skipped says why it was skipped (openpyxl missing).
  std::vector<XlsxRecord> records;
  std::string error;
  bool skipped = false;

  // Records of a kind whose fields include all of the given ones.
  std::vector<XlsxRecord> Find(const std::string& kind, const XlsxRecord& fields = {}) const;
  // The only such record; none when there is none or more than one.
  std::optional<XlsxRecord> One(const std::string& kind, const XlsxRecord& fields = {}) const;
  // The records of one sheet, one per line in dump order, for comparing whole dumps.
  std::string Text() const;
};

// Runs the dump script with an interpreter on the workbook.
XlsxDump DumpXlsxWith(const std::string& python, const std::string& script, const std::string& path);
#if defined(KSAR_SYSTEM_PYTHON3) && defined(KSAR_XLSX_DUMP_SCRIPT)
// The same with the system interpreter and the shared script (both named by KsarTestSupport).
inline XlsxDump DumpXlsx(const std::string& path)
{
  return DumpXlsxWith(KSAR_SYSTEM_PYTHON3, KSAR_XLSX_DUMP_SCRIPT, path);
}
#endif

// Parses one flat JSON object whose values are texts; false for anything else.
bool ParseFlatJson(const std::string& line, XlsxRecord& record);

} // namespace ksar::test

#if defined(KSAR_SYSTEM_PYTHON3) && defined(KSAR_XLSX_DUMP_SCRIPT)
// In a test: dumps the workbook at path into `dump`, or skips the test when openpyxl is missing.
#define KSAR_DUMP_XLSX_OR_SKIP(dump, path)                                                                   \
  ::ksar::test::XlsxDump dump = ::ksar::test::DumpXlsx(path);                                                \
  if (dump.skipped)                                                                                          \
    GTEST_SKIP() << dump.error;                                                                              \
  ASSERT_TRUE(dump.error.empty()) << dump.error
#endif
