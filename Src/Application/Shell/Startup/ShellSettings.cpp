// Reads and writes of the shell's profile values through the application's profile.
#include "Startup/ShellSettings.h"

#include "WinApp.h"

CString GetShellSetting(const CShellSetting& setting, LPCTSTR pszDefault)
{
  return AfxGetApp()->GetProfileString(setting.pszSection, setting.pszEntry, pszDefault);
}

int GetShellSettingInt(const CShellSetting& setting, int nDefault)
{
  return static_cast<int>(AfxGetApp()->GetProfileInt(setting.pszSection, setting.pszEntry, nDefault));
}

BOOL WriteShellSetting(const CShellSetting& setting, LPCTSTR pszValue)
{
  return AfxGetApp()->WriteProfileString(setting.pszSection, setting.pszEntry, pszValue);
}

BOOL WriteShellSettingInt(const CShellSetting& setting, int nValue)
{
  return AfxGetApp()->WriteProfileInt(setting.pszSection, setting.pszEntry, nValue);
}
