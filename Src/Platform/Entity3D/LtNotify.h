// The notification record of the layer tree and the message the entity framework sends to the
// layer tree's window when layers are added, removed, renamed or change state.
#pragma once

#include "MessageBus.h"
#include "Types.h"

// The entity framework's message to the layer tree (wParam = the code below). The record travels as
// the message's payload (CBusMessage::Payload<CLtNotifyRecord>()); lParam is 0.
inline constexpr UINT WM_VX_LT_NOTIFY = 45323;

// clang-format off
inline constexpr UINT VX_LT_NOTIFY_TAKE      = 0; // word 1 the parent (null: the root), word 2 the new child
inline constexpr UINT VX_LT_NOTIFY_REMOVE    = 1; // word 2 the item being deleted
inline constexpr UINT VX_LT_NOTIFY_CLEAR     = 2; // word 2 the item whose children were deleted
inline constexpr UINT VX_LT_NOTIFY_RENAME    = 3; // word 2 the renamed item
inline constexpr UINT VX_LT_NOTIFY_STATE     = 7; // word 2 the item whose states changed
inline constexpr UINT VX_LT_NOTIFY_ENSURE_VISIBLE = 8; // word 2 the item to scroll into view
// clang-format on

// Three words, as both the layer tree's message to the main window (42318) and the framework's message
// to the tree carry them. Words hold pointers, so they are pointer-sized.
struct CLtNotifyRecord
{
  DWORD_PTR dwWord0 = 0;
  DWORD_PTR dwWord1 = 0;
  DWORD_PTR dwWord2 = 0;
};
