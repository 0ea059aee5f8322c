// The main window's handlers of the input pages' and trees' messages.
#include "Frame/MainFrameMessages.h"

#include "Frame/CommandTables.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "EntryLinks/InputStdLink.h"
#include "EntryLinks/ViewLinks.h"
#include "Input/MenuTables.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Dialog/Dialog.h"

#include <algorithm>

namespace
{

// Template ids of the two pages that get an extra check in OnRecheckCurrentPage.
inline constexpr UINT kEarthworkTemplate = 14851;
inline constexpr UINT kAnalysisSectionTemplate = 13029;

// Both ends are included. The comparison is signed so that -1 falls below the range instead of
// wrapping to a huge unsigned number.
BOOL InRange(int nId, UINT nFirst, UINT nLast)
{
  return nId >= static_cast<int>(nFirst) && nId <= static_cast<int>(nLast);
}

} // namespace

LRESULT CMainFrameMessages::OnOpenInputPage(const CBusMessage& msg)
{
  m_pageHost.ShowInputPage(static_cast<UINT>(msg.wParam));
  return 0;
}

LRESULT CMainFrameMessages::OnOpenSetupPage(const CBusMessage& msg)
{
  // Exactly 1 in lParam asks for the fit; any other value, including other non-zero ones, does
  // not.
  m_pageHost.ShowSetupPage(static_cast<UINT>(msg.wParam), msg.lParam == 1 ? TRUE : FALSE);
  return 0;
}

LRESULT CMainFrameMessages::OnSelectInTrees(const CBusMessage& msg)
{
  const int nId = static_cast<int>(msg.wParam);
  // An id in neither range refreshes the drawing list, which is how 0 and -1 get there. For
  // example, 12060 selects in the detail tree, 12001 in the input tree, and 12055 lies between the
  // ranges and refreshes the list.
  if (InRange(nId, kFirstSetupMenuId, kLastSetupMenuId))
    m_surface.SelectDetailTreeItem(static_cast<UINT>(nId));
  else if (!InRange(nId, kFirstInputMenuId, kLastInputMenuId))
    m_surface.RefreshDrawingList();
  else
    m_surface.SelectInputTreeItem(static_cast<UINT>(nId));
  // 0 has already refreshed the drawing list above; this adds the return to the start item and the
  // refresh of the tree states.
  if (nId == 0)
  {
    m_surface.SelectNavigationItem(kNavItemStart);
    m_surface.RefreshTreeStates();
  }
  return 0;
}

LRESULT CMainFrameMessages::OnSetPaneTitle(const CBusMessage& msg)
{
  CString strTitle;
  if (GetInputTreePageNames().FindName(static_cast<UINT>(msg.wParam), strTitle))
    m_surface.SetPaneTitle(kInputPaneId, strTitle);
  return 0;
}

LRESULT CMainFrameMessages::OnSetSetupPaneTitle(const CBusMessage& msg)
{
  CString strTitle;
  // Writes to the same pane as OnSetPaneTitle; the two handlers differ in the name table they
  // search.
  if (GetDetailTreePageNames().FindName(static_cast<UINT>(msg.wParam), strTitle))
    m_surface.SetPaneTitle(kInputPaneId, strTitle);
  return 0;
}

// The table entry makes HasHandler report the number as handled, although the result equals that
// of an unknown message.
LRESULT CMainFrameMessages::OnIgnored(const CBusMessage&)
{
  return 0;
}

// OnNavigationSelect also calls this directly with an empty message, so it must not come to depend
// on the message's contents.
LRESULT CMainFrameMessages::OnUpdateDrawingPages(const CBusMessage&)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  // The order matters: the data pointer is tested before its size is read. At least one site is
  // needed to fill the list.
  if (!pDoc || !pDoc->GetInputLink().Exists() || !pDoc->m_pDataStd || pDoc->m_pDataStd->GetTempObjSize() < 1)
    return 0;
  const CDrawingSetLink& drawings = pDoc->GetDrawingSetLink();
  if (!drawings.Exists())
    return 0;
  const int nPage = drawings.GetCurPage();
  CDrawingPageControls controls;
  controls.strSubPage.Format("%d", drawings.GetSubPage(nPage));
  const CKsarDataStd& data = *pDoc->m_pDataStd;
  // A null site still adds an empty name, so positions in the list keep matching the site indices
  // and nSite selects the right entry.
  for (INT_PTR i = 0; i < data.GetTempObjSize(); ++i)
    controls.sites.push_back(data.GetTempObj(i) ? data.GetTempObj(i)->GetName() : CString());
  // A negative number, such as -1, becomes 0 and selects the first entry; the category below is
  // treated the same way.
  controls.nSite = std::max(0, drawings.GetTempNumber(nPage));
  for (int i = 0; i < drawings.GetCountCategory(); ++i)
    controls.categories.push_back(drawings.GetTitleCategory(i));
  controls.nCategory = std::max(0, drawings.GetCategoryNumber(nPage));
  m_surface.SetDrawingPageControls(controls);
  return 0;
}

LRESULT CMainFrameMessages::OnFitInputPane(const CBusMessage&)
{
  if (!m_surface.GetActiveChildDocument())
    return -1;
  m_pageHost.RefitInputPane();
  return 0;
}

LRESULT CMainFrameMessages::OnDrawCurrentPage(const CBusMessage&)
{
  CView2DLink* pView = m_surface.GetView2DLink();
  // A missing view and a failed draw both give 0.
  return pView && pView->DrawCurrentPage() ? 1 : 0;
}

LRESULT CMainFrameMessages::OnRecheckCurrentPage(const CBusMessage&)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  CInputPageLink* pPage = pDoc ? pDoc->GetInputLink().GetCurrentDialog() : nullptr;
  // A page whose dialog has no window is skipped before any of its data is touched.
  if (!pPage || !pPage->GetDialog().GetSafeHwnd())
    return 0;
  // Runs for every template and before the template's own check, so that check follows the
  // re-initialisation.
  pPage->SetDataInit();
  if (pPage->GetTemplateID() == kEarthworkTemplate)
    pPage->CheckBMData(1);
  else if (pPage->GetTemplateID() == kAnalysisSectionTemplate)
    pPage->CheckCreateData(1);
  return 0;
}

LRESULT CMainFrameMessages::OnExportAlignment(const CBusMessage& msg)
{
  if (CView2DLink* pView = m_surface.GetView2DLink())
    pView->ExportAlignment(static_cast<int>(msg.wParam));
  return 0;
}

LRESULT CMainFrameMessages::OnReaggregateQuantities(const CBusMessage&)
{
  m_surface.ComputeAndClearQuantity();
  return 0;
}

LRESULT CMainFrameMessages::OnUpdatePageGrid(const CBusMessage&)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  // Without a document or a current page nothing is reloaded, and the result is 0 either way.
  if (CInputPageLink* pPage = pDoc ? pDoc->GetInputLink().GetCurrentDialog() : nullptr)
    pPage->OnGridUpdate();
  return 0;
}
