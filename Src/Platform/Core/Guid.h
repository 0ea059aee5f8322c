// GUID texts: random 128 bits in the usual braced upper-case form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", with a deterministic sequence for tests.
#pragma once

#include "String.h"

CString CreateGuidString();

// Tests: while enabled, CreateGuidString returns first, first + 1, ... as the low 64 bits of an
// otherwise zero GUID; disabling returns to random GUIDs.
void SetGuidTestSequence(bool enabled, ULONGLONG first = 1);
