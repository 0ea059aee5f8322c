// The lexical level of a wall-analysis deck: lines without their line ends, blank-separated tokens
// with their byte offsets, and the strict number forms a deck value may take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CDeckToken
{
  std::string_view m_text;
  std::size_t m_nOffset = 0; // byte offset of the token in its line
};

// The lines of a deck: split at LF, a CR before it removed; a last line without a line end counts.
std::vector<std::string_view> SplitDeckLines(std::string_view bytes);
// Tokens separated by blanks and tabs. A comma also separates tokens when bCommas is set.
std::vector<CDeckToken> TokeniseDeckLine(std::string_view line, bool bCommas = false);
// The line from byte offset on, without leading and trailing blanks and tabs.
std::string_view DeckRest(std::string_view line, std::size_t offset);
// A decimal number ([sign] digits [. digits] [e [sign] digits]) that fits a finite double; FALSE
// for anything else ("nan", "inf", "1e999", "0x10", "1.5m").
bool ReadDeckNumber(std::string_view token, double& value);
// A number that no double holds: "nan", "inf" or "infinity" (any case, with an optional sign), or
// a decimal beyond the range of a double ("1e999").
bool IsNonFiniteDeckNumber(std::string_view token);
// A whole number of at most nine digits with an optional sign.
bool ReadDeckInteger(std::string_view token, int& value);
// A number of a message: "%.*f" with the decimals while |value| < 1e9, else six significant digits
// ("1e+300", "inf", "nan"), so that a runaway value cannot fill a message with hundreds of digits.
std::string GetShownDeckNumber(double value, int decimals);
// Deck bytes (CP949) as UTF-8 for a one-line message: control characters other than the tab, and
// bytes that are not CP949, as \xNN, so that a NUL cannot cut the message and no raw byte reaches the
// terminal.
std::string GetShownDeckText(std::string_view cp949);
