// Headless LibreOffice conversions through RunProgram, each with its own user profile.
#include "LibreOfficeConvert.h"

#include "ProgramOnPath.h"
#include "RunProgram.h"
#include "TempDir.h"

#include "String.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ksar::test
{

LibreOfficeOutcome ConvertWithLibreOffice(const std::string& input, const std::string& filter,
                                          const std::string& outDir, bool bRecalculate)
{
  LibreOfficeOutcome outcome;
  const std::string soffice = FindProgramOnPath("soffice");
  if (soffice.empty())
  {
    // Kept apart from a failed conversion, with no error text, so that the caller can skip the
    // test instead of failing it.
    outcome.m_bMissing = true;
    return outcome;
  }
  // Stays in scope until the function returns, so the profile folder outlasts the soffice run that
  // uses it.
  const TempDir profile;
  if (bRecalculate)
  {
    // Formula/Load OOXMLRecalcMode 0: always recalculate.
    std::error_code ec;
    // LibreOffice reads its settings from the "user" folder inside the profile as it starts, so
    // the file must be complete before the run. The temporary stream closes it at the end of the
    // statement.
    std::filesystem::create_directories(profile.Path() / "user", ec);
    std::ofstream(profile.Path() / "user" / "registrymodifications.xcu")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
           "oor:op=\"fuse\"><value>0</value></prop></item>\n"
           "</oor:items>\n";
  }
  const std::vector<std::string> argv = {
      soffice,        "-env:UserInstallation=file://" + profile.Path().string(),
      "--headless",   "--norestore",
      "--convert-to", filter,
      "--outdir",     outDir,
      input};
  const ProgramOutcome run = RunProgram(argv, std::chrono::seconds(120));
  std::error_code ec;
  // Any entry in outDir counts as output, so the caller has to pass a folder that is empty before
  // the call; older files there would pass for a result.
  const bool bWrote = std::filesystem::exists(outDir, ec) && !std::filesystem::is_empty(outDir, ec);
  // Tested from the earliest failure to the latest, since the exit code means something only for a
  // run that started, kept within its time and exited by itself. An exit code of 0 is not enough
  // either: a run that leaves outDir empty is reported with both of its output streams, as the
  // reason may be in either.
  if (!run.m_bStarted)
    outcome.m_strError = "soffice could not be started";
  else if (run.m_bTimedOut)
    outcome.m_strError = "soffice did not end within 120 s";
  else if (!run.m_bExited || run.m_nExitCode != 0)
  {
    CString code;
    code.Format("%d (signal %d)", run.m_nExitCode, run.m_nSignal);
    outcome.m_strError = "soffice ended with " + std::string(code.GetString()) + ": " + run.m_strStderr;
  }
  else if (!bWrote)
    outcome.m_strError = "soffice wrote nothing: " + run.m_strStdout + run.m_strStderr;
  else
    outcome.m_bConverted = true;
  return outcome;
}

} // namespace ksar::test
