// The messages the report worker posts to its dialog's bus target. Every text travels as an owned
// CString payload.
#pragma once

#include "Types.h"

// clang-format off
inline constexpr UINT WM_OUTDESIGN_END      = 0x807B; // wParam saved workbooks, payload COutDesignRunEnd
inline constexpr UINT WM_OUTDESIGN_PROGRESS = 0x807C; // wParam the position, 0 .. the range
inline constexpr UINT WM_OUTDESIGN_STATUS   = 0x807D; // payload the status text
inline constexpr UINT WM_OUTDESIGN_ERROR    = 0x807E; // payload one error text, in order
// clang-format on
