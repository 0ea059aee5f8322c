// Fixed columns and keywords of result lines. Lines are the raw CP949 bytes of the file; keywords
// are compared byte for byte in their CP949 form.
#pragma once

#include "Types.h"

#include <string>
#include <string_view>

// The bytes of at most count characters from pos; empty when pos is outside the line.
std::string_view GetResultField(std::string_view line, int pos, int count);
// The number the field starts with (leading blanks skipped, reading stops at the first character
// that cannot continue it, C rules, locale free); 0 when none starts it or when it does not fit a
// finite double, so that "1e999" or "nan" never reach a result table.
double ReadResultNumber(std::string_view line, int pos, int count);
// The same from pos to the end of the line.
double ReadResultNumber(std::string_view line, int pos);
// TRUE when the field is empty or holds only blanks and tabs.
BOOL IsBlankField(std::string_view line, int pos, int count);
// TRUE when the field holds an unsigned whole number, possibly between blanks, and nothing else.
BOOL IsWholeNumberField(std::string_view line, int pos, int count);
// TRUE when the line contains key.
BOOL HasText(std::string_view line, std::string_view key);
// The CP949 form of a keyword written in UTF-8 (ASCII keywords are unchanged).
std::string ResultKey(const char* utf8);
// The line without leading (TrimLeft) or trailing (TrimRight) blanks, tabs and line ends.
std::string_view TrimResultLeft(std::string_view line);
std::string_view TrimResultRight(std::string_view line);
