// The output dialog's run: choice, plan, overwrite question, worker start, cancel and completion.
#include "Dialog/OutDesignDlg.h"

#include "Dialog/OutDesignMessages.h"
#include "Generator/OutDesignReport.h"
#include "Root/KsarOutDesignStd.h"

#include "Controls/ProgressCtrl.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include "InputDocument.h"

// Runs the report output from the dialog: it turns the user's choice into a plan, hands that to a
// worker and follows the worker through messages. StartRun builds the plan and starts the worker,
// OnWorkerMessage receives progress, status, errors and the end, and OnRunEnd closes the run and
// shows one summary. m_bRunning spans the time from the start to the end message and keeps a
// second run from starting. The worker is given the address of m_target, whose handler calls back
// into this dialog.
COutDesignDlg::COutDesignDlg()
    : CDialog(IDD), m_target([this](const CBusMessage& m) { return OnWorkerMessage(m); })
{
}

COutDesignDlg::~COutDesignDlg()
{
  if (m_pWorker)
  {
    // The wait keeps the report and m_target from going away under a worker that still uses them;
    // the abort keeps it short.
    m_pWorker->Abort(TRUE);
    m_pWorker->WaitForEnd();
  }
}

LONG COutDesignDlg::GetSideCount() const
{
  const CKsarObj* pSite = m_pStd ? m_pStd->GetTempObj() : nullptr;
  LONG n = 0;
  // Counts up to the first missing side, so side numbers must run from 0 without a hole. Without a
  // site the count is 0.
  while (pSite && pSite->GetAnalysisByElas(n))
    ++n;
  return n;
}

CString COutDesignDlg::GetSideItemText(LONG n) const
{
  const CKsarObj* pSite = m_pStd ? m_pStd->GetTempObj() : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(n) : nullptr;
  if (!pSection)
    return CString();
  CString s;
  s.Format("가시설%2d : %s->%s-%d", static_cast<int>(m_pStd->m_nTmpObj) + 1, pSite->GetName().str(),
           pSection->m_strSectionName.str(), pSite->GetAnalysisSoilInfoIndex(n) + 1);
  return s;
}

std::vector<LONG> COutDesignDlg::ChooseSides(int nMode, LONG nCurrent, const std::vector<LONG>& arrChecked) const
{
  std::vector<LONG> arrSide;
  if (nMode == 0)
  {
    if (nCurrent >= 0 && nCurrent < GetSideCount())
      arrSide = {nCurrent};
  }
  else if (nMode == 1)
  {
    arrSide = arrChecked;
    if (arrSide.empty())
    {
      // Returns at once, so that the general message below does not follow this one.
      AfxMessageBox("출력할 가시설이 없습니다.", MB_OK | MB_ICONINFORMATION);
      return arrSide;
    }
  }
  else
    for (LONG n = 0; n < GetSideCount(); ++n)
      arrSide.push_back(n);
  if (arrSide.empty())
    AfxMessageBox("데이타가 존재하지 않습니다 !", MB_OK | MB_ICONERROR);
  return arrSide;
}

BOOL COutDesignDlg::StartRun(int nMode, LONG nCurrent, const std::vector<LONG>& arrChecked,
                             const CString& strChosenPath)
{
  if (m_bRunning || !m_pStd)
    return FALSE;
  CReportRunInput in;
  in.nMode = nMode;
  in.arrSide = ChooseSides(nMode, nCurrent, arrChecked);
  if (in.arrSide.empty() || strChosenPath.IsEmpty())
    return FALSE;
  // Section and label are added together for each side, so the three lists keep the same length
  // and order.
  for (LONG n : in.arrSide)
  {
    in.arrSection.push_back(m_pStd->GetAnalysis(n));
    in.arrLabel.push_back(m_pStd->GetAnalysisString(n));
  }
  in.strChosenPath = strChosenPath;
  const CKsarObj* pSite = m_pStd->GetTempObj();
  in.strSiteName = pSite ? pSite->GetName() : CString();
  in.strDocTitle = m_pStd->m_pDoc ? m_pStd->m_pDoc->GetTitle() : CString();
  std::vector<CReportRunItem> plan = MakeReportRunPlan(in);

  // Later files are named by the program, so their owner is asked once before any is replaced.
  const std::vector<CString> existing = ExistingLaterTargets(plan);
  if (!existing.empty())
  {
    CString strList;
    for (const CString& s : existing)
    {
      if (!strList.IsEmpty())
        strList += "\n";
      strList += s;
    }
    CString strQuestion;
    strQuestion.Format("다음 파일을 덮어씁니다:\n%s\n계속하시겠습니까?", strList.str());
    // Refusing leaves the errors, status and worker of the previous run as they were, because they
    // are reset only below.
    if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return FALSE;
  }

  m_arrError.RemoveAll();
  m_strStatus.Empty();
  m_nProgress = 0;
  // This destroys the previous worker, which OnRunEnd has already waited for. The new one holds a
  // plain pointer to the report, which must outlive the run.
  m_pWorker = std::make_unique<COutDesignWorker>(m_pStd->m_pReport.get(), m_target.GetSafeHwnd());
  m_pWorker->SetPlan(std::move(plan));
  // Set before the worker begins, so that a message arriving early finds the dialog in its running
  // state; undone if the start fails.
  m_bRunning = TRUE;
  ShowRunning(TRUE);
  if (!m_pWorker->Begin(nullptr, 0))
  {
    m_bRunning = FALSE;
    ShowRunning(FALSE);
    return FALSE;
  }
  return TRUE;
}

void COutDesignDlg::CancelRun()
{
  // Only asks the worker to stop. The dialog stays in its running state until the end message
  // arrives.
  if (m_bRunning && m_pWorker)
    m_pWorker->Abort(TRUE);
}

LRESULT COutDesignDlg::OnWorkerMessage(const CBusMessage& message)
{
  const CString* pText = message.Payload<CString>();
  switch (message.message)
  {
  case WM_OUTDESIGN_PROGRESS:
    m_nProgress = static_cast<LONG>(message.wParam);
    if (auto* pProgress = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)))
      pProgress->SetPos(static_cast<int>(m_nProgress));
    break;
  case WM_OUTDESIGN_STATUS:
    if (pText)
    {
      m_strStatus = *pText;
      SetDlgItemText(IDC_STATIC_STATUS, m_strStatus);
    }
    break;
  case WM_OUTDESIGN_ERROR:
    // Errors are collected here and shown together at the end, so that no message box interrupts
    // the run.
    if (pText)
      m_arrError.Add(*pText);
    break;
  case WM_OUTDESIGN_END:
    if (const COutDesignRunEnd* pEnd = message.Payload<COutDesignRunEnd>())
      OnRunEnd(*pEnd);
    break;
  default:
    break;
  }
  return 0;
}

void COutDesignDlg::OnRunEnd(const COutDesignRunEnd& end)
{
  // Waits before m_bRunning is cleared, since from then on StartRun may replace the worker.
  if (m_pWorker)
    m_pWorker->WaitForEnd();
  m_bRunning = FALSE;
  m_strStatus.Empty();
  if (!end.strLastPath.IsEmpty())
    m_strOutPath = end.strLastPath;
  ShowRunning(FALSE);
  CString strText;
  // Cancelling takes precedence over files already saved. With nothing saved and no cancel the
  // text holds just the errors, and without errors no box appears.
  if (end.bCancelled)
    strText = "출력을 취소했습니다.";
  else if (end.nSaved > 0)
    strText = "출력을 완료했습니다.";
  for (INT_PTR i = 0; i < m_arrError.GetSize(); ++i)
  {
    if (!strText.IsEmpty())
      strText += "\n\n";
    strText += m_arrError[i];
  }
  if (!strText.IsEmpty())
    AfxMessageBox(strText, m_arrError.IsEmpty() ? MB_OK | MB_ICONINFORMATION : MB_OK | MB_ICONERROR);
}
