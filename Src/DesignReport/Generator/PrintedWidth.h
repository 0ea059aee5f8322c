// How wide a text prints in the report's fonts, estimated from its characters, and the font size at
// which it fits a room: for titles that must not run past the printed width.
#pragma once

#include "String.h"

// The text's width in ems: a wide character (Hangul, full-width signs) one, a narrow one 0.62, the
// most a narrow character takes in the fonts the workbook prints in.
double PrintedEms(const CString& strText);

// dSize, or the largest whole size below it at which the text fits dRoom points.
double FittingSize(const CString& strText, double dSize, double dRoom);
