// Taking a member out of its owner map when its 3-D entity is erased, so that the erase step keeps
// it and its undo puts it back under its key at its former place.
#pragma once

#include "Command/CmdHistory.h"

class CKsarSmartData;

// Takes the member out of its owner map (GetMapParent, GetMapParentKey) without deleting it and
// returns the companion the erase step keeps: it owns the member while it is out, its restore puts
// it back under its key at its former position, its redo takes it out again. An empty companion
// (no object) when the member is not in its owner map; then nothing changes.
CCmdCompanion TakeOutForErase(CKsarSmartData& member);
