// Converting a written file with headless LibreOffice for the tests that check what a spreadsheet
// program makes of it (PDF pages and texts, recalculated CSV). Each call runs soffice with a private
// user profile, so parallel tests never share one.
#pragma once

#include <string>

namespace ksar::test
{

struct LibreOfficeOutcome
{
  bool m_bMissing = false; // no soffice on PATH: the caller skips
  bool m_bConverted = false;
  std::string m_strError; // why the conversion failed (exit code, timeout, output)
};

// Runs `soffice --headless --convert-to <filter> --outdir <outDir> <input>` with a bound of 120 s.
// Converted: soffice ended with 0 and wrote at least one file into outDir. With bRecalculate the
// profile makes LibreOffice compute every formula of a workbook on load instead of taking the
// results cached in the file (which it otherwise trusts).
LibreOfficeOutcome ConvertWithLibreOffice(const std::string& input, const std::string& filter,
                                          const std::string& outDir, bool bRecalculate = false);

} // namespace ksar::test

// Skips the test with a clear message when soffice is missing; fails it when the conversion fails.
#define KSAR_CONVERT_WITH_LIBREOFFICE_OR_SKIP(input, filter, outDir, ...)                                    \
  do                                                                                                         \
  {                                                                                                          \
    const ::ksar::test::LibreOfficeOutcome outcome_ =                                                        \
        ::ksar::test::ConvertWithLibreOffice(input, filter, outDir __VA_OPT__(, ) __VA_ARGS__);              \
    if (outcome_.m_bMissing)                                                                                 \
      GTEST_SKIP() << "soffice is not installed (scripts/setup installs libreoffice-calc-nogui)";            \
    ASSERT_TRUE(outcome_.m_bConverted) << outcome_.m_strError;                                               \
  } while (false)
