// Reading the texts of the section database and of the catalogue's names: the "H×B" dimension
// text, a bolt name's diameter and a plate name's sizes.
// Numbers are parsed in the C library's manner (leading blanks, stop at the first character that
// cannot continue the number, 0 when none starts the text).
#pragma once

#include "String.h"
#include "Types.h"

// Splits at the first "×", or when there is none at the first "x": the first number comes from
// the text before the sign, the second from the text after it. Without either sign the first is 0
// and the second the number of the whole text; an empty text gives 0 and 0.
void SplitDimensionText(const CString& text, double& dFirst, double& dSecond);

// The number after the first "M" of a bolt name ("F8T M22" gives 22), or the number the whole name
// begins with when it has no "M".
double BoltDiameterOfName(const CString& name);

// The sizes a plate name gives, "PL-BxHxT" (width, height, thickness in mm: "PL-350x250x32" is
// 350 wide and 250 high). FALSE, with the sizes untouched, when the text after "PL-" (or "pl-")
// is not three positive numbers joined by "x".
BOOL PlateSizesOfName(const CString& name, double& dB, double& dH, double& dT);
