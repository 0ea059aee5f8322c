// The autosave copy and the busy counter.
#include "ProjectFile/AutoSave.h"

#include "Document/KsarDoc.h"
#include "ProjectFile/Crc32.h"
#include "ProjectFile/ProjectEnvelope.h"

#include "DialogGate.h"
#include "File.h"
#include "FileBytes.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "SaveFile.h"
#include "WaitService.h"

#include <cstdio>
#include <ctime>
#include <new>
#include <sys/stat.h>

namespace
{

int g_nBusy = 0; // UI thread only

CString SourcePath()
{
  const CString strFolder = GetUserStateFolder();
  return strFolder.IsEmpty() ? CString() : strFolder + "/" + CAutoSave::kSourceFileName;
}

// The copy's time of writing as local "YYYY-MM-DD HH:MM"; empty when it cannot be read.
CString CopyTime(const CString& strPath)
{
  struct stat info = {};
  if (stat(strPath.GetString(), &info) != 0)
    return CString();
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return CString(text);
}

void RemoveCopy()
{
  std::remove(CAutoSave::GetAutoSavePath().GetString());
  std::remove(SourcePath().GetString());
}

// Writes the copy, then its source, each atomically. Throws CFileException. The old source goes
// first: a copy whose source could not be written counts as untitled, so it is never taken for
// another project.
void CommitCopy(const std::vector<BYTE>& bytes, const CString& strSource)
{
  const CString strPath = CAutoSave::GetAutoSavePath();
  if (strPath.IsEmpty())
    throw CFileException(CFileException::badPath, 0, CString(),
                         "사용자 상태 폴더를 알 수 없습니다 (HOME 없음)");
  CreateDirectoryTree(GetUserStateFolder() + "/");
  std::remove(SourcePath().GetString());
  CSaveFile file(strPath);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
  CSaveFile source(SourcePath());
  source.Write(strSource.GetString(), static_cast<UINT>(strSource.GetLength()));
  source.Commit();
}

} // namespace

CBusyScope::CBusyScope()
{
  ++g_nBusy;
}
CBusyScope::~CBusyScope()
{
  --g_nBusy;
}
BOOL CBusyScope::IsBusy()
{
  // A modal wait (an analysis run of an input page, which cannot hold a scope) counts as busy too.
  return g_nBusy > 0 || GetWaitService().GetDepth() > 0 ? TRUE : FALSE;
}

CAutoSave::CAutoSave() = default;

CString CAutoSave::GetAutoSavePath()
{
  const CString strFolder = GetUserStateFolder();
  return strFolder.IsEmpty() ? CString() : strFolder + "/" + kFileName;
}

BOOL CAutoSave::WriteCopy(CKsarDoc& doc, CString& strError)
{
  try
  {
    CommitCopy(doc.BuildProjectFile(), doc.GetPathName());
    return TRUE;
  }
  catch (const CException& e)
  {
    strError = e.GetMessageText();
  }
  catch (const std::bad_alloc&)
  {
    strError = "메모리가 부족합니다";
  }
  return FALSE;
}

BOOL CAutoSave::WriteNow(CKsarDoc& doc)
{
  if (CBusyScope::IsBusy() || !doc.IsModified())
    return FALSE;
  CString strError;
  try
  {
    const std::vector<BYTE> bytes = doc.BuildProjectFile();
    const DWORD nCrc = ComputeCrc32(bytes);
    // The same bytes are written again when the copy was removed meanwhile (a save, a discard).
    CString strSource;
    if (m_bHaveLast && m_nLastSize == bytes.size() && m_nLastCrc == nCrc && FindCopy(strSource) &&
        strSource == doc.GetPathName())
      return FALSE;
    CommitCopy(bytes, doc.GetPathName());
    m_bHaveLast = TRUE;
    m_nLastSize = bytes.size();
    m_nLastCrc = nCrc;
    m_bFailureShown = FALSE;
    return TRUE;
  }
  catch (const CException& e)
  {
    strError = e.GetMessageText();
  }
  catch (const std::bad_alloc&)
  {
    strError = "메모리가 부족합니다";
  }
  if (!m_bFailureShown)
  {
    m_bFailureShown = TRUE;
    CString strText;
    strText.Format("자동 저장하지 못했습니다: %s", strError);
    if (HWND hMain = GetMainWindow())
      PostMessage(hMain, WM_KSAR_SET_STATUS_MESSAGE, 0, 0, strText);
  }
  return FALSE;
}

BOOL CAutoSave::FindCopy(CString& strSource)
{
  const CString strPath = GetAutoSavePath();
  struct stat info = {};
  if (strPath.IsEmpty() || stat(strPath.GetString(), &info) != 0 || !S_ISREG(info.st_mode))
    return FALSE;
  std::string text;
  int nError = 0;
  // A copy without its source (written by an older build) counts as untitled.
  strSource = ksar::core::ReadFileBytes(SourcePath().str(), 64 * 1024, text, nError) ? CString(text.c_str())
                                                                                     : CString();
  return TRUE;
}

void CAutoSave::DiscardCopyOf(const CString& strProjectPath)
{
  CString strSource;
  if (FindCopy(strSource) && strSource == strProjectPath)
    RemoveCopy();
}

BOOL CAutoSave::OfferCopy(CKsarDoc& doc)
{
  CString strSource;
  if (!AreDialogsAllowed() || !FindCopy(strSource) || strSource != doc.GetPathName())
    return FALSE;
  const CString strCopy = GetAutoSavePath();
  const CString strName = strSource.IsEmpty() ? CString("제목 없는 프로젝트") : GetPathFileName(strSource);
  CString strPrompt;
  strPrompt.Format(CString(kMsgAutoSaveOffer), strName, CopyTime(strCopy));
  const int nAnswer = AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION);
  if (nAnswer != IDYES)
  {
    // Only the user's No gives the copy up; a box cancelled by the end of the session keeps it.
    if (nAnswer == IDNO && AreDialogsAllowed())
      RemoveCopy();
    return FALSE;
  }
  std::string data;
  int nError = 0;
  try
  {
    if (!ksar::core::ReadFileBytes(strCopy.str(), kProjectMaxFileSize, data, nError))
      throw CFileException(CFileException::genericException, nError, strCopy, "파일을 읽을 수 없습니다");
    doc.LoadProjectFile(std::vector<BYTE>(data.begin(), data.end()));
  }
  catch (const CException& e)
  {
    // The copy stays for another try; what was opened is as it was.
    CString strText;
    strText.Format("자동 저장된 파일을 불러오지 못했습니다: %s", e.GetMessageText());
    AfxMessageBox(strText, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  catch (const std::bad_alloc&)
  {
    AfxMessageBox("자동 저장된 파일을 불러오지 못했습니다: 메모리가 부족합니다", MB_OK | MB_ICONERROR);
    return FALSE;
  }
  // The copy's changes are not saved yet: a save writes them to the project and removes the copy.
  doc.SetModifiedFlag(TRUE);
  return TRUE;
}
