// The application base: one project at a time and the recent files.
#include "Document/DocAppBase.h"

#include "Document/KsarDoc.h"
#include "ProjectFile/AnalysisFilesCopy.h"
#include "ProjectFile/AutoSave.h"

#include "DialogGate.h"
#include "File.h"
#include "MessageBox.h"

#include <mutex>

namespace
{

std::mutex g_headerMutex;

CString& HeaderText()
{
  static CString text;
  return text;
}

} // namespace

CDocAppBase::CDocAppBase(LPCTSTR pszAppName) : CWinApp(pszAppName) {}

CDocAppBase::~CDocAppBase() = default;

CString CDocAppBase::GetHeaderText()
{
  std::lock_guard lock(g_headerMutex);
  return HeaderText();
}

void CDocAppBase::SetHeaderText(const CString& strText)
{
  std::lock_guard lock(g_headerMutex);
  HeaderText() = strText;
}

std::unique_ptr<CKsarDoc> CDocAppBase::MakeDocument()
{
  return m_fnMakeDocument ? m_fnMakeDocument() : std::make_unique<CKsarDoc>();
}

BOOL CDocAppBase::CloseCurrentDocument()
{
  if (m_pDocument && !m_pDocument->SaveModified())
    return FALSE;
  m_pDocument.reset();
  m_nUntitledCount = 0;
  return TRUE;
}

CKsarDoc* CDocAppBase::OpenDocumentFile(LPCTSTR pszPathName)
{
  if (!CloseCurrentDocument())
    return nullptr;
  std::unique_ptr<CKsarDoc> pDoc = MakeDocument();
  if (!pszPathName)
  {
    pDoc->OnNewDocument();
    CString strTitle;
    strTitle.Format("%s%d", kDocumentName, ++m_nUntitledCount);
    pDoc->SetTitle(strTitle);
    CAutoSave::OfferCopy(*pDoc); // an untitled project's copy, left by a run that did not end well
    m_pDocument = std::move(pDoc);
    return m_pDocument.get();
  }
  if (!pDoc->OnOpenDocument(pszPathName))
  {
    // The message was shown; a file that no longer opens leaves the recent files.
    RemoveFromRecentFileList(pszPathName);
    return nullptr;
  }
  if (!LockOpenedProject(*pDoc))
    return nullptr;
  AddToRecentFileList(pszPathName);
  CAutoSave::OfferCopy(*pDoc);
  m_pDocument = std::move(pDoc);
  return m_pDocument.get();
}

BOOL CDocAppBase::OnOpenRecentFile(int nIndex)
{
  const CString strPath = GetRecentFileName(nIndex, TRUE);
  if (!strPath.IsEmpty())
    OpenDocumentFile(strPath);
  return TRUE;
}

BOOL CDocAppBase::SaveDocumentAs(LPCTSTR pszPathName)
{
  if (!m_pDocument || !pszPathName)
    return FALSE;
  // A new path is locked first: a project another program has open is not overwritten.
  const CString strPath(pszPathName);
  CProjectLock lock;
  CString strHolder;
  if (strPath != m_pDocument->GetPathName() && !lock.Acquire(strPath, strHolder))
  {
    CString strText;
    strText.Format(CString(kMsgProjectOpenElsewhereSave), GetPathFileName(strPath), strHolder);
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  const CString strOldPath = m_pDocument->GetPathName();
  if (!m_pDocument->OnSaveDocument(pszPathName))
    return FALSE;
  // The results go with the project: the files its runs left are copied to the new name.
  const std::vector<CString> failed = CopyAnalysisFiles(strOldPath, strPath);
  if (!failed.empty())
  {
    CString strText;
    strText.Format(CString(kMsgAnalysisFilesNotCopied), failed.front().GetString());
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
  }
  if (lock.IsHeld())
    m_pDocument->GetProjectLock().TakeOver(lock);
  m_pDocument->SetReadOnly(FALSE);
  AddToRecentFileList(pszPathName);
  return TRUE;
}

BOOL CDocAppBase::LockOpenedProject(CKsarDoc& doc)
{
  CString strHolder;
  if (doc.GetProjectLock().Acquire(doc.GetPathName(), strHolder))
    return TRUE;
  // Nobody to ask (printing from the command line, the end of the session): read-only.
  if (AreDialogsAllowed())
  {
    CString strText;
    strText.Format(CString(kMsgProjectOpenElsewhere), GetPathFileName(doc.GetPathName()), strHolder);
    if (AfxMessageBox(strText, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return FALSE;
  }
  doc.SetReadOnly(TRUE);
  return TRUE;
}

int CDocAppBase::GetRecentFileCount()
{
  int n = 0;
  for (const CString& strPath : GetRecentFileList())
    if (!strPath.IsEmpty())
      ++n;
  return n;
}

CString CDocAppBase::GetRecentFileName(int nIndex, BOOL bFullPath)
{
  const std::vector<CString> list = GetRecentFileList();
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= list.size())
    return CString();
  return bFullPath ? list[static_cast<std::size_t>(nIndex)]
                   : GetPathFileName(list[static_cast<std::size_t>(nIndex)]);
}
