// The workbook output of the quantity report dialog. On the UI thread: the nodes, the file, the job
// frozen from the model; on the worker: the workbook written and saved once, at the end; back on
// the UI thread through the bus: progress, status and the end. A cancelled or failed output saves
// nothing, so the target keeps what it held.
#include "Report/KsarOutBMDlg.h"

#include "Workbook/BMSheetNames.h"
#include "Workbook/BMWorkbookWriter.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarOutBMStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include "PelmoOptionStd.h"

#include "Base/QnBaseBMStd.h"

#include "Controls/ProgressCtrl.h"
#include "Dialog/FileDialog.h"
#include "Dialog/FileDialogFilter.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"
#include "Viewer/WmfViewerDlg.h"

#include "InputDocument.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "ShellService.h"

#include <algorithm>

// What the worker tells the UI thread at the end. It travels by value inside the message, so
// neither thread holds on to the other's copy.
struct CBMWorkbookOutcome
{
  // Until the job reports otherwise the result counts as not filled, which CloseExcel shows as
  // cancelled.
  EWorkbookJob result = EWorkbookJob::NotFilled;
  CString strPath;
  CString strMessage;
};

namespace
{
// clang-format off
constexpr UINT WM_BMOUT_PROGRESS = 0x8080; // wParam nodes written, lParam nodes in all
constexpr UINT WM_BMOUT_STATUS   = 0x8081; // payload the status text
constexpr UINT WM_BMOUT_END      = 0x8082; // payload CBMWorkbookOutcome
// clang-format on
constexpr int kProgressRange = 10000;
constexpr const char* kIdleCancel = "출력취소";
constexpr const char* kCancelled = "출력이 취소되었습니다.";
} // namespace

CString CKsarOutBMDlg::GetFileTitleOfKind(LONG nKind)
{
  // Indexed by the kind, so the order of the titles must follow the order of the kinds in
  // m_arrTreeInfo.
  static const char* const kTitles[kKinds] = {
      "총괄수량집계",        "흙막이공_복공_수량산출서", "강재집계_수량산출서",  "지반보강공_수량산출서",
      "EA_RB_TC_수량산출서", "토공_수량산출서",          "가시설계측_수량산출서"};
  return nKind >= 0 && nKind < kKinds ? CString(kTitles[nKind]) : CString();
}

// Returns 1 when the choice stands, 0 when the kinds in question have no nodes, and -1 when
// nothing is ticked and the user has been told. A return of 1 can still leave the list empty, if
// headings and empty sums were all there was.
int CKsarOutBMDlg::CollectOutputNodes(std::vector<const BMTREE_INFO*>& nodes)
{
  nodes.clear();
  const bool bAll = GetSafeHwnd() && IsDlgButtonChecked(IDC_CHECK_ALL) == BST_CHECKED;
  std::vector<const BMTREE_INFO*> list;
  for (LONG k = 0; k < kKinds; ++k)
    if (bAll || k == m_nKindBM)
      for (INT_PTR i = 0; i < m_arrTreeInfo[k].GetSize(); ++i)
        list.push_back(m_arrTreeInfo[k].GetAt(i));
  if (list.empty())
    return 0;
  // The tick test covers the whole list, headings included, and applies to the output of all kinds
  // too: one tick is enough there, and the unticked nodes then go out as well.
  bool bTicked = false;
  for (const BMTREE_INFO* pInfo : list)
    bTicked = bTicked || pInfo->bCheck;
  if (!bTicked)
  {
    AfxMessageBox("수량산출서를 선택후 출력하시기 바랍니다.", MB_OK);
    return -1;
  }
  for (const BMTREE_INFO* pInfo : list)
    if ((bAll || pInfo->bCheck) && pInfo->nType != BMTREE_INFO::kHeading && !CheckEmptyTreeInfoSum(pInfo))
      nodes.push_back(pInfo);
  return 1;
}

CString CKsarOutBMDlg::GetDefaultOutputPath() const
{
  const bool bAll = GetSafeHwnd() && IsDlgButtonChecked(IDC_CHECK_ALL) == BST_CHECKED;
  const IInputDocument* pDoc = m_pOutBMStd ? m_pOutBMStd->m_pDoc : nullptr;
  return bm::GetDefaultBMFileName(pDoc ? pDoc->GetPathName() : CString(), GetPromptFolder(nullptr),
                                  pDoc ? pDoc->GetTitle() : CString(),
                                  bAll ? CString("수량산출서_전체분") : GetFileTitleOfKind(m_nKindBM));
}

// Reads everything the worker will need while still on the UI thread, because the model may not be
// touched from the worker. Missing parts of the project leave their fields of the job at the
// defaults.
CBMWorkbookJob CKsarOutBMDlg::MakeWorkbookJob(const std::vector<const BMTREE_INFO*>& nodes,
                                              const CString& strPath) const
{
  CBMWorkbookJob job;
  job.strPath = strPath;
  if (m_pOutBMStd && m_pOutBMStd->m_pDataStd)
    job.strProject = m_pOutBMStd->m_pDataStd->m_strProject[0];
  if (m_pOutBMStd)
    job.nSitesPerSumTable = m_pOutBMStd->m_nSitesPerSumTable;
  if (m_pOutBMStd && m_pOutBMStd->m_pOptionStd)
    job.print = m_pOutBMStd->m_pOptionStd->GetPrintSettings();
  // The figures look sections up by the thousand: one read transaction of the section database
  // serves them all.
  const CKsarDBDataStd* pDB =
      m_pOutBMStd && m_pOutBMStd->m_pDataStd ? m_pOutBMStd->m_pDataStd->m_pDBDataStd : nullptr;
  CKsarDBDefault* pCatalogue = pDB ? pDB->m_pDBDefault.get() : nullptr;
  // Has to stay in scope for the whole loop, since the lookups happen in PrepareFigures; without a
  // catalogue it is given null.
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  for (const BMTREE_INFO* pInfo : nodes)
  {
    CBMWorkbookNode node;
    node.nType = pInfo->nType;
    node.strTitle = pInfo->strTitle;
    // Set before PrepareFigures is called, which chooses the figures by words in this name.
    node.strSheet = bm::GetNameSheet(pInfo->strTitle);
    node.pBasis = pInfo->pArrBMString;
    node.pSum = pInfo->pArrBMSumString;
    node.pRelated = pInfo->pArrBMSumStringRef;
    node.nSite = pInfo->nIdxObj;
    if (pInfo->pOutBMObj && pInfo->pOutBMObj->GetTempObj())
      node.strSiteName = pInfo->pOutBMObj->GetTempObj()->GetName();
    if (pInfo->nType == BMTREE_INFO::kSummary)
      GetStringSumTitle(node.sumTitles, pInfo);
    if (pInfo->nType == BMTREE_INFO::kAccount && pInfo->pOutBMObj)
      node.account = pInfo->pOutBMObj->GetEarthWorkAccountValues();
    PrepareFigures(node, *pInfo);
    job.nodes.push_back(std::move(node));
  }
  return job;
}

// Leaves the node without figures when the site or its option switch is missing. Basis sheets
// carry their figures on their own first page; an account node names a separate sheet for them.
void CKsarOutBMDlg::PrepareFigures(CBMWorkbookNode& node, const BMTREE_INFO& info) const
{
  const CKsarOutBMObj* pObj = info.pOutBMObj;
  CKsarObj* pSite = pObj ? pObj->GetTempObj() : nullptr;
  if (!pSite || !m_pOutBMStd)
    return;
  const CKsarOptBMData& options = *pSite->GetPtrTmpOptBMData();
  const CPelmoOptionStd* pOption = m_pOutBMStd->m_pOptionStd;
  const CString& strSheet = node.strSheet;
  if (info.nType == BMTREE_INFO::kBasis)
  {
    // The temporary works name is tested first and wins, so a sheet name holding both words gets
    // the temporary works figures and follows that switch.
    const bool bTemp = strSheet.Find("흙막이공") >= 0;
    const bool bDeck = !bTemp && strSheet.Find("복공") >= 0;
    const BOOL bSwitch = bTemp ? options.m_bOutFigTemp : bDeck ? options.m_bOutFigBokgong : FALSE;
    if (!bSwitch || strSheet.Find("산출근거") < 0 || info.nPageOpt == 2)
      return;
    node.figures = bDeck ? pObj->PrepareDeckFigures(pOption) : pObj->PrepareTempFigures(pOption);
    // Only a sheet that gets figures leaves its first page to them.
    node.bFigurePage = node.figures.empty() ? FALSE : TRUE;
  }
  else if (info.nType == BMTREE_INFO::kAccount && options.m_bOutFigTogong)
  {
    node.figures = pObj->PrepareEarthWorkFigures(pOption);
    // The sheet is named only when there are figures to put on it.
    if (!node.figures.empty())
      node.strFigureSheet = m_pOutBMStd->GetSheetName(info.nIdxObj, 11);
  }
}

void CKsarOutBMDlg::OnButtonPrintSelect()
{
  if (m_bPrinting || IsRunning() || !m_pOutBMStd || !m_pQnBaseBM)
    return;
  std::vector<const BMTREE_INFO*> nodes;
  // Covers both refusals: no nodes at all, and nothing ticked, where the message has already been
  // shown.
  if (CollectOutputNodes(nodes) <= 0)
    return;
  // A project without any node with data: nothing is written.
  if (nodes.empty())
    return;
  m_pQnBaseBM->m_bOutput = TRUE;
  const CString strDefault = GetDefaultOutputPath();
  CFileDialog dialog(FALSE, ".xlsx", strDefault, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Excel 통합 문서 (*.xlsx)|*.xlsx||", this);
  dialog.m_ofn.lpstrTitle = "엑셀 파일저장";
  if (dialog.DoModal() != IDOK)
  {
    SetControl(0);
    SetFocus();
    return;
  }
  // The job is frozen only after a path is chosen, so leaving the file dialog costs no reading of
  // the model.
  StartWorkbookOutput(MakeWorkbookJob(nodes, dialog.GetPathName()));
}

// Takes over the job and starts the worker. FALSE means that no output was started and the dialog
// is idle or busy as before. The worker reads m_job directly, so it must not be replaced while
// m_bPrinting is set.
BOOL CKsarOutBMDlg::StartWorkbookOutput(CBMWorkbookJob job)
{
  if (m_bPrinting || IsRunning() || !m_pQnBaseBM || job.nodes.empty())
    return FALSE;
  // Made once, on the UI thread, and kept for later outputs.
  if (!m_pOutputTarget)
    m_pOutputTarget =
        std::make_unique<CBusTarget>([this](const CBusMessage& message) { return OnOutputMessage(message); });
  m_job = std::move(job);
  // The flags are reset before Begin because the worker reads the cancel flag at once; a leftover
  // 1 from the last output would end this one before its first node.
  m_bCancelPrint = 0;
  m_bPrintFinished = 0;
  m_bPrinting = 1;
  SetControl(1);
  CXLControl::GetWmfViewer()->ClearAll();
  if (GetSafeHwnd())
    SetDlgItemText(IDC_BUTTON_CANCEL, "출력 취소");
  SetProgress(1, static_cast<LONG>(m_job.nodes.size()));
  // Must be stored before Begin, as DoWork takes its copy from here.
  m_hOutputTarget = m_pOutputTarget->GetSafeHwnd();
  if (!Begin(nullptr, 0))
  {
    m_bPrinting = 0;
    SetControl(0);
    return FALSE;
  }
  return TRUE;
}

// Runs on the worker thread. It touches no control: all it has to say is posted to the target, the
// end message last, after the workbook is saved or given up.
UINT CKsarOutBMDlg::DoWork()
{
  // The target's handle was taken on the UI thread; once the dialog unregisters it, posts are dropped.
  const HWND hTarget = m_hOutputTarget;
  CQnBaseBMStd* pBase = m_pQnBaseBM;
  CBMWorkbookCallbacks callbacks;
  // Two ways to stop: the user's answer in OnButtonPrintCancel and the abort of the thread itself.
  callbacks.isCancelled = [this] { return m_bCancelPrint != 0 || IsAbort(); };
  // The handle is captured by value and the text is copied into the message, so nothing posted
  // refers back to the worker's locals.
  callbacks.status = [hTarget](const CString& strText)
  { ::PostMessage(hTarget, WM_BMOUT_STATUS, 0, 0, std::any(strText)); };
  callbacks.progress = [hTarget](int nDone, int nTotal)
  { ::PostMessage(hTarget, WM_BMOUT_PROGRESS, static_cast<WPARAM>(nDone), static_cast<LPARAM>(nTotal)); };
  const CWorkbookJobOutcome outcome = WriteWorkbookJob(
      m_job.strPath, [&](CXLControl& control) { return WriteBMWorkbook(control, *pBase, m_job, callbacks); },
      "수량산출서를 만들 수 없습니다.", CString());
  CBMWorkbookOutcome end;
  end.result = outcome.result;
  end.strPath = outcome.strSavedPath;
  end.strMessage = outcome.strError;
  ::PostMessage(hTarget, WM_BMOUT_END, 0, 0, std::any(end));
  return end.result == EWorkbookJob::Saved ? 1 : 0;
}

LRESULT CKsarOutBMDlg::OnOutputMessage(const CBusMessage& message)
{
  switch (message.message)
  {
  // The counts in the message are not used: each message moves the bar on by one node.
  case WM_BMOUT_PROGRESS:
    SetProgress(0, 0);
    break;
  case WM_BMOUT_STATUS:
    // A payload of another type gives null, and the message is then passed over.
    if (const CString* pText = message.Payload<CString>(); pText && GetSafeHwnd())
      SetDlgItemText(IDC_STATIC_STATUS, *pText);
    break;
  case WM_BMOUT_END:
    if (const CBMWorkbookOutcome* pEnd = message.Payload<CBMWorkbookOutcome>())
      CloseExcel(*pEnd);
    break;
  default:
    break;
  }
  return 0;
}

// The return to idle after every outcome. Saved offers the file for opening, NotFilled shows the
// cancelled text, and the other results show the waiting text.
void CKsarOutBMDlg::CloseExcel(const CBMWorkbookOutcome& outcome)
{
  // A total of 0 empties the bar and makes any later step a no-op.
  SetProgress(1, 0);
  const bool bSaved = outcome.result == EWorkbookJob::Saved;
  if (bSaved)
    m_strOutputPath = outcome.strPath;
  if (GetSafeHwnd())
  {
    SetDlgItemText(IDC_STATIC_STATUS, bSaved ? "출력완료..."
                                      : outcome.result == EWorkbookJob::NotFilled
                                          ? kCancelled
                                          : "수량산출서 출력 대기......");
    SetDlgItemText(IDC_BUTTON_CANCEL, bSaved ? "출력파일 열기" : kIdleCancel);
  }
  // m_strOutputPath keeps the path of an earlier save after a failure or cancel; this flag is what
  // stops the button from opening that file.
  m_bPrintFinished = bSaved ? 1 : 0;
  m_bPrinting = 0;
  SetControl(0);
  // Comes last because the message box runs its own message loop: the dialog must already be idle
  // when the user can act again.
  if (outcome.result == EWorkbookJob::Failed)
    AfxMessageBox(outcome.strMessage, MB_OK | MB_ICONERROR);
}

// One button with two roles: during an output it asks whether to stop, afterwards it opens the
// saved file.
void CKsarOutBMDlg::OnButtonPrintCancel()
{
  if (m_bPrinting)
  {
    // Only raises a flag, which the worker reads before its next node. If the output ends while
    // the question is open, the late flag has no effect, since StartWorkbookOutput clears it.
    if (AfxMessageBox("수량산출서 출력을 중지 하시겠습니까?", MB_YESNO | MB_ICONQUESTION) == IDYES)
      m_bCancelPrint = 1;
    return;
  }
  // Offered only after a saved workbook.
  if (m_bPrintFinished && !m_strOutputPath.IsEmpty())
    GetShellService().OpenDocument(m_strOutputPath);
}

// A nonzero bStart sets the total and empties the bar; zero advances it by one node and ignores
// nTotal.
void CKsarOutBMDlg::SetProgress(int bStart, LONG nTotal)
{
  auto* pBar = GetSafeHwnd() ? dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)) : nullptr;
  if (bStart)
  {
    m_nProgressTotal = nTotal;
    m_nProgressCount = 0;
    if (pBar)
    {
      pBar->SetRange32(0, kProgressRange);
      pBar->SetPos(0);
    }
    return;
  }
  // Keeps the division below from a total of 0; with a single node the bar simply stays empty
  // until the end.
  if (m_nProgressTotal < 2)
    return;
  // Multiplies before dividing so that the integer division keeps its steps: 3 nodes give 3333,
  // 6666 and 10000.
  const LONG nPos =
      std::min<LONG>(kProgressRange, (m_nProgressCount + 1) * kProgressRange / m_nProgressTotal);
  ++m_nProgressCount;
  if (pBar)
    pBar->SetPos(static_cast<int>(nPos));
}

void CKsarOutBMDlg::SetControl(int bRunning)
{
  if (!GetSafeHwnd())
    return;
  GetDlgItem(IDC_BUTTON_PRINT)->EnableWindow(!bRunning);
  // Enabled at the start but not disabled at the end, because the button then serves to open the
  // saved file.
  if (bRunning)
    GetDlgItem(IDC_BUTTON_CANCEL)->EnableWindow(TRUE);
  for (UINT nID : {IDC_BUTTON_USERBM, IDC_BUTTON_OPTION, IDC_BUTTON_SELECT})
    GetDlgItem(nID)->EnableWindow(!bRunning);
}
