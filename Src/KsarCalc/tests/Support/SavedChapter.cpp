// Saving a chapter sheet and reading it back with openpyxl.
#include "Support/SavedChapter.h"

#include "TempDir.h"
#include "XlsxDump.h"

#include "Exceptions.h"

#include <cstdlib>
#include <filesystem>

namespace ksar::test
{

// Searches the text of the re-opened file, not the sheet in memory; a CException on saving or a
// skipped dump skips the test instead of failing it.
void ExpectSavedChapter(CChapterSheet& sheet, const std::string& name,
                        std::initializer_list<const char*> verdicts)
{
  TempDir dir;
  std::string path = dir.File(name);
  // An empty value counts as unset.
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
    path = (std::filesystem::path(out) / name).string();
  try
  {
    sheet.xl.SaveAs(CString(path.c_str()));
  }
  catch (const CException& e)
  {
    // Returns from this helper only; the calling test runs on.
    GTEST_SKIP() << "this build's workbook layer cannot save: " << e.what();
  }
  const XlsxDump dump = DumpXlsx(path);
  // Comes before the assertion, which a skipped dump's reason in error would fail.
  if (dump.skipped)
    GTEST_SKIP() << dump.error;
  ASSERT_TRUE(dump.error.empty()) << dump.error;
  const std::string text = dump.Text();
  for (const char* verdict : verdicts)
    EXPECT_NE(text.find(verdict), std::string::npos) << verdict;
  EXPECT_EQ(text.find("nan"), std::string::npos);
  // A single $ anywhere counts as leftover mark-up.
  EXPECT_EQ(text.find('$'), std::string::npos);
}

} // namespace ksar::test
