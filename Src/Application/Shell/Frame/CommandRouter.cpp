// Routing of the frame's commands: active view first, then the frame's families.
#include "Frame/CommandRouter.h"

CCommandRouter::CCommandRouter(ICommandRouteSurface& surface) : m_surface(surface) {}

void CCommandRouter::Bind(CommandFamily family, Action action, UpdateRule update)
{
  m_bound[family] = CFamilyHandler{std::move(action), std::move(update)};
}

BOOL CCommandRouter::Route(UINT nId)
{
  if (ICommandView* pView = m_surface.GetActiveCommandView(); pView && pView->OnCommand(nId))
    return TRUE;
  const CommandFamily family = CommandFamilyOf(nId);
  if (RouteOwn(nId, family))
    return TRUE;
  const auto it = m_bound.find(family);
  if (it == m_bound.end() || !it->second.action)
    return FALSE;
  it->second.action(nId);
  return TRUE;
}

CCommandUpdate CCommandRouter::Update(UINT nId)
{
  CCommandUpdate update;
  if (ICommandView* pView = m_surface.GetActiveCommandView(); pView && pView->OnUpdateCommand(nId, update))
    return update;
  const CommandFamily family = CommandFamilyOf(nId);
  if (UpdateOwn(nId, family, update))
    return update;
  const auto it = m_bound.find(family);
  if (it == m_bound.end())
    return update;
  update.bEnable = TRUE;
  if (it->second.update)
    it->second.update(nId, update);
  return update;
}

BOOL CCommandRouter::RouteOwn(UINT nId, CommandFamily family)
{
  switch (family)
  {
  case CommandFamily::PaneToggle:
  {
    const UINT nPane = PaneOfToggleCommand(nId);
    m_surface.ShowPane(nPane, m_surface.IsPaneOpen(nPane) ? FALSE : TRUE);
    return TRUE;
  }
  case CommandFamily::View:
    if (nId == 4794 || nId == 50216)
      m_surface.ShowView3D();
    else
      m_surface.ShowView2D();
    return TRUE;
  case CommandFamily::Forward2D:
    Forward(m_surface.GetView2DCommands(), View2DCommandOf(nId));
    return TRUE;
  case CommandFamily::Forward3D:
    Forward(m_surface.GetView3DCommands(), View3DCommandOf(nId));
    return TRUE;
  case CommandFamily::Accepted:
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CCommandRouter::UpdateOwn(UINT nId, CommandFamily family, CCommandUpdate& update)
{
  switch (family)
  {
  case CommandFamily::PaneToggle:
    update.bEnable = TRUE;
    update.nCheck = m_surface.IsPaneOpen(PaneOfToggleCommand(nId)) ? 1 : 0;
    return TRUE;
  case CommandFamily::View:
    update.bEnable = TRUE;
    if (nId == 4794)
      update.nCheck = m_surface.IsActiveView3D() ? 1 : 0;
    return TRUE;
  case CommandFamily::Forward2D:
    UpdateForward(m_surface.GetView2DCommands(), View2DCommandOf(nId), update);
    return TRUE;
  case CommandFamily::Forward3D:
    UpdateForward(m_surface.GetView3DCommands(), View3DCommandOf(nId), update);
    return TRUE;
  case CommandFamily::Accepted:
    update.bEnable = TRUE;
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CCommandRouter::Forward(ICommandView* pView, UINT nViewId)
{
  return pView ? pView->OnCommand(nViewId) : FALSE;
}

void CCommandRouter::UpdateForward(ICommandView* pView, UINT nViewId, CCommandUpdate& update)
{
  if (!pView)
    return; // disabled without its view
  update.bEnable = TRUE;
  pView->OnUpdateCommand(nViewId, update);
}
