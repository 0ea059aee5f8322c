// The program's cursor resources on wx. The program ships no cursor images: each resource id stands
// for the toolkit's stock cursor of the same meaning.
#pragma once

#include "Types.h"

#include <wx/cursor.h>

// The cursor of a resource id; the arrow for an id the program does not use.
wxCursor ResourceCursor(UINT nId);
