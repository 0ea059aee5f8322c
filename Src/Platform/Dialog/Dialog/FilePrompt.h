// CFilePrompt: what the file dialogs share: the MFC-style settings (m_ofn, OFN_* flags), the run of
// the prompt through the Host file-dialog service and the queries of the chosen paths.
#pragma once

#include "FileDialogService.h"
#include "String.h"
#include "Types.h"

#include <vector>

// clang-format off
inline constexpr DWORD OFN_READONLY         = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT  = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY     = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR      = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST    = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST    = 0x00001000;
inline constexpr DWORD OFN_EXPLORER         = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING     = 0x00800000;
// clang-format on

// The settings of a prompt the program may change before DoModal. The texts are the caller's and
// must live until DoModal returns. nFilterIndex is 1-based and holds the chosen type afterwards.
struct OPENFILENAME
{
  DWORD Flags = 0;
  LPCTSTR lpstrTitle = nullptr;
  LPCTSTR lpstrInitialDir = nullptr;
  DWORD nFilterIndex = 1;
};

class CFilePrompt
{
public:
  // An open (bOpenFileDialog TRUE) or save prompt. defExt may carry a leading "*." or "."; fileName
  // is the name shown first; filter is "name|pattern;pattern|...||" (see ParseFileDialogFilter).
  CFilePrompt(BOOL bOpenFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter);
  virtual ~CFilePrompt() = default;

  OPENFILENAME m_ofn;

  // The chosen path (the first one of several); before a choice, the name shown first.
  CString GetPathName() const;
  // Parts of GetPathName: the file name, its extension without the dot, the name without the
  // extension, and the folder without a trailing '/'.
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  // Walks every chosen path (several with OFN_ALLOWMULTISELECT); null when there is none.
  POSITION GetStartPosition() const;
  // The path at pos; pos moves to the next one, or null after the last.
  CString GetNextPathName(POSITION& pos) const;

  BOOL IsOpenPrompt() const { return m_bOpen; }
  const std::vector<CFileDialogFilter>& GetFilters() const { return m_filters; }
  const CString& GetDefaultExtension() const { return m_strDefExt; }

protected:
  // Shows the prompt through the file-dialog service: IDOK with the chosen paths kept (a save gets
  // the default extension on a name without one), or IDCANCEL with nothing changed. Throws
  // std::logic_error off the UI thread.
  int RunPrompt();
  // A choice made in a dialog of the program's own: the path (a save's name without an extension
  // gets the default one) and the 1-based index of the type shown.
  void SetChosenPath(const CString& path, int nFilterIndex);
  // The name the prompt shows first, as the caller gave it.
  const CString& GetInitialFileName() const { return m_strFileName; }

private:
  BOOL m_bOpen;
  CString m_strDefExt;
  CString m_strFileName;
  std::vector<CFileDialogFilter> m_filters;
  std::vector<CString> m_paths;
};
