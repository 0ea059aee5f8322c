// The document's project file: the archive of its entry objects, stored packed and loaded into fresh
// objects.
#include "Document/KsarDoc.h"

#include "Document/DocAppBase.h"
#include "ProjectFile/AutoSave.h"
#include "ProjectFile/ProjectEnvelope.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Command/OrbentStd.h"
#include "KsarInputStd.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutBMStd.h"
#include "Set/KsarOutDrawStd.h"

#include "Archive.h"
#include "File.h"
#include "FileBytes.h"
#include "MessageBox.h"
#include "SaveFile.h"

#include <new>

namespace
{

// The next 32-bit word of a loading archive, left unread: the archive gives its buffered bytes back
// to the file, the word is read from the file and the file is set back, so the archive goes on from
// the word.
LONG PeekLong(CArchive& ar)
{
  ar.Flush();
  CFile* pFile = ar.GetFile();
  BYTE bytes[4] = {};
  const UINT got = pFile->Read(bytes, 4);
  pFile->Seek(-static_cast<LONGLONG>(got), CFile::current);
  if (got < 4)
    ar.ThrowError(CArchiveException::endOfFile, "항목의 첫 32비트 값이 잘렸습니다");
  return static_cast<LONG>(static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
                           (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24));
}

// The item of an entry object this build has: its stream, or the absent marker (files written before
// the object's library was built), after which the object keeps the state it was created with.
template <class T> void LoadPresent(CArchive& ar, T& object)
{
  if (PeekLong(ar) == kAbsentEntryObject)
  {
    LONG nMarker = 0;
    ar >> nMarker;
    return;
  }
  object.Serialize(ar);
}

CString FormatText(const char* pszFormat, const CString& a)
{
  CString s;
  s.Format(CString(pszFormat), a);
  return s;
}

CString FormatText(const char* pszFormat, const CString& a, const CString& b)
{
  CString s;
  s.Format(CString(pszFormat), a, b);
  return s;
}

} // namespace

// clang-format off
// The archive, in order:
//  1  one byte 0 (ignored on load)
//  2  the header text of the process
//  3  option object                 7  quantity take-off
//  4  member-catalogue root         8  drawing set
//  5  project data root             9  one byte: the project flag
//  6  input manager                10  drawing output options
//                                  11  command generator
// clang-format on
void CKsarDoc::SerializeArchive(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << BYTE{0};
    ar << CDocAppBase::GetHeaderText();
    m_pOptionStd->Serialize(ar);
    m_pDBDataStd->Serialize(ar);
    m_pDataStd->Serialize(ar);
    m_pInputStd->Serialize(ar);
    m_pOutBMStd->Serialize(ar);
    m_pOutDrawStd->Serialize(ar);
    ar << static_cast<BYTE>(m_byProjectFlag);
    m_pOutDrawingOptionStd->Serialize(ar);
    m_pOrbentStd->Serialize(ar);
    return;
  }
  LoadIntoFreshObjects(ar);
}

void CKsarDoc::LoadArchive(CArchive& ar, CKsarEntryObjects& set, CString& strHeader, int& byProjectFlag)
{
  BYTE byLead = 0;
  ar >> byLead >> strHeader;
  LoadPresent(ar, *set.m_pOptionStd);
  LoadPresent(ar, *set.m_pDBDataStd);
  LoadPresent(ar, *set.m_pDataStd);
  LoadPresent(ar, *set.m_pInputStd);
  LoadPresent(ar, *set.m_pOutBMStd);
  LoadPresent(ar, *set.m_pOutDrawStd);
  BYTE byFlag = 0;
  ar >> byFlag;
  byProjectFlag = byFlag;
  LoadPresent(ar, *set.m_pOutDrawingOptionStd);
  LoadPresent(ar, *set.m_pOrbentStd);
}

std::vector<BYTE> CKsarDoc::BuildProjectFile()
{
  CMemFile archive;
  CArchive ar(&archive, CArchive::store);
  SerializeArchive(ar);
  ar.Close();
  return BuildProjectFileBytes(archive.GetBytes());
}

void CKsarDoc::LoadProjectFile(const std::vector<BYTE>& fileBytes)
{
  CMemFile archive(ReadProjectFileBytes(fileBytes));
  CArchive ar(&archive, CArchive::load);
  LoadIntoFreshObjects(ar);
}

void CKsarDoc::LoadIntoFreshObjects(CArchive& ar)
{
  CKsarEntryObjects fresh;
  CreateEntryObjects(fresh, this, 0);
  CString strHeader;
  int byProjectFlag = 0;
  try
  {
    LoadArchive(ar, fresh, strHeader, byProjectFlag);
    // The entity tree is read after the project data: the entities are linked to the members now.
    LinkLoadedEntities(*fresh.m_pOrbentStd->GetCmdManage());
  }
  catch (...)
  {
    DeleteEntryObjects(fresh);
    throw;
  }
  // The whole file was read: the fresh objects take the old ones' place.
  CKsarEntryObjects old = TakeEntryObjects();
  PutEntryObjects(fresh);
  DeleteEntryObjects(old);
  CDocAppBase::SetHeaderText(strHeader);
  m_byProjectFlag = byProjectFlag;
  m_bProjectReady = TRUE;
  m_bRegenLayerTree = TRUE;
  // The detail-tree mode is not stored: the fresh manager's, which the fresh objects were made with.
  m_nDetailTreeMode = m_pInputStd->m_nDetailTreeMode;
}

void CKsarDoc::Serialize(CArchive& ar)
{
  CFile* pFile = ar.GetFile();
  ar.Flush();
  if (ar.IsStoring())
  {
    const std::vector<BYTE> bytes = BuildProjectFile();
    pFile->Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return;
  }
  const ULONGLONG nLeft = pFile->GetLength() - pFile->GetPosition();
  if (nLeft > kProjectMaxFileSize)
  {
    CString reason;
    reason.Format("파일이 %llu바이트로 한도 %zu바이트보다 큽니다", nLeft, kProjectMaxFileSize);
    throw CArchiveException(CArchiveException::badIndex, reason);
  }
  std::vector<BYTE> bytes(static_cast<std::size_t>(nLeft));
  const UINT got = bytes.empty() ? 0 : pFile->Read(bytes.data(), static_cast<UINT>(bytes.size()));
  bytes.resize(got);
  LoadProjectFile(bytes);
}

BOOL CKsarDoc::OnOpenDocument(LPCTSTR pszPathName)
{
  const CString strPath = pszPathName ? pszPathName : "";
  std::string data;
  int nOsError = 0;
  if (!ksar::core::ReadFileBytes(strPath.str(), kProjectMaxFileSize + 1, data, nOsError))
  {
    AfxMessageBox(FormatText("파일을 열 수 없습니다: %s", strPath), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  const CString strName = GetPathFileName(strPath);
  try
  {
    if (data.size() > kProjectMaxFileSize)
      throw CArchiveException(CArchiveException::badIndex, "파일이 2 GiB보다 큽니다");
    LoadProjectFile(std::vector<BYTE>(data.begin(), data.end()));
  }
  catch (const CArchiveException& e)
  {
    AfxMessageBox(FormatText(kMsgProjectDamaged, strName, e.GetMessageText()), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  catch (const CException& e)
  {
    AfxMessageBox(FormatText(kMsgProjectDamaged, strName, e.GetMessageText()), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  catch (const std::bad_alloc&)
  {
    AfxMessageBox(FormatText(kMsgProjectDamaged, strName, CString("메모리가 부족합니다")),
                  MB_OK | MB_ICONERROR);
    return FALSE;
  }
  SetPathName(strPath);
  m_bModified = FALSE;
  return TRUE;
}

BOOL CKsarDoc::OnSaveDocument(LPCTSTR pszPathName)
{
  const CString strPath = pszPathName ? pszPathName : "";
  if (m_bReadOnly && strPath == m_strPathName)
  {
    AfxMessageBox(FormatText(kMsgProjectReadOnly, GetPathFileName(strPath)), MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  try
  {
    const std::vector<BYTE> bytes = BuildProjectFile();
    CSaveFile file(strPath);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Commit();
  }
  catch (const CException& e)
  {
    AfxMessageBox(FormatText(kMsgProjectSaveFailed, e.GetMessageText()), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  catch (const std::bad_alloc&)
  {
    AfxMessageBox(FormatText(kMsgProjectSaveFailed, CString("메모리가 부족합니다")), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  // The saved project needs no autosave copy, under its old path (an untitled one) or its new one.
  CAutoSave::DiscardCopyOf(*this);
  CAutoSave::DiscardCopyOf(strPath);
  m_strRecoverySlot.Empty();
  SetPathName(strPath);
  m_bModified = FALSE;
  return TRUE;
}
