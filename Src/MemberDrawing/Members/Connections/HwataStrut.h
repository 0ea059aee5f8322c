// The strut type that carries a corner brace, shared by the corner-brace connection figures and the
// corner brace's quantity table so that all of them use the same strut type.
#pragma once

#include "Types.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// The first strut type with corner braces whose corner-brace index is nHwata and whose double-strut
// flag matches bDouble (1 for a non-zero bDouble, else 0); failing that the first with corner braces
// and the matching flag; −1 when none qualifies or nHwata is outside the corner-brace list.
LONG FindHwataStrut(const CKsarDBDrawStd* pStd, LONG nHwata, int bDouble);

} // namespace KsarDraw
