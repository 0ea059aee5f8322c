// The application's recent-file list, kept in the profile, and the document types of its file prompts.
#include "WinApp.h"

#include <algorithm>

namespace {

constexpr LPCTSTR kRecentSection = "Recent File List";
constexpr int kMaxRecentFiles = 20;

// Loads the profile's file again, taking in what other running programs wrote.
void Reload(CProfileStore& profile)
{
  const CString strPath = profile.GetPath();
  if (!strPath.IsEmpty())
    profile.Open(strPath);
}

CString RecentEntry(int i)
{
  CString entry;
  entry.Format("File%d", i + 1);
  return entry;
}

} // namespace

std::vector<CString> CWinApp::GetRecentFileList()
{
  std::vector<CString> paths;
  for (int i = 0; i < kMaxRecentFiles; ++i)
  {
    CString path = m_profile.GetString(kRecentSection, RecentEntry(i));
    if (!path.IsEmpty())
      paths.push_back(std::move(path));
  }
  return paths;
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
  const CString added(path);
  if (added.IsEmpty())
    return;
  // The list as other running programs left it, so no entry is lost or doubled.
  Reload(m_profile);
  std::vector<CString> paths = GetRecentFileList();
  paths.erase(std::remove(paths.begin(), paths.end(), added), paths.end());
  paths.insert(paths.begin(), added);
  if (paths.size() > static_cast<std::size_t>(kMaxRecentFiles))
    paths.resize(kMaxRecentFiles);
  StoreRecentFileList(paths);
}

void CWinApp::RemoveFromRecentFileList(LPCTSTR path)
{
  const CString removed(path);
  Reload(m_profile);
  std::vector<CString> paths = GetRecentFileList();
  const auto end = std::remove(paths.begin(), paths.end(), removed);
  if (end == paths.end())
    return;
  paths.erase(end, paths.end());
  StoreRecentFileList(paths);
}

void CWinApp::StoreRecentFileList(const std::vector<CString>& paths)
{
  // Every write rewrites the profile file: write only the entries that change.
  for (int i = 0; i < kMaxRecentFiles; ++i)
  {
    const CString entry = RecentEntry(i);
    const std::size_t k = static_cast<std::size_t>(i);
    if (k < paths.size())
    {
      if (m_profile.GetString(kRecentSection, entry) != paths[k])
        m_profile.WriteString(kRecentSection, entry, paths[k]);
    }
    else if (m_profile.HasEntry(kRecentSection, entry))
      m_profile.WriteString(kRecentSection, entry, nullptr);
  }
}

void CWinApp::AddDocTemplateFilter(LPCTSTR name, LPCTSTR extension)
{
  CDocTemplateFilter filter{CString(name), CString(extension)};
  if (!filter.strName.IsEmpty() && !filter.strExtension.IsEmpty())
    m_docFilters.push_back(std::move(filter));
}
