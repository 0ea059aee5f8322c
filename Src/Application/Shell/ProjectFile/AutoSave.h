// CAutoSave: the autosave copy "AutoSave.nvk" in the user state folder, in the full project format,
// with the path of the project it was written for beside it ("AutoSave.source", empty for an
// untitled project). The timer writes only when the document changed since the last copy and never
// while the shell is busy; a failure keeps the previous copy and is shown once in the status message
// pane. The end of the session writes the copy of a modified project at once. A real save or a
// discarded change removes the copy of that project; opening it while a copy is left (the program
// was killed or crashed) offers the copy back.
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
  static constexpr const char* kSourceFileName = "AutoSave.source";

  CAutoSave();

  // Writes the copy when due (see above). TRUE when a copy was written.
  BOOL WriteNow(CKsarDoc& doc);

  // Writes the copy of the document and its source now; FALSE with the reason on a failure, and then
  // the previous copy is as it was.
  static BOOL WriteCopy(CKsarDoc& doc, CString& strError);
  // The copy's path: the user state folder and the file name; empty without a state folder.
  static CString GetAutoSavePath();
  // Whether a copy is left, and the path of the project it was written for.
  static BOOL FindCopy(CString& strSource);
  // Removes the copy when it was written for the project of the path (empty: untitled).
  static void DiscardCopyOf(const CString& strProjectPath);
  // Asks whether to take the copy left for the document's project (its path, or untitled) in place
  // of what was opened. Yes loads it into the document, which keeps its path and is modified; No
  // removes the copy. TRUE when the copy was taken. Nothing is asked while dialogs are not allowed.
  static BOOL OfferCopy(CKsarDoc& doc);

private:
  // A document that stays modified after an autosave is due again only when its bytes changed:
  // the size and CRC-32 of the last copy written (while that copy is still there).
  BOOL m_bHaveLast = FALSE;
  std::size_t m_nLastSize = 0;
  DWORD m_nLastCrc = 0;
  BOOL m_bFailureShown = FALSE;
};

// The message that offers the copy back.
inline constexpr char kMsgAutoSaveOffer[] =
    "자동 저장된 파일이 있습니다 (%s, %s).\n프로그램이 정상적으로 끝나지 않아 저장하지 못한 변경 내용입니다. "
    "자동 저장된 파일을 불러오시겠습니까?\n(아니요: 자동 저장된 파일을 지웁니다)";
