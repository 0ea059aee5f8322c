// The six steps of the frame's keyboard routing.
#include "Frame/FrameKeyRouting.h"

#include "Frame/AccelTable.h"

#include "Window/Messages.h"

namespace
{

bool IsArrowOrDelete(UINT nKey)
{
  return nKey == VK_LEFT || nKey == VK_RIGHT || nKey == VK_UP || nKey == VK_DOWN || nKey == VK_DELETE;
}

} // namespace

CFrameKeyRoute RouteFrameKey(const CFrameKeyInput& input)
{
  CFrameKeyRoute route;
  route.nKey = input.nKey;
  const bool bRouted = input.message == FrameKeyMessage::Char || IsArrowOrDelete(input.nKey);

  // A prompt's Return and Esc end and cancel it wherever the focus is (the page button that started
  // it), except in the command line, which passes them on itself.
  if (input.bPromptRunning && input.message == FrameKeyMessage::Char &&
      (input.nKey == VK_RETURN || input.nKey == VK_ESCAPE) && input.focus == FrameFocusKind::Other &&
      !input.bChildActive && !input.bGridSelection)
  {
    route.bToRenderWnd = TRUE;
    route.bSwallowed = TRUE;
    route.bTranslate = FALSE;
    return route;
  }
  if (bRouted)
  {
    if (input.bGridSelection)
      route.bToRenderWnd = TRUE;
    else if (input.focus == FrameFocusKind::CommandLine)
    {
      if (input.nKey == VK_ESCAPE)
        route.bToRenderWnd = TRUE;
      else if (input.message == FrameKeyMessage::KeyDown && IsArrowOrDelete(input.nKey))
      {
        route.bToCmdLine = TRUE;
        route.bConsumed = TRUE;
        route.bTranslate = FALSE;
        return route;
      }
    }
    else if (input.bChildActive && input.focus != FrameFocusKind::CommandBarEdit)
    {
      if (route.nKey == VK_SPACE)
        route.nKey = VK_RETURN;
      route.bKeyDownToCmdLine = route.nKey == VK_RETURN || route.nKey == VK_ESCAPE || route.nKey == VK_BACK;
      route.bToCmdLine = TRUE;
      route.bToRenderWnd = input.bCompletionShown ? FALSE : TRUE;
    }
  }

  if (input.message == FrameKeyMessage::KeyDown && (input.nKey == VK_PRIOR || input.nKey == VK_NEXT))
    route.bRebuildDimList = TRUE;

  if (input.focus == FrameFocusKind::CommandBarEdit && input.nKey != VK_TAB && input.nKey != VK_RETURN &&
      input.nKey != VK_ESCAPE)
    route.bTranslate = FALSE;
  // A page's text entry keeps its own editing keys (undo, redo, the clipboard, Delete, the arrows);
  // elsewhere these keys run the program's commands.
  if (input.bTextEntry && input.focus == FrameFocusKind::Other && IsTextEditKey(input.fModifiers, input.nKey))
    route.bTranslate = FALSE;
  return route;
}
