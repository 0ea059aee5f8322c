// The notification record of the layer tree and the message the entity framework sends to the
// layer tree's window when layers are added, removed, renamed or change state.
#pragma once

#include "MessageBus.h"
#include "Types.h"

// The entity framework's message to the layer tree (wParam = the code below). The record travels as
// the message's payload (CBusMessage::Payload<CLtNotifyRecord>()); lParam is 0.
inline constexpr UINT WM_VX_LT_NOTIFY = 45323;

// clang-format off
// The codes the layer tree answers (words 1 and 2 are A and B). The framework sends TAKE, REMOVE,
// CLEAR, RENAME, STATE and ENSURE_VISIBLE; the others are there for the program's own callers.
inline constexpr UINT VX_LT_NOTIFY_TAKE           = 0; // A the parent (null: the root), B the new child
inline constexpr UINT VX_LT_NOTIFY_REMOVE         = 1; // B the item being deleted
inline constexpr UINT VX_LT_NOTIFY_CLEAR          = 2; // B the item whose children were deleted
inline constexpr UINT VX_LT_NOTIFY_RENAME         = 3; // B the renamed item
inline constexpr UINT VX_LT_NOTIFY_REPAINT        = 4; // A non-null: erase the background too
inline constexpr UINT VX_LT_NOTIFY_ENSURE_VISIBLE = 5; // B the item to scroll into view and make the caret
inline constexpr UINT VX_LT_NOTIFY_EXPAND         = 6; // B the item whose row opens
inline constexpr UINT VX_LT_NOTIFY_STATE          = 7; // B the item whose states changed
inline constexpr UINT VX_LT_NOTIFY_ADD_CHAIN      = 8; // rows of A, its following siblings and all below, under B's row
inline constexpr UINT VX_LT_NOTIFY_ADD_SUBTREE    = 9; // rows of A and all below it, under B's row
// clang-format on

// Three words, as both the layer tree's message to the main window (42318) and the framework's message
// to the tree carry them. Words hold pointers, so they are pointer-sized.
struct CLtNotifyRecord
{
  DWORD_PTR dwWord0 = 0;
  DWORD_PTR dwWord1 = 0;
  DWORD_PTR dwWord2 = 0;
};
