// The alignment export to the outside alignment program and the read-back of its edits.
#include "View2D/AlignmentExport.h"

#include "Document/KsarDoc.h"
#include "ProjectFile/AutoSave.h"
#include "Startup/ShellSettings.h"

#include "ChildProcess.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "WaitService.h"

#include "Archive.h"
#include "File.h"
#include "LineInfoApp.h"
#include "LineInfoFile.h"
#include "Root/KsarDataStd.h"
#include "SaveFile.h"

#include <filesystem>
#include <memory>

namespace
{

// Takes one alignment through a fixed sequence: find it, ask for a path, archive it into that
// file, start the configured program on the file, wait, and on Yes copy the re-read file over the
// project's object. Each step returns FALSE on failure or refusal, before the project's alignment
// is assigned. The file written early on is not removed by a later exit.
constexpr const char* kWaitCaption = "TREVO 프로그램 종료 대기";
constexpr const char* kWaitText = "Trevo 프로그램과 연결중입니다.\n\n연결을 중지하시려면 [취소] 버튼을 클릭하세요.";
constexpr char kApplyQuestion[] = "Trevo에서 수정된 %s 파일을 현재 파일에 반영하시겠습니까 ?";

BOOL PromptLineFile(CString& strPath)
{
  CFileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.strTitle = "선형 파일 내보내기";
  request.filters = {CFileDialogFilter{"Trevo 파일 (*.lin)", {"*.lin"}}};
  request.strDefaultExt = "lin";
  request.bHideReadOnly = TRUE;
  request.bOverwritePrompt = TRUE;
  CFileDialogResult result;
  if (!GetFileDialogService().ShowFileDialog(request, result) || result.paths.empty())
    return FALSE;
  strPath = result.paths.front();
  return TRUE;
}

// A CException from opening, serializing or committing becomes FALSE with its text in strError;
// other exception types pass through to the caller.
BOOL WriteLineFile(CLineInfoApp& app, const CString& strPath, CString& strError)
{
  try
  {
    CSaveFile file(strPath);
    CArchive ar(&file, CArchive::store, 4096);
    app.Serialize(ar);
    // Closing the archive flushes its 4096-byte buffer into the file, so it has to come before
    // Commit.
    ar.Close();
    file.Commit();
    return TRUE;
  }
  catch (const CException& e)
  {
    strError = e.GetMessageText();
    return FALSE;
  }
}

// With an empty detail the result is just pszWhat; "A" with detail "b" gives "A: b".
CString Reason(const char* pszWhat, const CString& strDetail)
{
  CString strText(pszWhat);
  if (!strDetail.IsEmpty())
    strText += ": " + strDetail;
  return strText;
}

} // namespace

BOOL RunAlignmentExport(CKsarDoc& doc, int nIndex, const std::function<void(const CString&)>& status)
{
  CLineInfoApp* pLine = doc.m_pDataStd ? doc.m_pDataStd->GetTalvane(nIndex) : nullptr;
  if (!pLine)
  {
    status("내보낼 선형이 없습니다");
    return FALSE;
  }
  CString strPath;
  if (!PromptLineFile(strPath))
    return FALSE;
  CString strError;
  if (!WriteLineFile(*pLine, strPath, strError))
  {
    status(Reason("선형 파일을 쓸 수 없습니다", strError));
    return FALSE;
  }
  // Read only after the file is written, so a missing setting still leaves the user with an
  // exported file.
  const CString strProgram = GetShellSetting(ShellSettings::ALIGNMENT_PROGRAM);
  if (strProgram.IsEmpty())
  {
    status("선형 프로그램이 설정되지 않았습니다 (Program Option/AlignmentProgram)");
    return FALSE;
  }

  CChildProcessStart start;
  start.arrArgs = {strProgram, strPath};
  // The program's output goes to a log in the state folder, when that folder can be had.
  std::error_code error;
  // The error code decides here, not the return value: create_directories returns false for a
  // folder that already exists. Without a usable folder the program starts with no log path.
  if (const CString strState = GetUserStateFolder();
      !strState.IsEmpty() && (std::filesystem::create_directories(strState.str(), error), !error))
    start.strLogPath = strState + "/alignment-program.log";
  CChildProcess program;
  if (!program.Start(start))
  {
    status(Reason("선형 프로그램을 시작할 수 없습니다", program.GetStartError()));
    return FALSE;
  }
  {
    // This block ends the busy state and the wait before the question box opens.
    CBusyScope busy;
    CWaitScope wait(kWaitCaption);
    wait.SetText(kWaitText);
    if (!wait.WaitUntil([&program] { return !program.IsRunning(); }))
    {
      program.Detach(); // the user goes on without it; it may still be editing
      return FALSE;
    }
  }

  CString strQuestion;
  strQuestion.Format(kApplyQuestion, strPath.GetString());
  if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return FALSE;
  std::unique_ptr<CLineInfoApp> pEdited = ReadLineInfoFile(strPath, strError);
  if (!pEdited)
  {
    status(Reason("선형 파일을 읽을 수 없습니다", strError));
    return FALSE;
  }
  // The project may have changed during the wait: the alignment is looked up again.
  pLine = doc.m_pDataStd ? doc.m_pDataStd->GetTalvane(nIndex) : nullptr;
  if (!pLine)
  {
    status("내보낸 선형이 프로젝트에 없습니다");
    return FALSE;
  }
  *pLine = *pEdited;
  CString strMessage;
  // A failure here only warns: the edited data stays assigned, the document is marked modified and
  // the result is TRUE.
  if (!pLine->SetDataIp(strMessage))
    AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
  doc.SetModifiedFlag();
  return TRUE;
}
