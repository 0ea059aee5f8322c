// The main frame's fixed command tables: which family each command id belongs to, the ids the
// frame forwards to its 2-D and 3-D views, the ribbon input commands' menu ids and the pane
// toggles. CCommandRouter dispatches by them; the cross-check with the ribbon reads them too.
#pragma once

#include "Types.h"

#include <cstdint>
#include <utility>
#include <vector>

enum class CommandFamily : std::int32_t
{
  None = 0,      // no route: the command stays disabled
  PaneToggle,    // shows or closes a docking pane
  View,          // shows the 2-D or the 3-D view
  InputPage,     // a workflow page 12001-12053 or a ribbon command mapped to one
  SetupPage,     // a setup page 12060-12087 or a ribbon command mapped to one
  InputBox,      // 1202, 50403, 57600: the input pane's own commands
  Forward2D,     // forwarded to the 2-D view
  Forward3D,     // forwarded to the 3-D view
  DrawingOutput, // drawing set, options and output
  DisplaySwitch, // the 3-D display switches
  ViewMode,      // the measuring and object-information modes
  File,          // data files, ground exchange import and drawing export
  Help,          // help documents, samples, links and program information
  Theme,         // colour themes and customising
  Workspace,     // tab position, docking and floating of the active child, its tab colour
  Accepted,      // accepted without action so it stays enabled
  AnnotationBar, // 1268: no action, checked while the annotation bar is on
  ViewOwned,     // a ribbon control of a view's own table (drawing pages, running snaps): the
                 // active view takes it, the frame has no handler
};

// The family of the command; None for an id outside every family.
CommandFamily CommandFamilyOf(UINT nId);
// The 2-D view's command for a forwarded frame command, or 0.
UINT View2DCommandOf(UINT nId);
// The 3-D command for a forwarded frame command, or 0.
UINT View3DCommandOf(UINT nId);
// The menu id of a ribbon input or setup command, or -1.
int MenuIdOfRibbonCommand(UINT nId);
// The pane a toggle command shows or closes, or 0.
UINT PaneOfToggleCommand(UINT nId);

// The tables themselves (frame id, target id), in their order.
const std::vector<std::pair<UINT, UINT>>& GetView2DForwards();
const std::vector<std::pair<UINT, UINT>>& GetView3DForwards();
const std::vector<std::pair<UINT, UINT>>& GetRibbonPageCommands();
// The pane toggles (command, pane), in the order the ribbon shows them.
const std::vector<std::pair<UINT, UINT>>& GetPaneToggles();

// Menu id ranges of the input workflow and of the setup pages; 88888 means no page.
inline constexpr UINT kFirstInputMenuId = 12001;
inline constexpr UINT kLastInputMenuId = 12053;
inline constexpr UINT kFirstSetupMenuId = 12060;
inline constexpr UINT kLastSetupMenuId = 12087;
inline constexpr UINT kNoPageMenuId = 88888;
