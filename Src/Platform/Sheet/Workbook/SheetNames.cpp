// Sheet-name repair and "A1" cell names.
#include "Workbook/SheetNames.h"

#include "Workbook/SheetData.h"

#include <string>
#include <vector>

namespace
{

// Byte length of the UTF-8 character that starts with b (1 for a stray byte).
int CharLength(unsigned char b)
{
  if (b >= 0xF0 && b < 0xF8)
    return 4;
  if (b >= 0xE0)
    return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0)
    return 2;
  return 1;
}

// Each byte of s lands in exactly one piece, so joining all pieces gives s back even when it holds
// invalid UTF-8.
std::vector<std::string> SplitCharacters(const std::string& s)
{
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < s.size();)
  {
    std::size_t n = static_cast<std::size_t>(CharLength(static_cast<unsigned char>(s[i])));
    // A sequence cut off by the end of the text yields its lead byte alone, which also keeps s[i +
    // k] below in range.
    if (i + n > s.size())
      n = 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
        n = 1;
    chars.push_back(s.substr(i, n));
    i += n;
  }
  return chars;
}

std::string Join(const std::vector<std::string>& chars, std::size_t first, std::size_t count)
{
  std::string s;
  for (std::size_t i = first; i < first + count && i < chars.size(); ++i)
    s += chars[i];
  return s;
}

} // namespace

int CountCharacters(const CString& text)
{
  return static_cast<int>(SplitCharacters(text.str()).size());
}

CString RepairSheetName(const CString& name)
{
  std::vector<std::string> chars = SplitCharacters(name.str());
  for (std::string& c : chars)
    if (c.size() == 1 && std::string("[]:*?/\\").find(c[0]) != std::string::npos)
      c = "_";
  // The format refuses a name that begins or ends with an apostrophe.
  if (!chars.empty() && chars.front() == "'")
    chars.front() = "_";
  if (!chars.empty() && chars.back() == "'")
    chars.back() = "_";
  const std::size_t limit = kSheetNameLimit;
  if (chars.size() <= limit)
    return CString(Join(chars, 0, chars.size()));
  // Keep the " - ..." tail that names the part, cutting the head before it.
  const std::string joined = Join(chars, 0, chars.size());
  // The offset counts bytes, but " - " is plain ASCII, so cutting there never splits a valid
  // character.
  const std::size_t dash = joined.rfind(" - ");
  if (dash != std::string::npos && dash > 0)
  {
    const std::vector<std::string> tail = SplitCharacters(joined.substr(dash));
    // At least one character of the head must fit too. A 40-character name with a 10-character
    // tail keeps the first 21 characters of its head: 21 + 10 = 31.
    if (tail.size() < limit)
    {
      const std::vector<std::string> head = SplitCharacters(joined.substr(0, dash));
      return CString(Join(head, 0, limit - tail.size()) + Join(tail, 0, tail.size()));
    }
  }
  return CString(Join(chars, 0, limit));
}

CString GetCellName(LONG row, LONG col)
{
  if (row < 0 || col < 0 || row > kSheetLastRow || col > kSheetLastColumn)
    return CString();
  std::string letters;
  // Column letters have no zero digit, hence the c - 1 in both places: col 27 starts at c = 28 and
  // gives "B", then c = 1 puts "A" in front, making "AB".
  for (LONG c = col + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  CString name;
  name.Format("%s%d", letters.c_str(), row + 1);
  return name;
}

// row and col are written only on success: "$d$6" gives c = 4 and r = 6, so row 5 and col 3.
BOOL ParseCellName(const CString& name, LONG& row, LONG& col)
{
  const std::string& s = name.str();
  std::size_t i = 0;
  if (i < s.size() && s[i] == '$')
    ++i;
  LONGLONG c = 0;
  const std::size_t letters = i;
  // Clearing bit 0x20 makes a small letter its capital. A fifth letter stays unread, so the digit
  // check below fails.
  while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z')) && i - letters < 4)
    c = c * 26 + ((s[i++] & ~0x20) - 'A' + 1);
  if (i == letters)
    return FALSE;
  if (i < s.size() && s[i] == '$')
    ++i;
  LONGLONG r = 0;
  const std::size_t digits = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - digits < 8)
    r = r * 10 + (s[i++] - '0');
  // A ninth digit or trailing text leaves i short of the end, and r < 1 refuses "A0".
  if (i == digits || i != s.size() || r < 1 || r - 1 > kSheetLastRow || c - 1 > kSheetLastColumn)
    return FALSE;
  row = static_cast<LONG>(r - 1);
  col = static_cast<LONG>(c - 1);
  return TRUE;
}
