// The exchange-file import command.
#include "Import/KsxImport.h"

#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Import/KsxFile.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "FileBytes.h"
#include "FileDialogService.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Window/Messages.h"

#include <new>

namespace
{
// Carries the sites of a KSX file into a new project. RunKsxImport gets through the prompts and
// the reading of the bytes before it replaces the open document, then parses those bytes and
// passes the staged records to ApplyKsxFile. That function has the data root make as many objects
// as there are records, fills object i from record i, and ends by opening the input pane.
constexpr UINT kGroundInfoPage = 12010;
constexpr UINT kShowInputPane = 1202;
} // namespace

void ApplyKsxFile(CKsarDoc& doc, const CKsxFile& file)
{
  CKsarDataStd* pData = doc.m_pDataStd;
  doc.SetModifiedFlag();
  if (!pData || file.producer == KsxProducer::None)
    return;
  for (int i = 0; i < 5; ++i)
    pData->m_strProject[i] = file.strProject[i];
  pData->MakeTempObj(static_cast<INT_PTR>(file.sites.size()));
  for (std::size_t i = 0; i < file.sites.size(); ++i)
  {
    CKsarObj* pSite = pData->GetTempObj(static_cast<INT_PTR>(i));
    if (!pSite)
      return;
    const CKsxSite& site = *file.sites[i];
    // The reader fills kind and name only for Pondrel, so for Vostrig setting them would replace
    // the site's own values with empty texts.
    if (file.producer == KsxProducer::Pondrel)
    {
      pSite->SetDescription(site.strKind);
      CString strName = site.strName;
      // The number counts from one: an unnamed third record, i = 2, becomes "가시설3".
      if (strName.IsEmpty())
        strName.Format("가시설%d", static_cast<int>(i) + 1);
      pSite->SetName(strName);
    }
    pData->m_bImportProject = TRUE;
    // The lower set first, then the ground set: the site's order of the two.
    CTwinVectorArray lower(site.lower), ground(site.ground);
    // Local copies are passed, so the const record stays as read whatever the call does with the
    // arrays.
    pSite->SetSoilIPData(6, &lower, &ground);
    pSite->SetBoringData(&site.boring, 0.0);
  }
  CInputStdLink& input = doc.GetInputLink();
  // The producer decides how far the usable pages reach: 12053 for Pondrel, 12016 for Vostrig.
  input.SetUseFlagRange(12001, file.producer == KsxProducer::Pondrel ? 12053 : 12016);
  SendMessage(GetMainWindow(), WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1));
  input.SetCurrentInputMenuID(kGroundInfoPage);
  SendMessage(GetMainWindow(), WM_COMMAND, kShowInputPane);
}

void RunKsxImport(CDocAppBase& app)
{
  if (CKsarDoc* pDoc = app.GetDocument(); pDoc && !pDoc->SaveModified())
    return;
  CFileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.strTitle = "ksx file import...";
  request.filters = {CFileDialogFilter{"ksx file (.ksx)", {"*.ksx"}}};
  request.strDefaultExt = "ksx";
  request.bHideReadOnly = TRUE;
  CFileDialogResult result;
  if (!GetFileDialogService().ShowFileDialog(request, result) || result.paths.empty())
    return;
  const CString strPath = result.paths.front();
  std::string bytes;
  int nOsError = 0;
  // The cap is one byte above the parser's limit, so a file of 268435457 bytes can still reach
  // ParseKsxBytes and be refused there with a message.
  if (!ksar::core::ReadFileBytes(strPath.str(), kKsxMaxFileSize + 1, bytes, nOsError))
    return;
  CKsarDoc* pDoc = app.OpenDocumentFile(nullptr);
  if (!pDoc)
    return;
  CKsxFile file;
  CString strReason;
  if (!ParseKsxBytes(bytes, file, strReason))
  {
    CString strMessage;
    strMessage.Format("ksx 파일을 읽을 수 없습니다: %s (%s)", GetPathFileName(strPath).GetString(), strReason.GetString());
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return;
  }
  ApplyKsxFile(*pDoc, file);
}
