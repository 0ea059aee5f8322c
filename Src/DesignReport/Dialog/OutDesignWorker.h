// COutDesignWorker: writes the workbooks of a run plan on a worker thread. Per side a new workbook
// is filled by the generator and saved; a side that fails, is not written or is cancelled leaves
// no file, and the other sides go on (cancel ends the run). The worker touches no window: it posts
// progress, status, error and end messages with owned copies to its target, and clears the figure
// viewer before each side.
#pragma once

#include "Dialog/ReportRunPlan.h"

#include "String.h"
#include "Worker/ThreadWork.h"

#include <atomic>
#include <vector>

class COutDesignReport;

// The end of a run, the payload of WM_OUTDESIGN_END.
struct COutDesignRunEnd
{
  LONG nSaved = 0;
  CString strLastPath; // the last workbook saved; empty when none
  BOOL bCancelled = FALSE;
};

class COutDesignWorker : public CThreadWork
{
public:
  static constexpr LONG kProgressRange = 10000;

  COutDesignWorker(COutDesignReport* pReport, HWND hTarget) : m_pReport(pReport), m_hTarget(hTarget) {}
  ~COutDesignWorker() override;

  // The plan of the next run; set before Begin.
  void SetPlan(std::vector<CReportRunItem> plan) { m_plan = std::move(plan); }
  UINT DoWork() override;

private:
  void Post(UINT message, WPARAM wParam, const CString& strText = CString()) const;

  COutDesignReport* m_pReport = nullptr;
  HWND m_hTarget = nullptr;
  std::vector<CReportRunItem> m_plan;
};
