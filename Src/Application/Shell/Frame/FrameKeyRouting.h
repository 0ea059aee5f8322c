// The main frame's keyboard routing as a pure function: where a key goes before the frame's own
// translation (accelerators) runs. The wx frame calls it from its char hook and carries out the
// answer.
#pragma once

#include "Types.h"

#include <cstdint>

enum class FrameKeyMessage : std::int32_t
{
  Char = 0,    // a character
  KeyDown = 1, // a key press
};

enum class FrameFocusKind : std::int32_t
{
  Other = 0,          // no window of the three below has the focus
  CommandLine = 1,    // the command line pane or its entry
  CommandBarEdit = 2, // an edit or combo of the ribbon
};

struct CFrameKeyInput
{
  FrameKeyMessage message = FrameKeyMessage::Char;
  UINT nKey = 0;               // virtual key (VK_...) or character
  BOOL bGridSelection = FALSE; // the object information grid has a selected item
  FrameFocusKind focus = FrameFocusKind::Other;
  BOOL bChildActive = FALSE;     // a document page (view) is active
  BOOL bCompletionShown = FALSE; // the command line shows its completion list
  BOOL bPromptRunning = FALSE;   // a 3-D action prompts for picks and no text entry has the focus
  BOOL bTextEntry = FALSE;       // a text entry has the focus (a grid cell's open editor on a page)
  BYTE fModifiers = 0;           // kAccel... flags held with the key
};

struct CFrameKeyRoute
{
  UINT nKey = 0;                  // the key after rewriting (Space becomes Return)
  BOOL bToRenderWnd = FALSE;      // pass the key to the 3-D view's render window as a key-down
  BOOL bKeyDownToCmdLine = FALSE; // first send the key to the command-line entry as a key-down
  BOOL bToCmdLine = FALSE;        // send the message itself to the command-line entry
  BOOL bConsumed = FALSE;         // the message ends here
  BOOL bRebuildDimList =
      FALSE; // the command generator rebuilds its dimension list for the key, then the render window redraws
  BOOL bTranslate = TRUE;  // the frame's translation (accelerators) runs
  BOOL bSwallowed = FALSE; // the key reaches no window after the render window (a prompt's Return or Esc)
};

// The route of one keyboard message.
CFrameKeyRoute RouteFrameKey(const CFrameKeyInput& input);
