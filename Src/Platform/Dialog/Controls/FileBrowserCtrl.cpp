// Folder listing, filters, selection and the user's moves of the file browser.
#include "Controls/FileBrowserCtrl.h"

#include "Controls/Collation.h"
#include "Controls/StandIn.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
char FoldAscii(char c)
{
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Iterative glob match with back-tracking to the last '*': linear in practice, no recursion depth.
bool Match(const char* name, const char* pattern)
{
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name)
  {
    if (*pattern == '*')
    {
      star = pattern++;
      resume = name;
    }
    else if (*pattern == '?' || (*pattern && FoldAscii(*pattern) == FoldAscii(*name)))
    {
      ++pattern;
      ++name;
    }
    else if (star)
    {
      pattern = star + 1;
      name = ++resume;
    }
    else
      return false;
  }
  while (*pattern == '*')
    ++pattern;
  return *pattern == '\0';
}

// "*.*" means every file, with or without a dot in its name.
bool MatchesAnyFile(const CString& pattern)
{
  return pattern == "*" || pattern == "*.*";
}

std::int64_t SecondsSinceEpoch(const fs::file_time_type& time)
{
  const auto system = std::chrono::file_clock::to_sys(time);
  return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

CString NormalFolder(const CString& folder)
{
  std::error_code error;
  fs::path path = fs::absolute(fs::path(folder.GetString()), error).lexically_normal();
  if (error)
    return CString();
  CString text(path.string().c_str());
  while (text.GetLength() > 1 && text.Right(1) == "/")
    text = text.Left(text.GetLength() - 1);
  return text;
}
} // namespace

BOOL MatchFilePattern(const CString& name, const CString& pattern)
{
  return MatchesAnyFile(pattern) || Match(name.GetString(), pattern.GetString());
}

BOOL CFileBrowserCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("KsarFileBrowser", "", dwStyle, rect, pParentWnd, nID);
}

BOOL CFileBrowserCtrl::SetFolder(LPCTSTR lpszFolder)
{
  if (!Exists("SetFolder") || !lpszFolder || !*lpszFolder)
    return FALSE;
  const CString folder = NormalFolder(lpszFolder);
  std::error_code error;
  if (folder.IsEmpty() || !fs::is_directory(fs::path(folder.GetString()), error))
    return FALSE;
  m_state.strFolder = folder;
  List();
  return TRUE;
}

CString CFileBrowserCtrl::GetFolder() const
{
  return Exists("GetFolder") ? m_state.strFolder : CString();
}

BOOL CFileBrowserCtrl::Up()
{
  if (!Exists("Up") || m_state.strFolder.IsEmpty() || m_state.strFolder == "/")
    return FALSE;
  return SetFolder(fs::path(m_state.strFolder.GetString()).parent_path().string().c_str());
}

void CFileBrowserCtrl::Refresh()
{
  if (Exists("Refresh") && !m_state.strFolder.IsEmpty())
    List();
}

void CFileBrowserCtrl::SetFilters(const std::vector<CFileDialogFilter>& filters, int nCurrent)
{
  if (!Exists("SetFilters"))
    return;
  m_state.filters = filters;
  m_state.nFilter = 0;
  SetCurrentFilter(nCurrent);
}

const std::vector<CFileDialogFilter>& CFileBrowserCtrl::GetFilters() const
{
  return m_state.filters;
}

void CFileBrowserCtrl::SetCurrentFilter(int nFilter)
{
  if (!Exists("SetCurrentFilter"))
    return;
  const int last = std::max(static_cast<int>(m_state.filters.size()) - 1, 0);
  m_state.nFilter = std::clamp(nFilter, 0, last);
  if (!m_state.strFolder.IsEmpty())
    List();
  else
    NotifyPeer(WndAspect::Content);
}

int CFileBrowserCtrl::GetCurrentFilter() const
{
  return Exists("GetCurrentFilter") ? m_state.nFilter : 0;
}

const std::vector<CFileBrowserEntry>& CFileBrowserCtrl::GetEntries() const
{
  return m_state.entries;
}

int CFileBrowserCtrl::GetSelection() const
{
  return Exists("GetSelection") ? m_state.nSelection : -1;
}

BOOL CFileBrowserCtrl::SetSelection(int nEntry)
{
  if (!Exists("SetSelection") || (nEntry != -1 && !IsEntry(nEntry)))
    return FALSE;
  m_state.nSelection = nEntry;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

CString CFileBrowserCtrl::GetSelectedPath() const
{
  if (!Exists("GetSelectedPath") || !IsEntry(m_state.nSelection))
    return CString();
  const CString& folder = m_state.strFolder;
  return (folder == "/" ? folder : folder + "/") + m_state.entries[m_state.nSelection].strName;
}

void CFileBrowserCtrl::UserSelect(int nEntry)
{
  if (!Exists("UserSelect") || !IsWindowEnabled() || !IsEntry(nEntry) || nEntry == m_state.nSelection)
    return;
  m_state.nSelection = nEntry;
  NotifyPeer(WndAspect::Content);
  NotifyParentCommand(FBN_SELCHANGE);
}

void CFileBrowserCtrl::UserActivate(int nEntry)
{
  if (!Exists("UserActivate") || !IsWindowEnabled() || !IsEntry(nEntry))
    return;
  const CFileBrowserEntry entry = m_state.entries[nEntry];
  if (entry.bFolder)
  {
    UserSetFolder((m_state.strFolder == "/" ? m_state.strFolder : m_state.strFolder + "/") + entry.strName);
    return;
  }
  UserSelect(nEntry);
  if (GetSafeHwnd())
    NotifyParentCommand(FBN_FILEOK);
}

void CFileBrowserCtrl::UserSetFolder(LPCTSTR lpszFolder)
{
  if (!Exists("UserSetFolder") || !IsWindowEnabled())
    return;
  const CString before = m_state.strFolder;
  if (SetFolder(lpszFolder) && m_state.strFolder != before)
    NotifyParentCommand(FBN_FOLDERCHANGE);
}

void CFileBrowserCtrl::UserUp()
{
  if (!Exists("UserUp") || !IsWindowEnabled())
    return;
  const CString before = m_state.strFolder;
  if (Up() && m_state.strFolder != before)
    NotifyParentCommand(FBN_FOLDERCHANGE);
}

void CFileBrowserCtrl::List()
{
  std::vector<CFileBrowserEntry> folders;
  std::vector<CFileBrowserEntry> files;
  const std::vector<CString>* pPatterns =
      m_state.filters.empty() ? nullptr : &m_state.filters[m_state.nFilter].patterns;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(m_state.strFolder.GetString()), error), end; !error && it != end;
       it.increment(error))
  {
    const CString name(it->path().filename().string().c_str());
    if (name.IsEmpty() || name[0] == '.')
      continue;
    std::error_code entryError;
    CFileBrowserEntry entry;
    entry.strName = name;
    entry.bFolder = it->is_directory(entryError) ? TRUE : FALSE;
    const auto modified = it->last_write_time(entryError);
    if (!entryError)
      entry.nModified = SecondsSinceEpoch(modified);
    if (entry.bFolder)
    {
      folders.push_back(entry);
      continue;
    }
    if (pPatterns && std::none_of(pPatterns->begin(), pPatterns->end(),
                                  [&](const CString& p) { return MatchFilePattern(name, p); }))
      continue;
    const auto size = it->file_size(entryError);
    entry.nSize = entryError ? 0 : size;
    files.push_back(entry);
  }
  auto byName = [](const CFileBrowserEntry& a, const CFileBrowserEntry& b)
  { return CollateText(a.strName, b.strName) < 0; };
  std::stable_sort(folders.begin(), folders.end(), byName);
  std::stable_sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), files.begin(), files.end());
  m_state.entries = std::move(folders);
  m_state.nSelection = -1;
  NotifyPeer(WndAspect::Content);
}

LRESULT CFileBrowserCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CFileBrowserCtrl::TakeOverFrom(CWnd& standIn)
{
  TakeOverState(*this, standIn, &CFileBrowserCtrl::m_state);
}
