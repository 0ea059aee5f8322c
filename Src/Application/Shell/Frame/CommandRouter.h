// CCommandRouter: the one path of every menu, accelerator, ribbon and command-line command. A
// command goes to the active view's command table first, then to the frame's families; the idle
// update pass asks the same router for enable and check states.
#pragma once

#include "Frame/CommandTables.h"

#include <functional>
#include <map>

// Enable and check state of one command; nCheck -1 leaves the check as it is.
struct CCommandUpdate
{
  BOOL bEnable = FALSE;
  int nCheck = -1;
};

// A view's command table as the router reaches it.
class ICommandView
{
public:
  virtual ~ICommandView() = default;
  // TRUE when the view handled the command.
  virtual BOOL OnCommand(UINT nId) = 0;
  // TRUE when the view has an update rule for the command (and filled the state).
  virtual BOOL OnUpdateCommand(UINT nId, CCommandUpdate& update) = 0;
};

// What the router needs of the frame: its views and its panes.
class ICommandRouteSurface
{
public:
  virtual ~ICommandRouteSurface() = default;
  // The active view's command table, or null.
  virtual ICommandView* GetActiveCommandView() = 0;
  // The frame's 2-D and 3-D views, null while they do not exist.
  virtual ICommandView* GetView2DCommands() = 0;
  virtual ICommandView* GetView3DCommands() = 0;
  virtual BOOL IsPaneOpen(UINT nPaneId) = 0;
  virtual void ShowPane(UINT nPaneId, BOOL bShow) = 0;
  virtual void ShowView2D() = 0;
  virtual void ShowView3D() = 0;
  // Whether the active view is the 3-D view.
  virtual BOOL IsActiveView3D() = 0;
};

class CCommandRouter
{
public:
  using Action = std::function<void(UINT nId)>;
  using UpdateRule = std::function<void(UINT nId, CCommandUpdate& update)>;

  // The surface is not owned and outlives the router.
  explicit CCommandRouter(ICommandRouteSurface& surface);

  // Gives a family its handler and update rule (replacing any before). Families without one stay
  // disabled; the pane toggles, views, forwards and accepted commands are the router's own.
  void Bind(CommandFamily family, Action action, UpdateRule update);

  // Runs the command; FALSE when nothing took it.
  BOOL Route(UINT nId);
  // The enable and check state of the command.
  CCommandUpdate Update(UINT nId);

private:
  BOOL RouteOwn(UINT nId, CommandFamily family);
  BOOL UpdateOwn(UINT nId, CommandFamily family, CCommandUpdate& update);
  static BOOL Forward(ICommandView* pView, UINT nViewId);
  static void UpdateForward(ICommandView* pView, UINT nViewId, CCommandUpdate& update);

  struct CFamilyHandler
  {
    Action action;
    UpdateRule update;
  };

  ICommandRouteSurface& m_surface;
  std::map<CommandFamily, CFamilyHandler> m_bound;
};
