// The frame's accelerator table: the keys with their modifiers and the commands they send. The
// toolkit has no shortcut manager of its own, so the frame always installs this table.
#pragma once

#include "Types.h"

#include <vector>

// Modifier flags of an accelerator.
inline constexpr BYTE kAccelShift = 0x04;
inline constexpr BYTE kAccelControl = 0x08;
inline constexpr BYTE kAccelAlt = 0x10;

struct CAccelKey
{
  BYTE fModifiers; // kAccel... flags
  UINT nKey;       // a virtual key: an upper-case letter or digit, or VK_...
  UINT nCmd;
};

// The table in its order; a key appears once.
const std::vector<CAccelKey>& GetFrameAccelTable();
// The command of the key with exactly these modifiers, or 0.
UINT FindFrameAccel(BYTE fModifiers, UINT nKey);
// Whether the key with exactly these modifiers is the frame's undo or redo.
bool IsUndoRedoKey(BYTE fModifiers, UINT nKey);
// Whether the key with exactly these modifiers is one a text entry edits its own text with that the
// frame's table also holds: undo and redo, copy, cut and paste, Delete and the arrows.
bool IsTextEditKey(BYTE fModifiers, UINT nKey);
