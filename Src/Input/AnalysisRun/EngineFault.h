// The analysis engine's reason for a failed run in the user's terms: the stage (the deck's STEP),
// the support as the stage pages name it ("Strut1", "Anchor2") and what to do about it.
#pragma once

#include "String.h"

// The engine's lines (its log head, "sxr: <deck>: line <n>: <card>: <problem>: \"<line>\"" or
// "sxr: <deck>: stage <n>: <problem>") with the deck's own path left out.
CString WithoutDeckPath(const CString& strEngineLines, const CString& strDeckPath);

// The user's message for a fault the engine names that the pages can cause (a stage installing or
// removing a support the deck lacks or holds already, a wall not held, moving more than 1 m or not
// settling at a stage); empty for any other text. The stage of a deck line is the STEP card above
// it in the deck at strDeckPath.
CString DescribeEngineFault(const CString& strEngineLines, const CString& strDeckPath);
