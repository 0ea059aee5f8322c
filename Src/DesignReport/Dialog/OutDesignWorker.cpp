// The report worker's run over its plan.
#include "Dialog/OutDesignWorker.h"

#include "Dialog/OutDesignMessages.h"
#include "Generator/OutDesignReport.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"
#include "MessageBus.h"
#include "OutputWorkers.h"
#include "Viewer/WmfViewerDlg.h"

COutDesignWorker::~COutDesignWorker()
{
  WaitForEnd();
}

void COutDesignWorker::Post(UINT message, WPARAM wParam, const CString& strText) const
{
  if (m_hTarget)
    PostMessage(m_hTarget, message, wParam, 0, std::any(strText));
}

UINT COutDesignWorker::DoWork()
{
  COutDesignRunEnd end;
  COutDesignReport& report = *m_pReport;
  report.m_nProgressRange = kProgressRange;
  report.m_fnAbort = [this] { return IsAbort() != FALSE; };
  report.m_fnProgress = [this](LONG nPos, const CString& strStatus)
  {
    Post(WM_OUTDESIGN_PROGRESS, static_cast<WPARAM>(nPos));
    if (!strStatus.IsEmpty())
      Post(WM_OUTDESIGN_STATUS, 0, strStatus);
  };
  // Each workbook is filled here (the worker has the model to itself) and saved while the next one
  // is filled.
  CWorkbookJobQueue saves(GetOutputWorkers());
  for (const CReportRunItem& item : m_plan)
  {
    if (IsAbort())
    {
      end.bCancelled = TRUE;
      break;
    }
    // The viewer's model is locked and tells its window itself, so the worker clears it directly.
    CXLControl::GetWmfViewer()->ClearAll();
    Post(WM_OUTDESIGN_PROGRESS, 0);
    report.ClearMessages();
    EDesignReportResult result = EDesignReportResult::NotWritten;
    // The report's messages go out as soon as it is filled, before its save's outcome.
    const auto postMessages = [&]
    {
      for (INT_PTR i = 0; i < report.GetMessages().GetSize(); ++i)
        Post(WM_OUTDESIGN_ERROR, 0, report.GetMessages()[i]);
    };
    saves.Add(
        item.strPath,
        [&](CXLControl& control)
        {
          try
          {
            result = report.MakeDesignReport(&control, item.nSection, item.nSide);
          }
          catch (...)
          {
            postMessages();
            throw;
          }
          postMessages();
          return result == EDesignReportResult::Written;
        },
        "엑셀 출력중 오류 발생 !", "\n\n 열린 파일을 닫으신 후 출력하십시요.",
        [this, &end](const CWorkbookJobOutcome& outcome)
        {
          if (outcome.result == EWorkbookJob::Failed)
            Post(WM_OUTDESIGN_ERROR, 0, outcome.strError);
          if (outcome.result == EWorkbookJob::Saved)
          {
            ++end.nSaved;
            end.strLastPath = outcome.strSavedPath;
          }
        });
    if (result == EDesignReportResult::Cancelled)
    {
      end.bCancelled = TRUE;
      break;
    }
  }
  saves.Finish();
  report.m_fnAbort = nullptr;
  report.m_fnProgress = nullptr;
  Post(WM_OUTDESIGN_PROGRESS, 0);
  if (m_hTarget)
    PostMessage(m_hTarget, WM_OUTDESIGN_END, static_cast<WPARAM>(end.nSaved), 0, std::any(end));
  return static_cast<UINT>(end.nSaved);
}
