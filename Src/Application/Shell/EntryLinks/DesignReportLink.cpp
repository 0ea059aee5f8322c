// The forwarding link of the design report.
#include "EntryLinks/DesignReportLink.h"

#include "ProjectFile/AutoSave.h"

#include "Dialog/OutDesignDlg.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutDesignStd.h"

BOOL CDesignReportAdapter::RunReport(LONG nSite)
{
  if (!m_report.m_pDataStd || nSite < 0 || nSite >= m_report.m_pDataStd->GetTempObjSize())
    return FALSE;
  m_report.m_nTmpObj = nSite;
  // The report's worker has the model, the catalogue and the calculation driver to itself while
  // the dialog runs.
  CBusyScope busy;
  m_report.m_pOutDesignDlg->DoModal();
  return TRUE;
}
