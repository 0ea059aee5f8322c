// The navigation bar's selection: the input pages, the drawings and the quantities.
#include "Frame/MainFrameMessages.h"

#include "Frame/CommandTables.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "EntryLinks/ViewLinks.h"
#include "Root/KsarDataStd.h"

namespace
{

// Hides the current page, closes the input pane and saves no page.
void LeavePages(IFrameSurface& surface, CInputStdLink& input)
{
  if (input.GetCurrentDialog())
    input.HideDialog();
  surface.ShowPane(kInputPaneId, FALSE);
  // Set after the page is hidden, so no page is left recorded as the one to return to.
  input.SetSaveMenuID(kNoPageMenuId);
}

// Replaces an id outside the range by the first one: with 12001 to 12053, both 0 and 12060 give
// 12001, while 12010 is kept.
UINT WithinOr(UINT nId, UINT nFirst, UINT nLast)
{
  return nId >= nFirst && nId <= nLast ? nId : nFirst;
}

} // namespace

LRESULT CMainFrameMessages::OnNavigationSelect(UINT nItemId, const CString& strCaption)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pDoc)
    return 0;
  CInputStdLink& input = pDoc->GetInputLink();
  m_surface.SetPaneTitle(kNavigationPaneId, strCaption);
  m_nCurrentNavItem = nItemId;
  CView2DLink* pView2D = m_surface.GetView2DLink();
  if (pView2D)
  {
    // Called for every item, so choosing anything but the quantities also hides the quantity
    // dialog.
    pView2D->ShowQuantityDialog(nItemId == kNavItemQuantity ? TRUE : FALSE);
    if (nItemId != kNavItemQuantity)
      m_surface.ClearQuantityTree();
  }
  switch (nItemId)
  {
  case kNavItemDrawings:
    if (!m_bDrawingsCurrent)
    {
      LeavePages(m_surface, input);
      m_surface.RefreshDrawingList();
      // Drawing needs at least one site; without one the 2-D view is still shown below.
      if (pView2D && pDoc->m_pDataStd && pDoc->m_pDataStd->GetTempObjSize() > 0)
      {
        pView2D->DrawCurrentPage();
        // Follows the draw, so the ribbon controls are read from the drawing set afterwards.
        OnUpdateDrawingPages(CBusMessage{});
      }
      m_surface.ShowView2D();
    }
    break;
  case kNavItemInputTree:
    // OnRefreshStatusBar enables the unit box from this flag.
    pDoc->m_bProjectReady = TRUE;
    m_pageHost.OpenInputPage(WithinOr(input.GetCurrentInputMenuID(), kFirstInputMenuId, kLastInputMenuId));
    input.UpdateTree();
    m_surface.ShowView3D();
    break;
  case kNavItemDetail:
    pDoc->m_bProjectReady = TRUE;
    m_pageHost.OpenSetupPage(WithinOr(input.GetCurrentSetUpMenuID(), kFirstSetupMenuId, kLastSetupMenuId));
    break;
  case kNavItemQuantity:
    LeavePages(m_surface, input);
    m_surface.ShowView2D();
    // Leaving the quantities clears their tree when a 2-D view exists, so coming back builds it
    // again, while selecting them twice in a row does not.
    m_surface.BuildQuantityIfEmpty();
    break;
  default: // the start item and the render settings: nothing further
    break;
  }
  // The flag serves one selection: whichever item was chosen, the next choice of the drawings
  // rebuilds them unless SetDrawingsCurrent is called again.
  m_bDrawingsCurrent = FALSE;
  if (pView2D)
    pView2D->TakeFocus();
  return 1;
}
