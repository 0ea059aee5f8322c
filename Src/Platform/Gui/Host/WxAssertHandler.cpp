// The program's handler of the toolkit's assertions: standard error and the run log, the toolkit's
// dialog in a debug build only.
#include "Host/WxAssertHandler.h"

#include "DialogGate.h"
#include "ProgramFolders.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>
#include <ctime>
#include <mutex>

namespace
{
wxAssertHandler_t g_previousHandler = nullptr;
std::mutex g_logMutex;

void AppendToLog(const CString& strLine)
{
  const CString strLog = GetToolkitAssertionLog();
  const int nSlash = strLog.ReverseFind('/');
  if (nSlash <= 0 || !CreateDirectoryTree(strLog.Left(nSlash + 1)))
    return;
  char stamp[32] = {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  const std::lock_guard<std::mutex> lock(g_logMutex);
  if (std::FILE* pFile = std::fopen(strLog.GetString(), "a"))
  {
    std::fputs((CString(stamp) + " " + strLine + "\n").GetString(), pFile);
    std::fclose(pFile);
  }
}

void OnToolkitAssertion(const wxString& file, int nLine, const wxString& func, const wxString& cond,
                        const wxString& msg)
{
  const CString strLine =
      FormatToolkitAssertion(file.utf8_str(), nLine, func.utf8_str(), cond.utf8_str(), msg.utf8_str());
  std::fputs(("Ksar: " + strLine + "\n").GetString(), stderr);
  AppendToLog(strLine);
#ifndef NDEBUG
  if (g_previousHandler && AreDialogsAllowed())
    g_previousHandler(file, nLine, func, cond, msg);
#endif
}
} // namespace

CString FormatToolkitAssertion(const char* pszFile, int nLine, const char* pszFunc, const char* pszCond,
                               const char* pszMsg)
{
  CString strLine;
  strLine.Format("%s(%d): assert \"%s\" failed in %s()", pszFile ? pszFile : "", nLine,
                 pszCond ? pszCond : "", pszFunc ? pszFunc : "");
  if (pszMsg && *pszMsg)
    strLine += CString(": ") + pszMsg;
  return strLine;
}

CString GetToolkitAssertionLog()
{
  const CString strFolder = GetUserStateFolder();
  return strFolder.IsEmpty() ? CString() : strFolder + "/ksar.log";
}

void InstallToolkitAssertHandler()
{
  const wxAssertHandler_t previous = wxSetAssertHandler(&OnToolkitAssertion);
  if (previous != &OnToolkitAssertion)
    g_previousHandler = previous;
}
