// CAutoSave: the autosave copy "AutoSave.nvk" in the user state folder, in the full project format.
// It writes only when the document changed since the last save or autosave and never while the
// shell is busy; a failure keeps the previous copy and is shown once in the status message pane.
// CBusyScope: the shell is busy (a modal wait, an outside program's run, a page's apply) while one
// lives.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstddef>

class CKsarDoc;

class CBusyScope
{
public:
  CBusyScope();
  ~CBusyScope();
  CBusyScope(const CBusyScope&) = delete;
  CBusyScope& operator=(const CBusyScope&) = delete;

  // TRUE while any scope lives or a modal wait is open (UI thread).
  static BOOL IsBusy();
};

class CAutoSave
{
public:
  static constexpr UINT kTimerId = 300;
  static constexpr UINT kPeriodMs = 300000;
  static constexpr const char* kFileName = "AutoSave.nvk";

  CAutoSave();

  // Writes the copy when due (see above). TRUE when a copy was written.
  BOOL WriteNow(CKsarDoc& doc);
  // The document counts as saved now (a save of the document itself): nothing is due until it changes.
  void OnDocumentSaved();

  // The copy's path: the user state folder and the file name.
  static CString GetAutoSavePath();

private:
  // A document that stays modified after an autosave is due again only when its bytes changed:
  // the size and CRC-32 of the last copy written.
  BOOL m_bHaveLast = FALSE;
  std::size_t m_nLastSize = 0;
  DWORD m_nLastCrc = 0;
  BOOL m_bFailureShown = FALSE;
};
