// CAutoSave: the recovery copies of modified projects, one per project, in the folder "recovery" of
// the user state folder, in the full project format. A document's copy is "<slot>.nvk" with
// "<slot>.source" beside it, which names the project's path (empty for an untitled one) and the
// program that wrote it (ProcessIdentity.h). A project's slot follows from its path, so every
// program that has it open writes the same copy; an untitled project's slot names its program, so
// untitled projects of two programs never share one. The timer writes only when the document changed
// since the last copy and never while the shell is busy; a failure keeps the previous copy and is
// shown once in the status message pane. The end of the session writes the copy of a modified
// project at once. A real save or a discarded change removes the copy of that project; opening it
// (or starting untitled) while a copy is left by a program that no longer runs offers the copy back.
// A copy an older build left ("AutoSave.nvk" and "AutoSave.source" in the state folder) is offered
// and removed in the same way.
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
  static constexpr const char* kFolderName = "recovery";
  static constexpr const char* kLegacyFileName = "AutoSave.nvk";
  static constexpr const char* kLegacySourceFileName = "AutoSave.source";

  CAutoSave();

  // Writes the copy when due (see above). TRUE when a copy was written.
  BOOL WriteNow(CKsarDoc& doc);

  // Writes the copy of the document and its source now; FALSE with the reason on a failure, and then
  // the previous copy is as it was.
  static BOOL WriteCopy(CKsarDoc& doc, CString& strError);
  // The path of the document's copy; empty without a state folder.
  static CString GetCopyPath(const CKsarDoc& doc);
  // The copy of the project of the path (empty: an untitled project of this program).
  static CString GetCopyPathOf(const CString& strProjectPath);
  // Removes the document's copy, and an older build's copy of its project.
  static void DiscardCopyOf(const CKsarDoc& doc);
  // Removes the copy of the project of the path, and an older build's copy of it.
  static void DiscardCopyOf(const CString& strProjectPath);
  // Asks whether to take the copy left for the document's project (its path; an untitled document
  // gets the newest untitled copy) in place of what was opened. Copies of a program that still runs
  // are its own and are not offered. Yes loads the copy into the document, which keeps its path, is
  // modified and writes its copies into that slot from then on; No removes the copy. TRUE when the
  // copy was taken. Nothing is asked while dialogs are not allowed.
  static BOOL OfferCopy(CKsarDoc& doc);

private:
  // A document that stays modified after an autosave is due again only when its bytes changed:
  // the copy and the size and CRC-32 of the bytes last written there (while that copy is still there).
  CString m_strLastCopy;
  std::size_t m_nLastSize = 0;
  DWORD m_nLastCrc = 0;
  BOOL m_bFailureShown = FALSE;
};

// The message that offers the copy back.
inline constexpr char kMsgAutoSaveOffer[] =
    "자동 저장된 파일이 있습니다 (%s, %s).\n프로그램이 정상적으로 끝나지 않아 저장하지 못한 변경 내용입니다. "
    "자동 저장된 파일을 불러오시겠습니까?\n(아니요: 자동 저장된 파일을 지웁니다)";
