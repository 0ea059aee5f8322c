// The autosave copy and the busy counter.
#include "ProjectFile/AutoSave.h"

#include "Document/KsarDoc.h"
#include "ProjectFile/Crc32.h"

#include "Archive.h"
#include "File.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "SaveFile.h"
#include "WaitService.h"

#include <new>

namespace
{

int g_nBusy = 0; // UI thread only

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

void CAutoSave::OnDocumentSaved()
{
  m_bHaveLast = FALSE;
}

BOOL CAutoSave::WriteNow(CKsarDoc& doc)
{
  if (CBusyScope::IsBusy() || !doc.IsModified())
    return FALSE;
  CString strError;
  try
  {
    const CString strPath = GetAutoSavePath();
    if (strPath.IsEmpty())
      throw CFileException(CFileException::badPath, 0, CString(),
                           "사용자 상태 폴더를 알 수 없습니다 (HOME 없음)");
    // The same bytes as a save, through the document's archive form.
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    const std::vector<BYTE> bytes = memory.GetBytes();
    const DWORD nCrc = ComputeCrc32(bytes);
    if (m_bHaveLast && m_nLastSize == bytes.size() && m_nLastCrc == nCrc)
      return FALSE;
    CreateDirectoryTree(GetUserStateFolder() + "/");
    CSaveFile file(strPath);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Commit();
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
