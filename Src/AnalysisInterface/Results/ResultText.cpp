// Field and keyword helpers of the result readers.
#include "Results/ResultText.h"

#include "Cp949.h"
#include "Numbers.h"

#include <cmath>

namespace
{

// The set is fixed instead of locale dependent, and no byte of a double-byte CP949 character falls
// in it, so trimming cannot cut a Korean character in half.
bool IsBlank(char c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

double FiniteOrZero(double value)
{
  return std::isfinite(value) ? value : 0.0;
}

} // namespace

std::string_view GetResultField(std::string_view line, int pos, int count)
{
  // The sign is tested before the casts, since a negative pos would turn into a huge unsigned
  // value. The upper bound matters as well: substr throws when pos lies beyond the end.
  if (pos < 0 || count <= 0 || static_cast<std::size_t>(pos) >= line.size())
    return {};
  return line.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count));
}

double ReadResultNumber(std::string_view line, int pos, int count)
{
  // The copy supplies the terminating zero that _ttof needs; parsing the view's own pointer could
  // run on into the next column.
  const std::string field(GetResultField(line, pos, count));
  return FiniteOrZero(_ttof(field.c_str()));
}

double ReadResultNumber(std::string_view line, int pos)
{
  if (pos < 0 || static_cast<std::size_t>(pos) >= line.size())
    return 0.0;
  const std::string field(line.substr(static_cast<std::size_t>(pos)));
  return FiniteOrZero(_ttof(field.c_str()));
}

BOOL IsBlankField(std::string_view line, int pos, int count)
{
  for (char c : GetResultField(line, pos, count))
    if (!IsBlank(c))
      return FALSE;
  return TRUE;
}

BOOL IsWholeNumberField(std::string_view line, int pos, int count)
{
  const std::string_view field = TrimResultRight(TrimResultLeft(GetResultField(line, pos, count)));
  // A field of blanks trims to nothing and would pass the digit loop unchecked, so it is refused
  // here.
  if (field.empty())
    return FALSE;
  for (char c : field)
    if (c < '0' || c > '9')
      return FALSE;
  return TRUE;
}

BOOL HasText(std::string_view line, std::string_view key)
{
  return line.find(key) != std::string_view::npos;
}

std::string ResultKey(const char* utf8)
{
  return Utf8ToCp949(utf8);
}

std::string_view TrimResultLeft(std::string_view line)
{
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i]))
    ++i;
  return line.substr(i);
}

std::string_view TrimResultRight(std::string_view line)
{
  std::size_t n = line.size();
  // n > 0 comes first, so a line of blanks stops at 0 instead of reading before its start.
  while (n > 0 && IsBlank(line[n - 1]))
    --n;
  return line.substr(0, n);
}
