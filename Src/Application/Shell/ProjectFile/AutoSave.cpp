// The recovery copies and the busy counter.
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
#include "ProcessIdentity.h"
#include "ProgramFolders.h"
#include "SaveFile.h"
#include "WaitService.h"

#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <new>
#include <span>
#include <sys/stat.h>
#include <vector>

namespace
{

int g_nBusy = 0; // UI thread only

constexpr const char* kUntitledPrefix = "untitled-";

CString RecoveryFolder()
{
  const CString strFolder = GetUserStateFolder();
  return strFolder.IsEmpty() ? CString() : strFolder + "/" + CAutoSave::kFolderName;
}

// "project-<CRC-32 of the path>" for a project; for an untitled one, this program's own slot.
CString SlotOfPath(const CString& strProjectPath)
{
  CString strSlot;
  if (strProjectPath.IsEmpty())
  {
    const CProcessIdentity self = CProcessIdentity::Current();
    strSlot.Format("%s%d-%llu", kUntitledPrefix, static_cast<int>(self.nPid), self.nStart);
  }
  else
  {
    const std::string path = strProjectPath.str();
    strSlot.Format("project-%08x", static_cast<unsigned>(ComputeCrc32(std::span<const BYTE>(
                                       reinterpret_cast<const BYTE*>(path.data()), path.size()))));
  }
  return strSlot;
}

CString SlotOf(const CKsarDoc& doc)
{
  if (doc.GetPathName().IsEmpty() && !doc.GetRecoverySlot().IsEmpty())
    return doc.GetRecoverySlot();
  return SlotOfPath(doc.GetPathName());
}

// One copy on disk: its project file and its source.
struct CCopy
{
  CString strPath;
  CString strSourcePath;
  CString strSlot; // empty for an older build's copy
};

CCopy CopyOfSlot(const CString& strSlot)
{
  const CString strFolder = RecoveryFolder();
  if (strFolder.IsEmpty())
    return {};
  return {strFolder + "/" + strSlot + ".nvk", strFolder + "/" + strSlot + ".source", strSlot};
}

CCopy LegacyCopy()
{
  const CString strFolder = GetUserStateFolder();
  if (strFolder.IsEmpty())
    return {};
  return {
      strFolder + "/" + CAutoSave::kLegacyFileName, strFolder + "/" + CAutoSave::kLegacySourceFileName, {}};
}

BOOL IsRegular(const CString& strPath, std::time_t* pWritten = nullptr)
{
  struct stat info = {};
  if (strPath.IsEmpty() || stat(strPath.GetString(), &info) != 0 || !S_ISREG(info.st_mode))
    return FALSE;
  if (pWritten)
    *pWritten = info.st_mtime;
  return TRUE;
}

// What a copy's source says: the project's path and the program that wrote the copy. A copy without
// its source (or an older build's, which names only the path) counts as untitled, of no program.
struct CSource
{
  CString strProject;
  CProcessIdentity owner;
};

CSource ReadSource(const CCopy& copy)
{
  CSource source;
  std::string text;
  int nError = 0;
  if (!ksar::core::ReadFileBytes(copy.strSourcePath.str(), 64 * 1024, text, nError))
    return source;
  const std::size_t eol = text.find('\n');
  source.strProject = text.substr(0, eol).c_str();
  if (eol != std::string::npos)
    CProcessIdentity::FromText(CString(text.substr(eol + 1).c_str()), source.owner);
  return source;
}

// A copy of a program that still runs is that program's own work in progress.
BOOL IsOwnedByAnotherRunningProgram(const CSource& source)
{
  const CProcessIdentity self = CProcessIdentity::Current();
  if (source.owner.nPid == self.nPid && source.owner.nStart == self.nStart)
    return FALSE;
  return source.owner.IsRunning();
}

void RemoveCopy(const CCopy& copy)
{
  if (!copy.strPath.IsEmpty())
    std::remove(copy.strPath.GetString());
  if (!copy.strSourcePath.IsEmpty())
    std::remove(copy.strSourcePath.GetString());
}

// The copy's time of writing as local "YYYY-MM-DD HH:MM"; empty when it cannot be read.
CString CopyTime(const CString& strPath)
{
  std::time_t written = 0;
  if (!IsRegular(strPath, &written))
    return CString();
  std::tm local{};
  localtime_r(&written, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return CString(text);
}

// Writes the copy, then its source, each atomically. Throws CFileException. The old source goes
// first: a copy whose source could not be written counts as untitled, so it is never taken for
// another project.
void CommitCopy(const std::vector<BYTE>& bytes, const CKsarDoc& doc)
{
  const CCopy copy = CopyOfSlot(SlotOf(doc));
  if (copy.strPath.IsEmpty())
    throw CFileException(CFileException::badPath, 0, CString(),
                         "사용자 상태 폴더를 알 수 없습니다 (HOME 없음)");
  CreateDirectoryTree(RecoveryFolder() + "/");
  std::remove(copy.strSourcePath.GetString());
  CSaveFile file(copy.strPath);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
  const CString strSource = doc.GetPathName() + "\n" + CProcessIdentity::Current().ToText();
  CSaveFile source(copy.strSourcePath);
  source.Write(strSource.GetString(), static_cast<UINT>(strSource.GetLength()));
  source.Commit();
}

// The copy to offer for a project (its path) or an untitled one (empty): the project's own slot or
// the newest untitled copy of a program that no longer runs, else an older build's copy of it.
BOOL FindOffer(const CString& strProjectPath, CCopy& offer)
{
  std::vector<CCopy> candidates;
  if (!strProjectPath.IsEmpty())
    candidates.push_back(CopyOfSlot(SlotOfPath(strProjectPath)));
  else if (DIR* pDir = opendir(RecoveryFolder().GetString()))
  {
    while (const dirent* pEntry = readdir(pDir))
    {
      const std::string name = pEntry->d_name;
      const std::string suffix = ".nvk";
      if (name.rfind(kUntitledPrefix, 0) == 0 && name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        candidates.push_back(CopyOfSlot(name.substr(0, name.size() - suffix.size()).c_str()));
    }
    closedir(pDir);
  }
  std::time_t newest = 0;
  BOOL bFound = FALSE;
  for (const CCopy& copy : candidates)
  {
    std::time_t written = 0;
    if (!IsRegular(copy.strPath, &written))
      continue;
    const CSource source = ReadSource(copy);
    if (source.strProject != strProjectPath || IsOwnedByAnotherRunningProgram(source))
      continue;
    if (!bFound || written > newest)
    {
      offer = copy;
      newest = written;
      bFound = TRUE;
    }
  }
  if (bFound)
    return TRUE;
  const CCopy legacy = LegacyCopy();
  if (IsRegular(legacy.strPath) && ReadSource(legacy).strProject == strProjectPath)
  {
    offer = legacy;
    return TRUE;
  }
  return FALSE;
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

CString CAutoSave::GetCopyPath(const CKsarDoc& doc)
{
  return CopyOfSlot(SlotOf(doc)).strPath;
}

CString CAutoSave::GetCopyPathOf(const CString& strProjectPath)
{
  return CopyOfSlot(SlotOfPath(strProjectPath)).strPath;
}

BOOL CAutoSave::WriteCopy(CKsarDoc& doc, CString& strError)
{
  try
  {
    CommitCopy(doc.BuildProjectFile(), doc);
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
    const CString strCopy = GetCopyPath(doc);
    if (strCopy == m_strLastCopy && m_nLastSize == bytes.size() && m_nLastCrc == nCrc && IsRegular(strCopy))
      return FALSE;
    CommitCopy(bytes, doc);
    m_strLastCopy = strCopy;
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

void CAutoSave::DiscardCopyOf(const CKsarDoc& doc)
{
  RemoveCopy(CopyOfSlot(SlotOf(doc)));
  DiscardCopyOf(doc.GetPathName());
}

void CAutoSave::DiscardCopyOf(const CString& strProjectPath)
{
  if (!strProjectPath.IsEmpty())
    RemoveCopy(CopyOfSlot(SlotOfPath(strProjectPath)));
  const CCopy legacy = LegacyCopy();
  if (IsRegular(legacy.strPath) && ReadSource(legacy).strProject == strProjectPath)
    RemoveCopy(legacy);
}

BOOL CAutoSave::OfferCopy(CKsarDoc& doc)
{
  CCopy copy;
  if (!AreDialogsAllowed() || !FindOffer(doc.GetPathName(), copy))
    return FALSE;
  const CString strSource = doc.GetPathName();
  const CString strName = strSource.IsEmpty() ? CString("제목 없는 프로젝트") : GetPathFileName(strSource);
  CString strPrompt;
  strPrompt.Format(CString(kMsgAutoSaveOffer), strName, CopyTime(copy.strPath));
  const int nAnswer = AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION);
  if (nAnswer != IDYES)
  {
    // Only the user's No gives the copy up; a box cancelled by the end of the session keeps it.
    if (nAnswer == IDNO && AreDialogsAllowed())
      RemoveCopy(copy);
    return FALSE;
  }
  std::string data;
  int nError = 0;
  try
  {
    if (!ksar::core::ReadFileBytes(copy.strPath.str(), kProjectMaxFileSize, data, nError))
      throw CFileException(CFileException::genericException, nError, copy.strPath, "파일을 읽을 수 없습니다");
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
  // An untitled copy's slot is the document's from now on, so its next copy replaces this one.
  if (strSource.IsEmpty() && !copy.strSlot.IsEmpty())
    doc.SetRecoverySlot(copy.strSlot);
  // The copy's changes are not saved yet: a save writes them to the project and removes the copy.
  doc.SetModifiedFlag(TRUE);
  return TRUE;
}
