// The main frame's part of docking the workspace's children: the pages move between the tab
// workspace and AUI panes of their own, and the tab row's pop-up menus.
#include "Frame/MainFrame.h"

#include "Frame/ChildFrame.h"
#include "Frame/CommandIds.h"
#include "Frame/PaneMenu.h"
#include "Frame/TabColours.h"
#include "Views/KsarView3D.h"
#include "Views/KsarViewBase.h"

#include "Document/KsarDoc.h"

#include <wx/menu.h>

namespace
{

// Moves a workspace child between the tab notebook and an AUI pane of its own, and builds the
// pop-up menus of the tab row and of the docked panes. DockChild takes a page out of m_pTabs,
// hands it to m_mgr and records it in m_dockedPages under its pane id; UndockPane runs the same
// path backwards. In both, the page gets its new parent before its render window is renewed, and
// m_mgr.Update() comes last, because AUI changes show only then. A tab index holds only until the
// next page is added or removed, while a pane id stays with its page as long as it is docked.
wxString DockPaneName(UINT nPaneId)
{
  return wxString::Format("dock%u", nPaneId);
}

// Walks up the parent chain, so a window counts as inside itself. A null pWindow skips the loop
// and gives false, which covers the case of no focused window.
bool IsInside(const wxWindow* pWindow, const wxWindow* pAncestor)
{
  for (; pWindow; pWindow = pWindow->GetParent())
    if (pWindow == pAncestor)
      return true;
  return false;
}

// The 3-D view makes a new GL window in its new parent; the render window and its camera stay.
void RenewRenderWindow(CChildFrame* pPage)
{
  if (auto* pView = pPage ? dynamic_cast<CKsarView3D*>(pPage->GetActiveView()) : nullptr)
    pView->RecreateCanvas();
}

} // namespace

int CMainFrame::GetTabCount()
{
  return static_cast<int>(m_pTabs->GetPageCount());
}

// Gives wxNOT_FOUND (-1) when the notebook has no page, so check the result before using it as an
// index.
int CMainFrame::GetActiveChild()
{
  return m_pTabs->GetSelection();
}

// Focus usually sits on some control deep in the page, so each docked page is tested as an
// ancestor of the focused window. 0 means that no docked page has the focus, so 0 cannot serve as
// a pane id.
UINT CMainFrame::GetFocusedDockPane()
{
  const wxWindow* pFocus = wxWindow::FindFocus();
  for (const auto& [nPane, pPage] : m_dockedPages)
    if (IsInside(pFocus, pPage))
      return nPane;
  return 0;
}

BOOL CMainFrame::GetChildDocumentTitle(int nChild, CString& strTitle)
{
  CChildFrame* pPage = m_pTabs->GetChild(static_cast<size_t>(nChild));
  if (!pPage || !pPage->GetActiveView())
    return FALSE;
  strTitle = pPage->GetActiveView()->GetDocument().GetTitle();
  return TRUE;
}

BOOL CMainFrame::IsChildView3D(int nChild)
{
  CChildFrame* pPage = m_pTabs->GetChild(static_cast<size_t>(nChild));
  return pPage && pPage->GetActiveView() && pPage->GetActiveView()->GetKind() == KsarViewKind::View3D ? TRUE
                                                                                                      : FALSE;
}

void CMainFrame::DockChild(int nChild, UINT nPaneId, DockSide side, CSize size, const CString& strTitle, BOOL)
{
  CChildFrame* pPage = m_pTabs->GetChild(static_cast<size_t>(nChild));
  if (!pPage)
    return;
  // RemovePage lets go of the page without destroying it, which DeletePage would do. The tabs
  // after it move down by one: with three tabs, removing child 1 makes child 2 the new child 1.
  m_pTabs->RemovePage(static_cast<size_t>(nChild));
  pPage->Reparent(this);
  wxAuiPaneInfo info;
  // The name is built from the id, for example "dock7" for pane 7, and is how FloatPaneOverTabs
  // finds the pane again.
  info.Name(DockPaneName(nPaneId))
      .Caption(wxString::FromUTF8(strTitle.GetString()))
      .BestSize(size.cx, size.cy)
      .FloatingSize(size.cx, size.cy)
      .Layer(2)
      .CloseButton(false);
  switch (side)
  {
  case DockSide::Left:
    info.Left();
    break;
  case DockSide::Right:
    info.Right();
    break;
  case DockSide::Top:
    info.Top();
    break;
  case DockSide::Bottom:
    info.Bottom();
    break;
  }
  m_mgr.AddPane(pPage, info);
  // A notebook hides the pages that are not selected, so a page docked from a background tab has
  // to be shown explicitly.
  pPage->Show();
  RenewRenderWindow(pPage);
  m_dockedPages[nPaneId] = pPage;
  m_pTabs->UpdateContents();
  m_mgr.Update();
}

void CMainFrame::FloatPaneOverTabs(UINT nPaneId)
{
  // For an unknown name GetPane returns a reference to an invalid pane info rather than failing,
  // hence the IsOk test. For a known one the reference is to the manager's own entry, so the
  // changes below need no writing back.
  wxAuiPaneInfo& pane = m_mgr.GetPane(DockPaneName(nPaneId));
  if (!pane.IsOk())
    return;
  // A floating pane is a top-level window, so its position is given in screen coordinates.
  pane.Float().FloatingPosition(m_pTabs->GetScreenPosition()).FloatingSize(m_pTabs->GetSize());
  m_mgr.Update();
}

void CMainFrame::UndockPane(UINT nPaneId)
{
  const auto it = m_dockedPages.find(nPaneId);
  if (it == m_dockedPages.end())
    return;
  // The pointer is taken before the erase, which invalidates the iterator.
  CChildFrame* pPage = it->second;
  m_dockedPages.erase(it);
  // The manager has to let go of the page before it becomes a child of the notebook; otherwise
  // both would lay out the same window.
  m_mgr.DetachPane(pPage);
  pPage->Reparent(m_pTabs);
  m_pTabs->AddPage(pPage, "", true);
  RenewRenderWindow(pPage);
  m_pTabs->UpdateContents();
  m_mgr.Update();
}

BOOL CMainFrame::IsTabRowAtBottom()
{
  return (m_pTabs->GetWindowStyleFlag() & wxAUI_NB_BOTTOM) ? TRUE : FALSE;
}

void CMainFrame::SetTabRowAtBottom(BOOL bBottom)
{
  // Top and bottom are separate style bits, so both are cleared before one is set, and the other
  // notebook styles are kept.
  auto nStyle = m_pTabs->GetWindowStyleFlag() & ~(wxAUI_NB_TOP | wxAUI_NB_BOTTOM);
  nStyle |= bBottom ? wxAUI_NB_BOTTOM : wxAUI_NB_TOP;
  m_pTabs->SetWindowStyleFlag(nStyle);
  m_pTabs->Refresh();
}

DWORD CMainFrame::GetChildTabColour(int nChild)
{
  const CChildFrame* pPage = m_pTabs->GetChild(static_cast<size_t>(nChild));
  return pPage ? pPage->GetTabColour() : kNoTabColour;
}

void CMainFrame::SetChildTabColour(int nChild, DWORD dwColour)
{
  if (CChildFrame* pPage = m_pTabs->GetChild(static_cast<size_t>(nChild)))
  {
    pPage->SetTabColour(dwColour);
    m_pTabs->Refresh();
  }
}

void CMainFrame::OnTabRightDown(wxAuiNotebookEvent& event)
{
  const int nTab = event.GetSelection();
  const BOOL bOnTab = nTab != wxNOT_FOUND ? TRUE : FALSE;
  // The clicked tab is selected first, so the menu opens with its page as the active one.
  if (bOnTab)
    m_pTabs->SetSelection(static_cast<size_t>(nTab));
  wxMenu menu;
  for (const auto& [nId, pszCaption] : CChildDocking::GetTabRowMenu(bOnTab))
    menu.Append(WxIdOfCommand(nId), wxString::FromUTF8(pszCaption));
  if (bOnTab)
  {
    // The workspace keeps its two views: a page is not closed on its own.
    menu.Enable(WxIdOfCommand(kCmdCloseChild), false);
    // The colour menu is made on the heap because AppendSubMenu passes its ownership to the outer
    // menu, which deletes it.
    auto* pColours = new wxMenu;
    for (const auto& [nId, pszCaption] : GetTabColourMenu())
    {
      pColours->AppendCheckItem(WxIdOfCommand(nId), wxString::FromUTF8(pszCaption));
      pColours->Check(WxIdOfCommand(nId), m_pDocking->IsTabColourChecked(nId) != FALSE);
    }
    menu.AppendSubMenu(pColours, wxString::FromUTF8(kTabColourMenuCaption));
    menu.AppendSeparator();
    menu.Append(WxIdOfCommand(kCmdToggleTabRow), "&Toggle Docking");
  }
  PopupMenu(&menu);
  m_pTabs->Refresh();
}

void CMainFrame::OnPaneRightDown(wxMouseEvent& event)
{
  // Skipped at once, so the event's normal handling goes on whether or not a menu opens.
  event.Skip();
  const wxPoint point = event.GetPosition();
  const wxAuiPaneInfoArray& panes = m_mgr.GetAllPanes();
  bool bOnPane = false;
  // Hidden and floating panes are passed over, because their rectangles do not describe a place in
  // the frame's layout. The search ends at the first pane that holds the point.
  for (size_t i = 0; i < panes.GetCount() && !bOnPane; ++i)
    bOnPane = panes.Item(i).IsShown() && panes.Item(i).IsDocked() && panes.Item(i).rect.Contains(point);
  if (!bOnPane)
    return;
  wxMenu menu;
  for (const CPaneMenuItem& item : GetPaneMenu())
  {
    menu.AppendCheckItem(WxIdOfCommand(item.nCommand), wxString::FromUTF8(item.strCaption.GetString()));
    menu.Check(WxIdOfCommand(item.nCommand), IsPaneOpen(item.nPane) != FALSE);
  }
  PopupMenu(&menu, point);
}
