// The crash report's file.
#include "Startup/CrashReport.h"

#include "Frame/ProgramInfo.h"

#include "ProgramFolders.h"

#include <fstream>

CString WriteCrashReport(const CString& strFolder, const char* pszWhat, std::time_t now)
{
  // The folder tree is made up to its last separator: the folder itself needs one after it.
  if (strFolder.IsEmpty() || !CreateDirectoryTree(strFolder + "/"))
    return CString();
  char stamp[32] = {};
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const CString strPath = strFolder + "/crash-" + stamp + ".txt";
  std::ofstream report(strPath.GetString());
  report << kProgramDisplayName << ' ' << kProgramVersion << '\n' << pszWhat << '\n';
  report.close();
  return report ? strPath : CString();
}
