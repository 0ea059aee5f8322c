// CFileBrowserCtrl: the file list of the program's own file dialog as a state object: a folder, its
// entries (folders first, then the files the current filter matches; hidden entries left out), the
// selection, and the user's moves through the folders. The parent hears of them through WM_COMMAND
// with the FBN_* codes below.
#pragma once

#include "FileDialogService.h"
#include "String.h"
#include "Window/Wnd.h"

#include <cstdint>
#include <vector>

// clang-format off
inline constexpr UINT FBN_SELCHANGE    = 1; // the selected entry changed
inline constexpr UINT FBN_FOLDERCHANGE = 2; // another folder is shown
inline constexpr UINT FBN_FILEOK       = 3; // a file was activated: the dialog's OK
// clang-format on

struct CFileBrowserEntry
{
  CString strName;
  BOOL bFolder = FALSE;
  std::uint64_t nSize = 0;    // bytes; 0 for folders
  std::int64_t nModified = 0; // seconds since 1970-01-01 UTC

  bool operator==(const CFileBrowserEntry&) const = default;
};

class CFileBrowserCtrl : public CWnd
{
public:
  CFileBrowserCtrl() = default;

  using CWnd::Create;
  // A "KsarFileBrowser" window.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Shows the folder (a path of an existing folder; "." and ".." parts resolved, no trailing '/').
  // FALSE, nothing changed, for an empty path or one that is no folder. A folder that cannot be
  // read is shown empty. The selection is cleared.
  BOOL SetFolder(LPCTSTR lpszFolder);
  CString GetFolder() const;
  // Shows the folder above; FALSE at the top of the file system or without a folder.
  BOOL Up();
  // Lists the folder again (files added or removed since).
  void Refresh();

  // The type entries and the one whose patterns choose the files (0-based; clamped). Without
  // entries every file is listed.
  void SetFilters(const std::vector<CFileDialogFilter>& filters, int nCurrent = 0);
  const std::vector<CFileDialogFilter>& GetFilters() const;
  void SetCurrentFilter(int nFilter);
  int GetCurrentFilter() const;

  const std::vector<CFileBrowserEntry>& GetEntries() const;
  // The selected entry, -1 when none; SetSelection(-1) clears it. No notification.
  int GetSelection() const;
  BOOL SetSelection(int nEntry);
  // Folder + "/" + the selected entry's name; empty without a selection.
  CString GetSelectedPath() const;

  // The user selects an entry: FBN_SELCHANGE when the selection changed.
  void UserSelect(int nEntry);
  // The user activates an entry (double-click, Enter): a folder is entered (FBN_FOLDERCHANGE),
  // a file is selected and FBN_FILEOK sent.
  void UserActivate(int nEntry);
  // The user types a folder or presses "up": FBN_FOLDERCHANGE when another folder is shown.
  void UserSetFolder(LPCTSTR lpszFolder);
  void UserUp();

  // Takes the folder, filters, entries and selection of a browser stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  struct CState
  {
    CString strFolder;
    std::vector<CFileDialogFilter> filters;
    int nFilter = 0;
    std::vector<CFileBrowserEntry> entries;
    int nSelection = -1;
  };
  void List();
  bool IsEntry(int nEntry) const { return nEntry >= 0 && nEntry < static_cast<int>(m_state.entries.size()); }

  CState m_state;
};

// TRUE when the file name matches the pattern ('*' any run, '?' one character; ASCII letters
// compared without regard to case).
BOOL MatchFilePattern(const CString& name, const CString& pattern);
