// Lines, tokens and numbers of a deck; numbers are read with the Core's locale-free parser after
// their form has been checked, so that a value is either exactly what the text says or refused.
#include "Deck/DeckText.h"

#include "Numbers.h"

#include <cmath>
#include <string>

namespace
{

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

} // namespace

std::vector<std::string_view> SplitDeckLines(std::string_view bytes)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size())
  {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos)
      end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

std::vector<CDeckToken> TokeniseDeckLine(std::string_view line, bool bCommas)
{
  std::vector<CDeckToken> tokens;
  std::size_t i = 0;
  while (i < line.size())
  {
    while (i < line.size() && (IsBlank(line[i]) || (bCommas && line[i] == ',')))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && !(bCommas && line[i] == ','))
      ++i;
    if (i > start)
      tokens.push_back({line.substr(start, i - start), start});
  }
  return tokens;
}

std::string_view DeckRest(std::string_view line, std::size_t offset)
{
  if (offset >= line.size())
    return {};
  std::string_view rest = line.substr(offset);
  while (!rest.empty() && IsBlank(rest.front()))
    rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back()))
    rest.remove_suffix(1);
  return rest;
}

bool ReadDeckNumber(std::string_view token, double& value)
{
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-'))
    ++i;
  std::size_t digits = 0;
  while (i < token.size() && IsDigit(token[i]))
    ++i, ++digits;
  if (i < token.size() && token[i] == '.')
  {
    ++i;
    while (i < token.size() && IsDigit(token[i]))
      ++i, ++digits;
  }
  if (digits == 0)
    return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E'))
  {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
      ++i;
    std::size_t exponent = 0;
    while (i < token.size() && IsDigit(token[i]))
      ++i, ++exponent;
    if (exponent == 0)
      return false;
  }
  if (i != token.size() || token.size() > 64)
    return false;
  const std::string text(token);
  char* end = nullptr;
  const double parsed = _tcstod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

bool ReadDeckInteger(std::string_view token, int& value)
{
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-'))
    negative = token[i++] == '-';
  if (i == token.size() || token.size() - i > 9)
    return false;
  int parsed = 0;
  for (; i < token.size(); ++i)
  {
    if (!IsDigit(token[i]))
      return false;
    parsed = parsed * 10 + (token[i] - '0');
  }
  value = negative ? -parsed : parsed;
  return true;
}
