// The one collation of sorted combo boxes, sorted list boxes and sorted name lists: the same order on
// every machine, whatever the user's locale.
#pragma once

#include "String.h"

// Negative, zero or positive as a sorts before, with or after b: ASCII letters compare without regard
// to case, every other character by its code point (UTF-8 bytes compare in code-point order). No
// number-aware ordering: "W 2" < "W10" because a blank sorts before a digit, but "W10" < "W2". Texts
// that differ only in the case of ASCII letters are equal; callers keep their order (stable sorts).
int CollateText(const CString& a, const CString& b);
