// The rule for the names of user-added detail drawings.
#pragma once

#include "String.h"
#include "Types.h"

// TRUE for a plain file name: not empty, no separator, no "..", no control character and at most
// 255 CP949 bytes.
BOOL IsPlainDrawingFileName(const CString& strName);
