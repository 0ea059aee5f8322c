// CString operations with MFC's clamping rules, over a UTF-8 byte string.
#include "String.h"

#include "Cp949.h"

#include <algorithm>
#include <cstring>

namespace {

// Touches only A to Z, so the bytes of multi-byte UTF-8 characters pass through unchanged and no
// locale is involved.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
const char* OrEmpty(const char* s) { return s ? s : ""; }
// strchr also matches the terminator, so without the first test a zero byte would count as a
// member of every set.
bool InSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

namespace ksar::fmt {

const char* CStringData(const CString& s) { return s.GetString(); }
std::size_t CStringLength(const CString& s) { return s.str().size(); }

} // namespace ksar::fmt

CString::CString(const char* text, int length)
{
  // Stops at a zero byte or at length, whichever comes first: ("abc", 10) gives 3 bytes, and text
  // needs no terminator within length.
  if (text && length > 0)
    m_str.assign(text, strnlen(text, static_cast<std::size_t>(length)));
}

CString::CString(char ch, int repeat)
{
  if (repeat > 0)
    m_str.assign(static_cast<std::size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
  m_str = OrEmpty(text);
  return *this;
}

CString& CString::operator=(char ch)
{
  m_str.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const char* text)
{
  m_str += OrEmpty(text);
  return *this;
}

char CString::GetAt(int index) const
{
  return (index >= 0 && index < GetLength()) ? m_str[static_cast<std::size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch)
{
  if (index >= 0 && index < GetLength())
    m_str[static_cast<std::size_t>(index)] = ch;
}

char* CString::GetBuffer(int minLength)
{
  // Only grows, filling with zero bytes, and GetLength reports the grown size until ReleaseBuffer
  // cuts it. The pointer holds until the text is next resized or reassigned.
  if (minLength > GetLength())
    m_str.resize(static_cast<std::size_t>(minLength));
  return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
  m_str.resize(static_cast<std::size_t>(std::max(length, 0)));
  return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
  // A negative length measures up to the first zero byte; any other length can only shorten the
  // text, never extend it.
  if (newLength < 0)
    m_str.resize(std::strlen(m_str.c_str()));
  else if (static_cast<std::size_t>(newLength) < m_str.size())
    m_str.resize(static_cast<std::size_t>(newLength));
}

int CString::Compare(const char* other) const
{
  const int r = m_str.compare(OrEmpty(other));
  // Reduces the result, whose size is unspecified, to -1, 0 or 1.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
  const char* a = m_str.c_str();
  const char* b = OrEmpty(other);
  for (;; ++a, ++b)
  {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    const auto ca = static_cast<unsigned char>(FoldAscii(*a));
    const auto cb = static_cast<unsigned char>(FoldAscii(*b));
    if (ca != cb)
      return ca < cb ? -1 : 1;
    if (ca == 0)
      return 0;
  }
}

int CString::Find(char ch, int start) const
{
  if (start < 0 || start >= GetLength())
    return -1;
  const auto pos = m_str.find(ch, static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
  // Unlike the single-character overload, start may equal the length: an empty sub is found there,
  // so Find("", 3) on "abc" gives 3.
  if (!sub || start < 0 || start > GetLength())
    return -1;
  const auto pos = m_str.find(sub, static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
  const auto pos = m_str.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const
{
  const auto pos = m_str.find_first_of(OrEmpty(chars));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const
{
  if (count <= 0)
    return CString();
  // Counts bytes, so a cut can fall inside a multi-byte character; substr itself limits a count
  // beyond the end.
  return CString(m_str.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const
{
  return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
  // A negative first moves to 0 without shortening count: Mid(-2, 3) of "abcdef" gives "abc".
  first = std::max(first, 0);
  if (count <= 0 || first >= GetLength())
    return CString();
  return CString(m_str.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const
{
  if (count <= 0)
    return CString();
  // Limited to the length so that the subtraction below cannot go negative.
  const int n = std::min(count, GetLength());
  return CString(m_str.substr(static_cast<std::size_t>(GetLength() - n)));
}

CString CString::SpanIncluding(const char* chars) const
{
  const auto pos = m_str.find_first_not_of(OrEmpty(chars));
  // No byte outside the set means the whole text qualifies: "123ab" with the digits gives "123",
  // and "123" comes back whole.
  return pos == std::string::npos ? *this : Left(static_cast<int>(pos));
}

CString CString::SpanExcluding(const char* chars) const
{
  const auto pos = m_str.find_first_of(OrEmpty(chars));
  return pos == std::string::npos ? *this : Left(static_cast<int>(pos));
}

// Runs of delimiters yield no empty tokens. On "a,,b" from 0 the calls give "a" with start 2, "b"
// with start 4, then an empty text with start -1. Callers must test start after each call, since
// it is still valid when the last token is returned.
CString CString::Tokenize(const char* delimiters, int& start) const
{
  const char* delims = OrEmpty(delimiters);
  if (start < 0 || start >= GetLength())
  {
    start = -1;
    return CString();
  }
  const auto begin = m_str.find_first_not_of(delims, static_cast<std::size_t>(start));
  if (begin == std::string::npos)
  {
    start = -1;
    return CString();
  }
  auto end = m_str.find_first_of(delims, begin);
  if (end == std::string::npos)
    end = m_str.size();
  // Steps past the one delimiter that ended the token, but not beyond the end of the text.
  start = static_cast<int>(std::min(end + 1, m_str.size()));
  return CString(m_str.substr(begin, end - begin));
}

int CString::Replace(char from, char to)
{
  int n = 0;
  for (char& c : m_str)
    if (c == from)
    {
      c = to;
      ++n;
    }
  return n;
}

int CString::Replace(const char* from, const char* to)
{
  // An empty from would match at the same position forever.
  if (!from || !*from)
    return 0;
  const std::string_view f(from);
  const std::string_view t(OrEmpty(to));
  std::string out;
  int n = 0;
  std::size_t pos = 0;
  for (;;)
  {
    const auto hit = m_str.find(f, pos);
    if (hit == std::string::npos)
      break;
    out.append(m_str, pos, hit - pos);
    out += t;
    // The search resumes behind the match in the old text, so inserted text is never scanned
    // again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
    pos = hit + f.size();
    ++n;
  }
  if (n > 0)
  {
    out.append(m_str, pos);
    // m_str stays unchanged until here, so from and to may point into this same text.
    m_str = std::move(out);
  }
  return n;
}

int CString::Remove(char ch)
{
  const auto before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
  return Insert(index, std::string(1, ch).c_str());
}

int CString::Insert(int index, const char* text)
{
  // An index outside the text is clamped: negative inserts at the front, too large appends.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetLength()));
  m_str.insert(at, OrEmpty(text));
  return GetLength();
}

int CString::Delete(int index, int count)
{
  if (index < 0)
    index = 0;
  // erase limits count to what is left: Delete(3, 100) on "abcde" leaves "abc" and returns 3.
  if (count > 0 && index < GetLength())
    m_str.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

CString& CString::TrimLeft()
{
  std::size_t i = 0;
  while (i < m_str.size() && IsBlank(m_str[i]))
    ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight()
{
  std::size_t n = m_str.size();
  while (n > 0 && IsBlank(m_str[n - 1]))
    --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimLeft(const char* chars)
{
  std::size_t i = 0;
  // The set is matched byte by byte; a null set trims nothing.
  while (i < m_str.size() && InSet(m_str[i], OrEmpty(chars)))
    ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight(const char* chars)
{
  std::size_t n = m_str.size();
  while (n > 0 && InSet(m_str[n - 1], OrEmpty(chars)))
    --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimLeft(char ch) { return TrimLeft(std::string(1, ch).c_str()); }
CString& CString::TrimRight(char ch) { return TrimRight(std::string(1, ch).c_str()); }
// Cutting the right end first leaves fewer bytes to move when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::MakeUpper()
{
  for (char& c : m_str)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

CString& CString::MakeLower()
{
  for (char& c : m_str)
    c = FoldAscii(c);
  return *this;
}

CString& CString::MakeReverse()
{
  // Reverse by characters so multi-byte characters stay whole.
  std::string out;
  out.reserve(m_str.size());
  std::size_t end = m_str.size();
  while (end > 0)
  {
    std::size_t begin = end - 1;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, taking at most 4 bytes, so a
    // malformed run is still split up. In "aé" (61 C3 A9) it goes from A9 to C3, copies both, then
    // copies 'a'.
    while (begin > 0 && (static_cast<unsigned char>(m_str[begin]) & 0xC0) == 0x80 && end - begin < 4)
      --begin;
    out.append(m_str, begin, end - begin);
    end = begin;
  }
  m_str = std::move(out);
  return *this;
}

BOOL IsStorableText(const CString& text)
{
  // The same test as in StorableText, so checking here first tells whether that call would throw.
  return FirstUnstorableCharacter(text.str()).empty() ? TRUE : FALSE;
}
