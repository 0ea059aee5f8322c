// The input manager's plan overlay option sheet.
#include "KsarInputStd.h"

#include "KsarInputBaseDlg.h"
#include "ProjectSetup/DlgOptionSheet.h"

#include "Window/Styles.h"

void CKsarInputStd::CallInputOptionDlg()
{
  if (!m_pOptionSheet)
    m_pOptionSheet = std::make_unique<CDlgOptionSheet>();
  CDlgOptionSheet& sheet = *m_pOptionSheet;
  // Copied before the sheet is touched and written back at the end, so the remembered page
  // survives whatever the calls in between do to m_nOptionSheetPage.
  const int nPage = m_nOptionSheetPage;
  sheet.SetInputStd(this);
  if (!sheet.GetSafeHwnd())
  {
    sheet.SetActivePage(nPage);
    sheet.Create(m_pCurrentDlg);
  }
  else
    sheet.SetActivePage(nPage);
  sheet.ShowWindow(SW_SHOW);
  m_nOptionSheetPage = nPage;
}
