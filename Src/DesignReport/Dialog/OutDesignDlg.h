// COutDesignDlg: the report output dialog "구조계산서 출력": its run on the UI thread. Before the
// worker starts it checks the choice, makes the run plan, asks once before later targets are
// overwritten and disables print and close; while the run goes, "출력 취소" sets the worker's
// cancel flag; the worker's end message enables the buttons again and shows the completion text
// with every error text of the run.
#pragma once

#include "Dialog/OutDesignWorker.h"
#include "Dialog/ReportRunPlan.h"

#include "Arrays.h"
#include "MessageBus.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CKsarOutDesignStd;

class COutDesignDlg
{
public:
  COutDesignDlg();
  ~COutDesignDlg();
  COutDesignDlg(const COutDesignDlg&) = delete;
  COutDesignDlg& operator=(const COutDesignDlg&) = delete;

  // The side-list item of analysed side n: "가시설%2d : %s->%s-%d".
  CString GetSideItemText(LONG n) const;
  // The number of analysed sides of the current site.
  LONG GetSideCount() const;

  // Starts a run: mode 0 the side nCurrent, 1 the checked sides, 2 every side; strChosenPath is what
  // the save dialog gave. FALSE when the run does not start (nothing to write, the overwrite
  // question answered No, a run still going); the reason has been shown.
  BOOL StartRun(int nMode, LONG nCurrent, const std::vector<LONG>& arrChecked, const CString& strChosenPath);
  // "출력 취소": the side being written is abandoned; sides saved before stay.
  void CancelRun();
  BOOL IsRunning() const { return m_bRunning; }
  // Print and close are enabled (idle).
  BOOL IsPrintEnabled() const { return !m_bRunning; }
  BOOL IsOpenEnabled() const { return !m_strOutPath.IsEmpty(); }
  const CString& GetOutPath() const { return m_strOutPath; }
  LONG GetProgress() const { return m_nProgress; }
  const CString& GetStatus() const { return m_strStatus; }
  // The bus target the worker posts to.
  HWND GetTarget() const { return m_target.GetSafeHwnd(); }

  CKsarOutDesignStd* m_pStd = nullptr; // not owned

private:
  LRESULT OnWorkerMessage(const CBusMessage& message);
  void OnRunEnd(const COutDesignRunEnd& end);

  CBusTarget m_target;
  std::unique_ptr<COutDesignWorker> m_pWorker;
  BOOL m_bRunning = FALSE;
  CString m_strOutPath;
  CString m_strStatus;
  LONG m_nProgress = 0;
  CStringArray m_arrError;
};
