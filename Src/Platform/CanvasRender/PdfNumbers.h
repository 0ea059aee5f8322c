// Numbers as PDF content streams and dictionaries write them: fixed decimals rounded half away from
// zero, trailing zeros and a trailing point dropped, never "-0"; integers by std::to_chars, so that
// neither the C locale nor printf is involved.
#pragma once

#include <cstdint>
#include <string>

// v to the given decimals (0..6), appended to out. A value that is not finite is written as 0, one
// beyond +-9e12 is clamped there (far outside what a page holds, and PDF readers' real range).
void AppendPdfNumber(std::string& out, double v, int decimals);
// An integer that is n / 10^decimals, appended to out as AppendPdfNumber writes it.
void AppendPdfScaled(std::string& out, std::int64_t n, int decimals);
void AppendPdfInteger(std::string& out, std::int64_t n);
// n rounded to a whole number of 10^-decimals: the integer AppendPdfNumber prints scaled by 10^decimals.
std::int64_t ScalePdfNumber(double v, int decimals);
