// The main frame's input tree, detail input tree, start pane and quantity pane: their trees, panel
// and dialog in the navigation items, and the frame's calls on them.
#include "Frame/MainFrame.h"

#include "App/KsarApp.h"
#include "Frame/NavigationBar.h"
#include "Frame/ViewHostWnd.h"
#include "Panes/InputTreePane.h"
#include "Panes/PaneTreeCtrl.h"
#include "Panes/QuantityOutputDlg.h"
#include "Panes/StartPane.h"
#include "Panes/StartPanel.h"
#include "Panes/SupportDetailPane.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "EntryLinks/QuantityLink.h"

#include "Host/WxResourceCursor.h"

#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{
// Puts two trees, the start panel and the quantity dialog into the item windows of the navigation
// bar, and passes the frame's calls on to them. CreateNavigationPanes runs once the bar has its
// items; a missing item leaves its pane null, and the later calls then do nothing for it. The tree
// handlers and the quantity dialog ask for the active document each time they need it, so they
// follow a change of tab without being connected again.
constexpr UINT kDragCursor = 1161;
} // namespace

// Returns null and leaves pHost untouched when the bar has no such item. Otherwise the caller owns
// both objects, and the host has to outlive the tree, which is created as its child.
std::unique_ptr<CPaneTreeCtrl> CMainFrame::CreatePaneTree(UINT nItemId, UINT nTreeId,
                                                          std::unique_ptr<CViewHostWnd>& pHost)
{
  wxWindow* pItemWindow = m_pNavBar->GetItemWindow(nItemId);
  if (!pItemWindow)
    return nullptr;
  pHost = std::make_unique<CViewHostWnd>();
  pHost->Attach(pItemWindow);
  CRect client;
  // The host is attached to the item window first, so the tree starts with the size of that
  // window's client area.
  pHost->GetClientRect(client);
  auto pTree = std::make_unique<CPaneTreeCtrl>();
  pTree->Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASBUTTONS, client, pHost.get(),
                nTreeId);
  pTree->SetBkColor(RGB(253, 250, 255));
  pHost->SetFillChild(pTree.get());
  return pTree;
}

void CMainFrame::CreateNavigationPanes()
{
  m_pInputTree = CreatePaneTree(kNavItemInputTree, 5466, m_pInputTreeHost);
  if (m_pInputTree)
  {
    m_pInputTreePane = std::make_unique<CInputTreePane>(*m_pInputTree);
    // The handler reads m_pInputTreePane when it runs, so the pane has to exist for as long as the
    // tree can raise events.
    m_pInputTree->onSelChanged = [this] { m_pInputTreePane->OnSelectionChanged(GetActiveChildDocument()); };
    // A drag shows the pick cursor until the release (the tree holds the capture meanwhile).
    m_pInputTree->onBeginDrag = [this](HTREEITEM hItem)
    {
      // The cursor changes only when the pane accepts the item for dragging.
      if (m_pInputTreePane->OnBeginDrag(hItem))
        wxSetCursor(ResourceCursor(kDragCursor));
    };
    m_pInputTree->onDragRelease = [this]
    {
      // The normal cursor comes back before the drop is handled, so the drag cursor does not stay
      // up while that work runs.
      wxSetCursor(wxNullCursor);
      m_pInputTreePane->OnDragRelease(GetActiveChildDocument());
    };
    // The handlers are set before this call, so an event raised during it already reaches the
    // pane.
    m_pInputTreePane->Create(GetActiveChildDocument());
  }
  m_pDetailTree = CreatePaneTree(kNavItemDetail, 5472, m_pDetailTreeHost);
  if (m_pDetailTree)
  {
    m_pDetailPane = std::make_unique<CSupportDetailPane>(*m_pDetailTree);
    m_pDetailTree->onSelChanged = [this] { m_pDetailPane->OnSelectionChanged(); };
    // The tree reports the item's state bits; the pane is told only whether the item is now
    // expanded, and its answer goes back to the tree.
    m_pDetailTree->onItemExpanded = [this](HTREEITEM hItem, UINT nState)
    { return m_pDetailPane->OnItemExpanded(GetActiveChildDocument(), hItem, (nState & TVIS_EXPANDED) != 0); };
    m_pDetailPane->Create(GetActiveChildDocument());
  }
  if (wxWindow* pItemWindow = m_pNavBar->GetItemWindow(kNavItemStart))
  {
    m_pStartPane = std::make_unique<CStartPane>(m_app, [this] { m_app.OnFileOpen(); });
    // The panel belongs to its parent window, so the frame keeps a plain pointer and must not
    // delete it. It is built on a reference to m_pStartPane, which has to be created first.
    m_pStartPanel = new CStartPanel(pItemWindow, *m_pStartPane);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pStartPanel, 1, wxEXPAND);
    pItemWindow->SetSizer(pSizer);
  }
  CreateQuantityPane();
}

void CMainFrame::CreateQuantityPane()
{
  wxWindow* pItemWindow = m_pNavBar->GetItemWindow(kNavItemQuantity);
  if (!pItemWindow)
    return;
  m_pQuantityHost = std::make_unique<CViewHostWnd>();
  m_pQuantityHost->Attach(pItemWindow);
  // The dialog gets a function rather than a link, since the link belongs to a document and the
  // active document can change or be absent. Without a document the function gives null.
  m_pQuantityPane = std::make_unique<CQuantityOutputDlg>(
      [this]() -> CQuantityLink*
      {
        CKsarDoc* pDoc = GetActiveChildDocument();
        return pDoc ? &pDoc->GetQuantityLink() : nullptr;
      });
  if (!m_pQuantityPane->CreatePane(m_pQuantityHost.get()))
  {
    // Dropping the dialog after a failed creation lets the null tests in the quantity calls below
    // cover this case too.
    m_pQuantityPane.reset();
    return;
  }
  m_pQuantityPane->ShowWindow(SW_SHOW);
  m_pQuantityHost->SetFillChild(m_pQuantityPane.get());
}

void CMainFrame::ComputeAndClearQuantity()
{
  if (m_pQuantityPane)
    m_pQuantityPane->ComputeAndClear();
}

void CMainFrame::ClearQuantityTree()
{
  if (m_pQuantityPane)
    m_pQuantityPane->ClearTree();
}

// A tree that already has entries is left as it is; only an empty one is computed.
void CMainFrame::BuildQuantityIfEmpty()
{
  if (m_pQuantityPane && m_pQuantityPane->IsTreeEmpty())
    m_pQuantityPane->Recompute();
}

void CMainFrame::SelectInputTreeItem(UINT nMenuId)
{
  if (m_pInputTreePane)
    m_pInputTreePane->SelectByMenuId(nMenuId, TRUE);
}

void CMainFrame::SelectDetailTreeItem(UINT nMenuId)
{
  if (m_pDetailPane)
    m_pDetailPane->SelectByMenuId(nMenuId, TRUE);
}

// The flag alone picks the tree. If the chosen pane is missing nothing happens; the page is not
// marked in the other tree instead.
void CMainFrame::MarkTreePageOpened(UINT nMenuId, BOOL bSetup)
{
  if (bSetup && m_pDetailPane)
    m_pDetailPane->MarkOpened(nMenuId);
  else if (!bSetup && m_pInputTreePane)
    m_pInputTreePane->MarkOpened(nMenuId);
}

void CMainFrame::RefreshTreeStates()
{
  // Read once, so both trees are brought to the state of the same document. It can be null when no
  // child is active.
  CKsarDoc* pDoc = GetActiveChildDocument();
  if (m_pInputTreePane)
    m_pInputTreePane->Clear(pDoc);
  if (m_pDetailPane)
    m_pDetailPane->RefreshStates(pDoc);
}

// The frame keeps ownership of the trees and only lends the pointers, either of which is null if
// its navigation item was missing.
void CMainFrame::GiveInputTrees(CInputStdLink& input)
{
  input.SetTreeCtrls(m_pInputTree.get(), m_pDetailTree.get());
  input.SetTreeItemNames(GetInputTreePageNames(), GetDetailTreePageNames());
}

void CMainFrame::RefreshStartPane()
{
  if (!m_pStartPane || !m_pStartPanel)
    return;
  // The list is filled before the rebuild because the panel is built on this pane.
  m_pStartPane->FillRecentFiles();
  m_pStartPanel->Rebuild();
}
