// The shared run of the file dialogs through the Host file-dialog service and their path queries.
#include "Dialog/FilePrompt.h"

#include "Dialog/FileDialogFilter.h"
#include "FileDialogStart.h"

#include "File.h"
#include "MessageBox.h"
#include "MessageBus.h"

#include <utility>

// Turns the MFC-style settings into one request to the file-dialog service and keeps the answer
// for the path queries. The constructor reads the extension and filter texts once; m_ofn stays
// open to changes until RunPrompt copies it. RunPrompt and SetChosenPath both fill m_paths and
// write the chosen type back to m_ofn. The name, extension, title and folder queries all derive
// from GetPathName, so they follow the first chosen path, or the initial name while m_paths is
// empty.
CFilePrompt::CFilePrompt(BOOL bOpenFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter)
    : m_bOpen(bOpenFileDialog), m_strDefExt(NormaliseDefaultExtension(defExt)), m_strFileName(fileName),
      m_filters(ParseFileDialogFilter(filter))
{
  m_ofn.Flags = flags;
}

int CFilePrompt::RunPrompt()
{
  RequireUiThread("DoModal of a file dialog");
  CFileDialogRequest request;
  request.kind = m_bOpen ? FileDialogKind::Open : FileDialogKind::Save;
  request.strTitle = CString(m_ofn.lpstrTitle);
  request.filters = m_filters;
  request.nFilterIndex = static_cast<int>(m_ofn.nFilterIndex);
  request.strDefaultExt = m_strDefExt;
  request.strInitialFolder = GetPromptFolder(m_ofn.lpstrInitialDir);
  request.strInitialFile = m_strFileName;
  request.bOverwritePrompt = (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0;
  request.bFileMustExist = (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0;
  request.bPathMustExist = (m_ofn.Flags & OFN_PATHMUSTEXIST) != 0;
  request.bHideReadOnly = (m_ofn.Flags & OFN_HIDEREADONLY) != 0;
  request.bMultipleSelection = (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;

  CFileDialogResult result;
  if (!GetFileDialogService().ShowFileDialog(WithBareInitialFile(std::move(request)), result) ||
      result.paths.empty())
    return IDCANCEL;
  // The old choice is dropped only here, after the cancel return, so a cancelled second run keeps
  // the paths of the first.
  m_paths.clear();
  for (const CString& path : result.paths)
    m_paths.push_back(m_bOpen ? path : AppendDefaultExtension(path, m_strDefExt));
  m_ofn.nFilterIndex = static_cast<DWORD>(result.nFilterIndex);
  return IDOK;
}

void CFilePrompt::SetChosenPath(const CString& path, int nFilterIndex)
{
  m_paths.assign(1, m_bOpen ? path : AppendDefaultExtension(path, m_strDefExt));
  m_ofn.nFilterIndex = static_cast<DWORD>(nFilterIndex);
}

CString CFilePrompt::GetPathName() const { return m_paths.empty() ? m_strFileName : m_paths.front(); }

CString CFilePrompt::GetFileName() const { return GetPathFileName(GetPathName()); }

CString CFilePrompt::GetFileExt() const
{
  const CString name = GetFileName();
  const CString title = GetPathFileTitle(name);
  // The extra 1 skips the dot: "plan.ksa" has the title "plan" of length 4, so Mid(5) gives "ksa".
  return title == name ? CString() : name.Mid(title.GetLength() + 1);
}

CString CFilePrompt::GetFileTitle() const { return GetPathFileTitle(GetPathName()); }

CString CFilePrompt::GetFolderPath() const
{
  const CString path = GetPathName();
  const int slash = path.ReverseFind('/');
  // A slash at index 0 is the root and is kept: "/plan.ksa" gives "/", "/w/plan.ksa" gives "/w".
  return slash < 0 ? CString() : path.Left(slash > 0 ? slash : 1);
}

POSITION CFilePrompt::GetStartPosition() const
{
  // A position is the index of the next path plus one, so the first one is never null.
  return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CString CFilePrompt::GetNextPathName(POSITION& pos) const
{
  // A null pos wraps to the largest index here and is caught by the test below.
  const std::size_t index = reinterpret_cast<std::uintptr_t>(pos) - 1;
  if (!pos || index >= m_paths.size())
  {
    pos = nullptr;
    return CString();
  }
  // With two paths, position 1 returns index 0 and moves to 2; position 2 returns index 1 and
  // becomes null.
  pos = index + 1 < m_paths.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
  return m_paths[index];
}
