// The command table of the basic 2-D view: the commands the 2-D view takes that this build has, on
// the active document. The router forwards the frame's ids to it (50143 -> 50054).
#pragma once

#include "Frame/CommandRouter.h"

class IFrameSurface;

// The drawing-environment settings of the 2-D view.
inline constexpr UINT kCmdDrawingOptionSheet = 50054;

class CView2DCommands : public ICommandView
{
public:
  // The surface is not owned and outlives the table.
  explicit CView2DCommands(IFrameSurface& surface) : m_surface(surface) {}

  // 50054 runs the drawing options' sheet of the active document (nothing without one).
  BOOL OnCommand(UINT nId) override;
  // 50054 is enabled while a project is ready, as every 2-D view command.
  BOOL OnUpdateCommand(UINT nId, CCommandUpdate& update) override;

private:
  IFrameSurface& m_surface;
};
