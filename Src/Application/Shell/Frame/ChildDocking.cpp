// Docking and undocking of the workspace's children.
#include "Frame/ChildDocking.h"

#include "Frame/TabColours.h"

#include "MessageBox.h"

CChildDocking::CChildDocking(IDockingSurface& surface, unsigned nSeed) : m_surface(surface), m_random(nSeed)
{
}

void CChildDocking::DockOrUndock(UINT nCommand)
{
  if (const UINT nPane = m_surface.GetFocusedDockPane(); nPane && m_panes.count(nPane))
  {
    m_surface.UndockPane(nPane);
    m_panes.erase(nPane);
    return;
  }
  const int nChild = m_surface.GetActiveChild();
  if (nChild >= 0)
    Dock(nChild, nCommand == kCmdFloating ? TRUE : FALSE);
}

void CChildDocking::Dock(int nChild, BOOL bFloat)
{
  if (m_surface.GetTabCount() <= 1)
  {
    AfxMessageBox(kMsgSingleView, MB_OK | MB_ICONWARNING);
    return;
  }
  CString strTitle;
  if (!m_surface.GetChildDocumentTitle(nChild, strTitle))
    return;
  const UINT nPaneId = ++m_nDockedCounter;
  const auto side = static_cast<DockSide>(m_random() % 4);
  m_surface.DockChild(nChild, nPaneId, side, CSize(kDockPaneWidth, kDockPaneHeight), strTitle,
                      m_surface.IsChildView3D(nChild));
  m_panes[nPaneId] = nChild;
  if (bFloat)
    m_surface.FloatPaneOverTabs(nPaneId);
}

void CChildDocking::ToggleTabRow()
{
  m_surface.SetTabRowAtBottom(m_surface.IsTabRowAtBottom() ? FALSE : TRUE);
}

void CChildDocking::UndockAll()
{
  for (const auto& [nPane, nChild] : m_panes)
    m_surface.UndockPane(nPane);
  m_panes.clear();
}

void CChildDocking::SetTabColour(UINT nCommand)
{
  const int nChild = m_surface.GetActiveChild();
  if (nChild >= 0)
    m_surface.SetChildTabColour(nChild, TabColourOfCommand(nCommand));
}

BOOL CChildDocking::IsTabColourChecked(UINT nCommand)
{
  const int nChild = m_surface.GetActiveChild();
  return nChild >= 0 ? IsTabColourCommandChecked(nCommand, m_surface.GetChildTabColour(nChild)) : FALSE;
}

std::vector<std::pair<UINT, const char*>> CChildDocking::GetTabRowMenu(BOOL bOnTab)
{
  if (bOnTab)
    return {{kCmdDockTable, "&Docktable"}, {kCmdFloating, "&Floating"}, {kCmdCloseChild, "Close"}};
  return {{kCmdToggleTabRow, "&Toggle Docking"}};
}
