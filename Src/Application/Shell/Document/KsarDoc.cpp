// The document: its entry objects, a new project and the save prompt.
#include "Document/KsarDoc.h"

#include "ProjectFile/AutoSave.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "File.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "Set/KsarOutDrawStd.h"
#include "WinApp.h"

// Entry objects are built in a local set and enter or leave the document only through
// PutEntryObjects and TakeEntryObjects, which keep the links and the modified callback in step
// with the pointers. A load swaps sets by the same two calls. OnNewDocument works on the set
// already in place, and SaveModified runs the save prompt.
CKsarDoc::CKsarDoc()
{
  CKsarEntryObjects set;
  CreateEntryObjects(set, this, m_nDetailTreeMode);
  PutEntryObjects(set);
}

CKsarDoc::~CKsarDoc()
{
  CKsarEntryObjects set = TakeEntryObjects();
  DeleteEntryObjects(set);
}

// Hands ownership of the set to the caller and leaves the document's pointers null. Until the next
// PutEntryObjects the getters of the document's own links have nothing to return.
CKsarEntryObjects CKsarDoc::TakeEntryObjects()
{
  // The links hold references into the set, so they go before the caller can delete it.
  m_pInputAdapter.reset();
  m_pDrawingOptionLink.reset();
  m_pQuantityLink.reset();
  m_pDesignReportLink.reset();
  m_pDrawingSetAdapter.reset();
  // Null when the set was already taken. The callback captures this document, so a set that has
  // left must no longer mark it modified.
  if (m_pOutDrawStd)
    m_pOutDrawStd->SetDocumentModifiedCallback({});
  return std::exchange(static_cast<CKsarEntryObjects&>(*this), CKsarEntryObjects{});
}

// Overwrites the pointers without deleting what they held, so an earlier set must have been taken
// out first. The set must be complete, because its objects are dereferenced here.
void CKsarDoc::PutEntryObjects(const CKsarEntryObjects& set)
{
  static_cast<CKsarEntryObjects&>(*this) = set;
  m_pInputAdapter = std::make_unique<CInputStdAdapter>(*m_pInputStd);
  m_pDrawingOptionLink = std::make_unique<CDrawingOptionAdapter>(*m_pOutDrawingOptionStd, m_pDataStd,
                                                                 [this] { SetModifiedFlag(); });
  m_pQuantityLink = std::make_unique<CQuantityAdapter>(*m_pOutBMStd);
  m_pDesignReportLink = std::make_unique<CDesignReportAdapter>(*m_pOutDesignStd);
  m_pDrawingSetAdapter = std::make_unique<CDrawingSetLinkAdapter>(*m_pOutDrawStd);
  m_pOutDrawStd->SetDocumentModifiedCallback([this] { SetModifiedFlag(); });
}

BOOL CKsarDoc::OnNewDocument()
{
  m_byProjectFlag = 0;
  m_bProjectReady = FALSE;
  m_nDetailTreeMode = 0;
  CCmdManage* pManage = m_pOrbentStd->GetCmdManage();
  if (m_frameHooks.fnGetLayerTreeWnd)
    pManage->SetParentForAction(m_frameHooks.fnGetLayerTreeWnd());
  if (m_frameHooks.fnSetCurrentOrbent)
    m_frameHooks.fnSetCurrentOrbent(m_pOrbentStd);
  if (m_frameHooks.fnClearTrees)
    m_frameHooks.fnClearTrees();
  // The fixed layers are made before two of them are fetched as the current line and face layers.
  m_pOrbentStd->CreateFixedLt();
  pManage->SetLtCurrentLine(m_pOrbentStd->GetLtLineItem());
  pManage->SetLtCurrentFace(m_pOrbentStd->GetLtFaceItem());
  // What the document base does for a new document: no path, not modified.
  m_strPathName.Empty();
  // Cleared after the steps above, so a modified mark they cause does not stay on the new project.
  m_bModified = FALSE;
  return TRUE;
}

void CKsarDoc::SetPathName(LPCTSTR pszPathName)
{
  // Null counts as an empty path. The title is replaced too, so a title of its own has to be set
  // after this call.
  m_strPathName = pszPathName ? pszPathName : "";
  m_strTitle = GetPathFileName(m_strPathName);
}

CString CKsarDoc::GetShownTitle() const
{
  return m_bReadOnly ? GetTitle() + " [읽기 전용]" : GetTitle();
}

BOOL CKsarDoc::PromptSavePath(CString& strPath) const
{
  CFileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filters = {CFileDialogFilter{"Norvik 파일 (*.nvk)", {"*.nvk"}}};
  request.strDefaultExt = "nvk";
  request.strInitialFile = m_strTitle;
  request.bOverwritePrompt = TRUE;
  request.bHideReadOnly = TRUE;
  CFileDialogResult result;
  // An accepted dialog without a path counts as cancelled, and strPath is then left untouched.
  if (!GetFileDialogService().ShowFileDialog(request, result) || result.paths.empty())
    return FALSE;
  strPath = result.paths.front();
  return TRUE;
}

BOOL CKsarDoc::SaveModified()
{
  if (!m_bModified)
    return TRUE;
  const CString strName = m_strPathName.IsEmpty() ? m_strTitle : GetPathFileName(m_strPathName);
  CString strPrompt;
  strPrompt.Format("%s의 변경 내용을 저장하시겠습니까?", strName);
  switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
  {
  case IDCANCEL:
    return FALSE;
  case IDYES:
  {
    // An untitled or read-only project asks for its path first; a cancelled prompt or a failed save
    // counts as Cancel.
    CString strPath = m_bReadOnly ? CString() : m_strPathName;
    // For a read-only project, picking its own path again is refused by OnSaveDocument, which ends
    // here as Cancel.
    if (strPath.IsEmpty() && !PromptSavePath(strPath))
      return FALSE;
    if (!OnSaveDocument(strPath))
      return FALSE;
    AfxGetApp()->AddToRecentFileList(strPath);
    return TRUE;
  }
  default:
    // The changes are given up, and so is their autosave copy.
    CAutoSave::DiscardCopyOf(*this);
    // The modified flag stays set, so another call before the document is closed or replaced asks
    // again.
    return TRUE;
  }
}
