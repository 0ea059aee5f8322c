// The sizes of the built-in grouting methods, for callers that need them without a catalogue (the
// build tool that draws the method pictures).
#pragma once

#include "String.h"
#include "Types.h"

// Name, centre spacing and improved diameter (mm) of built-in method i (0-13); FALSE otherwise.
BOOL GetGroutingSystemDefaultSize(LONG i, CString& strName, double& dSpace, double& dDia);
