// Reading the texts of the section database: the "H×B" dimension text and a bolt name's diameter.
// Numbers are parsed in the C library's manner (leading blanks, stop at the first character that
// cannot continue the number, 0 when none starts the text).
#pragma once

#include "String.h"

// Splits at the first "×", or when there is none at the first "x": the first number comes from
// the text before the sign, the second from the text after it. Without either sign the first is 0
// and the second the number of the whole text; an empty text gives 0 and 0.
void SplitDimensionText(const CString& text, double& dFirst, double& dSecond);

// The number after the first "M" of a bolt name ("F8T M22" gives 22), or the number the whole name
// begins with when it has no "M".
double BoltDiameterOfName(const CString& name);
