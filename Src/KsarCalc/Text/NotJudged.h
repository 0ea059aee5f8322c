// A check whose governing input is missing or zero (no span, no reaction, no force because the
// member is never installed, no allowable) is not judged: its chapter and its summary row say
// "검토 불가" with the reason, never a pass or a failure.
#pragma once

#include "String.h"

class CXLFormatText;

// The verdict text of a check not judged.
inline constexpr const char* kNotJudged = "검토 불가";

// "검토 불가 : <reason>" as one row in the failing colour at the current column.
void WriteNotJudgedLine(CXLFormatText& text, const CString& strReason);
