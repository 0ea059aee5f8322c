// The frame's keyboard routing over its six steps.
#include "Frame/FrameKeyRouting.h"

#include "Frame/AccelTable.h"

#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

using M = FrameKeyMessage;
using F = FrameFocusKind;

struct Case
{
  const char* name;
  CFrameKeyInput input;
  CFrameKeyRoute expected;
};

// clang-format off
const Case kCases[] = {
  // name                                       {message, key, grid, focus, child, completion}      {key, render, keydown, cmdline, consumed, dims, translate}
  {"grid row selected: an arrow goes to the 3-D view", {M::KeyDown, VK_DOWN, TRUE, F::Other, TRUE, FALSE},  {VK_DOWN, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"grid row selected wins over the command line",     {M::KeyDown, VK_DELETE, TRUE, F::CommandLine, TRUE, FALSE}, {VK_DELETE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"command line: Escape reaches the 3-D view",        {M::Char, VK_ESCAPE, FALSE, F::CommandLine, TRUE, FALSE}, {VK_ESCAPE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"command line: an arrow stays in its entry",        {M::KeyDown, VK_UP, FALSE, F::CommandLine, TRUE, FALSE}, {VK_UP, FALSE, FALSE, TRUE, TRUE, FALSE, FALSE}},
  {"command line: Delete stays in its entry",          {M::KeyDown, VK_DELETE, FALSE, F::CommandLine, TRUE, FALSE}, {VK_DELETE, FALSE, FALSE, TRUE, TRUE, FALSE, FALSE}},
  {"command line: a letter is its own",                {M::Char, 'a', FALSE, F::CommandLine, TRUE, FALSE}, {'a', FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"view focused: Space becomes Return",               {M::Char, VK_SPACE, FALSE, F::Other, TRUE, FALSE}, {VK_RETURN, TRUE, TRUE, TRUE, FALSE, FALSE, TRUE}},
  {"view focused: a letter goes to the command line and the view", {M::Char, 'L', FALSE, F::Other, TRUE, FALSE}, {'L', TRUE, FALSE, TRUE, FALSE, FALSE, TRUE}},
  {"view focused: Return while completing stays out of the view", {M::Char, VK_RETURN, FALSE, F::Other, TRUE, TRUE}, {VK_RETURN, FALSE, TRUE, TRUE, FALSE, FALSE, TRUE}},
  {"view focused: Backspace is sent as a key-down first", {M::Char, VK_BACK, FALSE, F::Other, TRUE, FALSE}, {VK_BACK, TRUE, TRUE, TRUE, FALSE, FALSE, TRUE}},
  {"no page open: a letter is left alone",             {M::Char, 'L', FALSE, F::Other, FALSE, FALSE}, {'L', FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"Page Up rebuilds the dimension list",              {M::KeyDown, VK_PRIOR, FALSE, F::Other, TRUE, FALSE}, {VK_PRIOR, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE}},
  {"Page Down with a grid row selected still rebuilds", {M::KeyDown, VK_NEXT, TRUE, F::Other, TRUE, FALSE}, {VK_NEXT, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE}},
  {"a letter in a ribbon edit is not translated and stays there", {M::Char, 'x', FALSE, F::CommandBarEdit, TRUE, FALSE}, {'x', FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}},
  {"Return in a ribbon edit is translated",            {M::Char, VK_RETURN, FALSE, F::CommandBarEdit, TRUE, FALSE}, {VK_RETURN, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}},
  {"a plain key-down is only translated",              {M::KeyDown, 'S', FALSE, F::Other, TRUE, FALSE}, {'S', FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}},
};
// clang-format on

// A prompt's Return and Esc with the focus on the page that started it: to the 3-D view, and no
// further (the page's button would start the action again).
TEST(FrameKeyRouting, APromptTakesReturnAndEscapeFromThePage)
{
  for (UINT nKey : {UINT(VK_RETURN), UINT(VK_ESCAPE)})
  {
    CFrameKeyInput input{M::Char, nKey, FALSE, F::Other, FALSE, FALSE};
    input.bPromptRunning = TRUE;
    CFrameKeyRoute route = RouteFrameKey(input);
    EXPECT_TRUE(route.bToRenderWnd);
    EXPECT_TRUE(route.bSwallowed);
    EXPECT_FALSE(route.bTranslate);
    input.bPromptRunning = FALSE;
    route = RouteFrameKey(input);
    EXPECT_FALSE(route.bToRenderWnd) << "no prompt: the page keeps its keys";
    EXPECT_FALSE(route.bSwallowed);
  }
  CFrameKeyInput letter{M::Char, 'L', FALSE, F::Other, FALSE, FALSE};
  letter.bPromptRunning = TRUE;
  EXPECT_FALSE(RouteFrameKey(letter).bSwallowed) << "other keys stay with the page";
}

// Undo and redo (Control+Z, Control+Y, Control+Shift+Z), the clipboard keys (Control+C, +X, +V,
// Control+Insert, Shift+Insert, Shift+Delete), Delete and the arrows run the program's commands
// from a page, except in a text entry there (a grid cell's open editor), which keeps them for its
// own text.
TEST(FrameKeyRouting, EditKeysAreTranslatedUnlessATextEntryOfAPageHasTheFocus)
{
  const BYTE kCtrlShift = kAccelControl | kAccelShift;
  for (const auto& [fModifiers, nKey] :
       {std::pair{kAccelControl, UINT('Z')}, std::pair{kAccelControl, UINT('Y')},
        std::pair{kCtrlShift, UINT('Z')}, std::pair{kAccelControl, UINT('C')},
        std::pair{kAccelControl, UINT('X')}, std::pair{kAccelControl, UINT('V')},
        std::pair{kAccelControl, UINT(VK_INSERT)}, std::pair{kAccelShift, UINT(VK_INSERT)},
        std::pair{kAccelShift, UINT(VK_DELETE)}, std::pair{BYTE(0), UINT(VK_DELETE)},
        std::pair{BYTE(0), UINT(VK_LEFT)}, std::pair{BYTE(0), UINT(VK_RIGHT)},
        std::pair{BYTE(0), UINT(VK_UP)}, std::pair{BYTE(0), UINT(VK_DOWN)}})
  {
    SCOPED_TRACE(nKey);
    CFrameKeyInput input{M::KeyDown, nKey, FALSE, F::Other, FALSE, FALSE};
    input.fModifiers = fModifiers;
    EXPECT_TRUE(RouteFrameKey(input).bTranslate) << "the focus in a page's grid";
    input.bTextEntry = TRUE;
    EXPECT_FALSE(RouteFrameKey(input).bTranslate) << "a grid cell's editor open";
    // The command line keeps Delete and the arrows in its own entry (a step of its own).
    input.focus = F::CommandLine;
    if (fModifiers != 0 && nKey != VK_DELETE)
      EXPECT_TRUE(RouteFrameKey(input).bTranslate) << "the command line runs the program's commands";
  }
  CFrameKeyInput save{M::KeyDown, 'S', FALSE, F::Other, FALSE, FALSE};
  save.fModifiers = kAccelControl;
  save.bTextEntry = TRUE;
  EXPECT_TRUE(RouteFrameKey(save).bTranslate) << "other commands stay the frame's";
}

TEST(FrameKeyRouting, EachStepRoutesItsKeys)
{
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    const CFrameKeyRoute route = RouteFrameKey(c.input);
    EXPECT_EQ(route.nKey, c.expected.nKey);
    EXPECT_EQ(route.bToRenderWnd, c.expected.bToRenderWnd);
    EXPECT_EQ(route.bKeyDownToCmdLine, c.expected.bKeyDownToCmdLine);
    EXPECT_EQ(route.bToCmdLine, c.expected.bToCmdLine);
    EXPECT_EQ(route.bConsumed, c.expected.bConsumed);
    EXPECT_EQ(route.bRebuildDimList, c.expected.bRebuildDimList);
    EXPECT_EQ(route.bTranslate, c.expected.bTranslate);
  }
}

} // namespace
