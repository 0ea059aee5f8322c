// CDocFrameHooks: what a new document asks of the main frame, installed by the frame; empty hooks do
// nothing, so the document works without one.
#pragma once

#include "Types.h"

#include <functional>

class COrbentStd;

struct CDocFrameHooks
{
  // The window of the frame's layer tree (the command manager's parent for actions), or null.
  std::function<HWND()> fnGetLayerTreeWnd;
  // Makes the command generator the frame's current one.
  std::function<void(COrbentStd*)> fnSetCurrentOrbent;
  // Deletes every item of the frame's layer tree and entity tree.
  std::function<void()> fnClearTrees;
};
