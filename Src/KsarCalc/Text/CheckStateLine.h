// The line a check writer writes in place of its chapter when its check has no result or could
// not be made.
#pragma once

#include "String.h"
#include "Types.h"

class CXLFormatText;

// At column nCol + 1: the no-result line without results, "검토 불가" with the reason for a check
// not made; FALSE after either, TRUE when the chapter can be written.
BOOL WriteCheckState(CXLFormatText& text, BOOL bResult, const CString& strReason, LONG nCol);
