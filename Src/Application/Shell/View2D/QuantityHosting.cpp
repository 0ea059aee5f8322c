// The quantity report dialog laid over the 2-D view while the quantity pane is current.
#include "View2D/KsarViewCore.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/QuantityLink.h"
#include "Report/KsarOutBMDlg.h"

#include "Window/Styles.h"

namespace
{
// The report dialog fitted to its parent's client area.
void FitToParent(CWnd& report)
{
  CWnd* pParent = report.GetParent();
  if (!pParent)
    return;
  CRect client;
  pParent->GetClientRect(&client);
  report.MoveWindow(&client);
}
} // namespace

// Swaps the canvas and the report in the same parent window. Unhosting hides the report without
// destroying it.
void CKsarViewCore::ShowQuantityDialog(BOOL bHosted)
{
  CQuantityLink& quantity = m_doc.GetQuantityLink();
  if (!bHosted)
  {
    m_bQuantityHosted = FALSE;
    if (CKsarOutBMDlg* pReport = quantity.GetOutBMDlg(); pReport && pReport->GetSafeHwnd())
      pReport->ShowWindow(SW_HIDE);
    if (m_pCanvas->GetSafeHwnd())
      m_pCanvas->ShowWindow(SW_SHOW);
    return;
  }
  // The report becomes a sibling of the canvas, so it needs the canvas window to exist first.
  CWnd* pHost = m_pCanvas->GetSafeHwnd() ? m_pCanvas->GetParent() : nullptr;
  CWnd* pReport = pHost ? quantity.CreateReportWindow(pHost) : nullptr;
  if (!pReport)
    return;
  // Set once the report window exists; on failure the canvas stays visible and the flag keeps its
  // value.
  m_bQuantityHosted = TRUE;
  m_pCanvas->GetSkedra()->ClearEtt();
  m_pCanvas->ShowWindow(SW_HIDE);
  FitToParent(*pReport);
  pReport->ShowWindow(SW_SHOW);
  pReport->SetFocus();
}

void CKsarViewCore::OnViewSized()
{
  if (m_pCanvas->GetSafeHwnd())
    ZoomToAll();
  // Without the flag, a resize would ask for a report window while the canvas is the one shown.
  CWnd* pHost = m_bQuantityHosted && m_pCanvas->GetSafeHwnd() ? m_pCanvas->GetParent() : nullptr;
  if (CWnd* pReport = pHost ? m_doc.GetQuantityLink().CreateReportWindow(pHost) : nullptr)
    FitToParent(*pReport);
}
