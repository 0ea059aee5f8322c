// Number parsing with the C library's rules (leading blanks, stop at the first bad character,
// 0 when no number starts the text), independent of the process locale.
#pragma once

#include "Types.h"

double _ttof(const char* text);                  // as atof
int _ttoi(const char* text);                     // as atoi; out-of-range values clamp to the int range
LONG _ttol(const char* text);                    // as atol, 32-bit
double _tcstod(const char* text, char** end);    // as strtod
LONG _tcstol(const char* text, char** end, int base); // as strtol, clamped to 32 bits
