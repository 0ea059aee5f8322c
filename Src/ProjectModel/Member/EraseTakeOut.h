// Taking a member out of its owner map when its 3-D entity is erased, so that the erase step keeps
// it and its undo puts it back under its key at its former place; and the reverse for a member a
// step added, which its undo takes out.
#pragma once

#include "Command/CmdHistory.h"

class CKsarSmartData;

// Takes the member out of its owner map (GetMapParent, GetMapParentKey) without deleting it and
// returns the companion the erase step keeps: it owns the member while it is out, its restore puts
// it back under its key at its former position, its redo takes it out again. An empty companion
// (no object) when the member is not in its owner map; then nothing changes.
CCmdCompanion TakeOutForErase(CKsarSmartData& member);
// The companion of a member an action added (it stays in its owner map): the step's undo takes it
// out and owns it, its redo puts it back under its key at the place it had. An empty companion when
// the member is not in its owner map.
CCmdCompanion KeepAddedForUndo(CKsarSmartData& member);
