// The texts of DXF files as the canvas holds them: control codes of TEXT (%%c, %%d, %%p, \U+XXXX)
// decoded, MTEXT formatting stripped with "\P" kept as a line break, and the check of the encoding.
#pragma once

#include "String.h"

// TEXT and ATTRIB values: %%c diameter, %%d degree, %%p plus-minus, %%% percent, %%nnn a character
// code, %%u and %%o (underline, overline) dropped, \U+XXXX and \M+NXXXX decoded.
CString DecodeDxfText(const CString& text);
// MTEXT values: the TEXT codes, "\P" as "\n", stacked fractions as "a/b", every other formatting
// code and group brace removed.
CString DecodeDxfMText(const CString& text);
// False when the text holds bytes that are not valid UTF-8 or bytes the code page did not map.
bool IsCleanDxfText(const CString& text);
