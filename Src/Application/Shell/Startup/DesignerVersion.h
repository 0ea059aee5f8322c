// The frame layout's version rule: a layout stored by another version of the layout designer is
// dropped before the frame loads its layout.
#pragma once

#include "Types.h"

class CProfileStore;

// When "CommandBars"/"XTP_XCB_VERSION" is missing or not 211, deletes the sections "ShortcutBar",
// "DockingPaneLayouts" and every section whose name begins with "CommandBars" (ASCII letters in
// any case), then writes 211. TRUE when the layout was dropped.
BOOL ApplyDesignerVersion(CProfileStore& profile);
