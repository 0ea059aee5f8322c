// CWinApp, the application object the program's libraries reach through AfxGetApp(); here it
// carries the application's name and its profile (the settings the program keeps in the registry).
#pragma once

#include "Profile.h"
#include "String.h"
#include "Types.h"

#include <vector>

// One document type of the file prompts: its shown name and its extension with the dot (".nvk").
struct CDocTemplateFilter
{
  CString strName;
  CString strExtension;

  bool operator==(const CDocTemplateFilter&) const = default;
};

class CWinApp
{
public:
  // The new object is the application AfxGetApp returns while it lives (the latest one constructed
  // wins). appName nullptr or "" takes the executable's file name. The profile is kept in memory
  // until SetRegistryKey or SetProfilePath gives it a file.
  explicit CWinApp(LPCTSTR appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  // Keeps the profile in <config home>/<key>/<application name in lower case>.ini and loads it.
  // Separators in key make nested folders; "." and ".." components are dropped. Without a config
  // home (no HOME) the profile stays in memory.
  void SetRegistryKey(LPCTSTR key);
  // Keeps the profile in the given INI file and loads it; nullptr or "" keeps it in memory.
  void SetProfilePath(LPCTSTR iniPath);

  // The profile calls of the program, as CProfileStore's GetString, GetInt and WriteString.
  CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
  UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
  BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
  BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);

  // The most recently used files, kept in the profile section "Recent File List" as "File1" (the
  // newest) to "File20". Adding a path puts it first; a path already listed (compared exactly, as
  // Linux paths are case-sensitive) moves to the front; the oldest beyond 20 drops out. Empty paths
  // are ignored.
  void AddToRecentFileList(LPCTSTR path);
  // Takes the path (compared exactly) out of the list; nothing when it is not listed.
  void RemoveFromRecentFileList(LPCTSTR path);
  // The listed paths, newest first; empty entries of the profile are skipped.
  std::vector<CString> GetRecentFileList();

  // The document types offered by the file prompts, in the order they were added. An entry without
  // a name or an extension is not kept.
  void AddDocTemplateFilter(LPCTSTR name, LPCTSTR extension);
  const std::vector<CDocTemplateFilter>& GetDocTemplateFilters() const { return m_docFilters; }

  // The wait cursor through the wait-cursor service (WaitCursor.h); nested calls are counted.
  void BeginWaitCursor();
  void EndWaitCursor();

  CProfileStore& GetProfileStore() { return m_profile; }
  // The INI file of the profile, or empty while it is kept in memory.
  CString GetProfilePath() const { return m_profile.GetPath(); }

  // The name the user reads in captions becomes m_pszAppName; the profile keeps the file of the
  // application's own name. An empty name is ignored.
  void SetDisplayName(LPCTSTR name);

  LPCTSTR m_pszAppName;     // never nullptr
  LPCTSTR m_pszRegistryKey; // nullptr until SetRegistryKey

private:
  struct DefaultTag
  {
  };
  explicit CWinApp(DefaultTag);
  friend CWinApp* AfxGetApp();

  // Writes File1.. from paths and deletes the entries after them.
  void StoreRecentFileList(const std::vector<CString>& paths);

  CString m_strAppName;
  CString m_strDisplayName;
  CString m_strRegistryKey;
  CProfileStore m_profile;
  std::vector<CDocTemplateFilter> m_docFilters;
  bool m_bRegistered;
};

// The application object: the latest CWinApp alive, or a default one (in-memory profile) when none
// is, so libraries and tests can call it at any time. Never nullptr.
CWinApp* AfxGetApp();
