// The application object: its name, the location of its profile and the list of live objects
// behind AfxGetApp().
#include "WinApp.h"

#include "ProgramFolders.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Keeps the live application objects in a mutex-guarded list whose last entry AfxGetApp returns,
// and forwards profile calls to the application's store. The public constructor adds the object
// and the destructor takes it out; while the list is empty, a static default object that never
// enters it answers instead. SetRegistryKey builds the INI path from the key and the application's
// own name.
std::mutex g_appsMutex;
std::vector<CWinApp*> g_apps; // live applications, latest last

CString DefaultAppName()
{
  CString name = GetModuleDirectory(TRUE);
  // Without a slash ReverseFind gives -1, so Mid(0) keeps the whole text.
  name = name.Mid(name.ReverseFind('/') + 1);
  return name.IsEmpty() ? CString("ksar") : name;
}

} // namespace

CWinApp::CWinApp(DefaultTag)
    : m_pszAppName(nullptr), m_pszRegistryKey(nullptr), m_strAppName(DefaultAppName()), m_bRegistered(false)
{
  m_pszAppName = m_strAppName;
}

CWinApp::CWinApp(LPCTSTR appName) : CWinApp(DefaultTag{})
{
  if (appName && *appName)
  {
    m_strAppName = appName;
    // Assigning the string may move its buffer, so the pointer is taken again.
    m_pszAppName = m_strAppName;
  }
  std::lock_guard lock(g_appsMutex);
  g_apps.push_back(this);
  m_bRegistered = true;
}

CWinApp::~CWinApp()
{
  if (!m_bRegistered)
    return;
  std::lock_guard lock(g_appsMutex);
  g_apps.erase(std::remove(g_apps.begin(), g_apps.end(), this), g_apps.end());
}

void CWinApp::SetDisplayName(LPCTSTR name)
{
  if (!name || !*name)
    return;
  m_strDisplayName = name;
  m_pszAppName = m_strDisplayName;
}

void CWinApp::SetRegistryKey(LPCTSTR key)
{
  m_strRegistryKey = key ? key : "";
  m_pszRegistryKey = m_strRegistryKey;

  CString folder;
  const CString home = GetUserConfigHome();
  if (!home.IsEmpty())
  {
    CString relative;
    int start = 0;
    // The key "Tools\..\Deck" gives "/Tools/Deck": dropping ".." keeps the folder below the config
    // home.
    for (CString part = m_strRegistryKey.Tokenize("\\/", start); start >= 0;
         part = m_strRegistryKey.Tokenize("\\/", start))
      if (part != "." && part != "..")
        relative += "/" + part;
    if (!relative.IsEmpty())
      folder = home + relative;
  }
  // Reached without a config home and also when no component of the key was usable.
  if (folder.IsEmpty())
  {
    m_profile.Open(CString());
    return;
  }
  CString fileName = m_strAppName;
  // A separator in the name would name another folder: "A/B" becomes "a_b.ini".
  fileName.Replace('/', '_');
  fileName.Replace('\\', '_');
  fileName.MakeLower();
  m_profile.Open(folder + "/" + fileName + ".ini");
}

void CWinApp::SetProfilePath(LPCTSTR iniPath) { m_profile.Open(CString(iniPath)); }

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
  return m_profile.GetString(section, entry, defaultValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
  return m_profile.GetInt(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
  return m_profile.WriteString(section, entry, value);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
  return m_profile.WriteInt(section, entry, value);
}

CWinApp* AfxGetApp()
{
  {
    std::lock_guard lock(g_appsMutex);
    if (!g_apps.empty())
      return g_apps.back();
  }
  static CWinApp defaultApp{CWinApp::DefaultTag{}};
  return &defaultApp;
}
