// CString: the program's text type. Holds UTF-8; lengths and indexes count bytes.
// Conversion to CP949 happens only at file-format boundaries (see Cp949.h).
#pragma once

#include "FormatCheck.h"
#include "Types.h"

#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#ifndef _T
#define _T(x) x
#endif

class CString
{
public:
  CString() = default;
  CString(const char* text) : m_str(text ? text : "") {}
  CString(const char* text, int length);
  CString(char ch, int repeat = 1);
  CString(std::string text) : m_str(std::move(text)) {}
  explicit CString(std::string_view text) : m_str(text) {}

  CString& operator=(const char* text);
  CString& operator=(char ch);
  CString& operator+=(const CString& text) { m_str += text.m_str; return *this; }
  CString& operator+=(const char* text);
  CString& operator+=(char ch) { m_str += ch; return *this; }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  // Byte at index; out of range gives 0 (GetAt) or does nothing (SetAt).
  char GetAt(int index) const;
  void SetAt(int index, char ch);
  template <std::integral I>
  char operator[](I index) const { return GetAt(static_cast<int>(index)); }

  operator const char*() const { return m_str.c_str(); }
  const char* GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  // Writable buffer of at least minLength bytes; ReleaseBuffer(-1) cuts at the first zero byte.
  char* GetBuffer(int minLength = 0);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const; // ASCII letters fold; other bytes compare as they are

  // Byte index of the first match at or after start, or -1.
  int Find(char ch, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* chars) const;

  // Substrings with MFC's clamping: negative counts give empty texts, ranges are cut to the text.
  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* chars) const;
  CString SpanExcluding(const char* chars) const;
  // Next token after position start (updated; -1 at the end), skipping leading delimiters.
  CString Tokenize(const char* delimiters, int& start) const;

  int Replace(char from, char to);
  int Replace(const char* from, const char* to); // returns the number of replacements
  int Remove(char ch);
  int Insert(int index, char ch);          // returns the new length
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);     // returns the new length

  CString& Trim();
  CString& Trim(char ch);
  CString& Trim(const char* chars);
  CString& TrimLeft();
  CString& TrimLeft(char ch);
  CString& TrimLeft(const char* chars);
  CString& TrimRight();
  CString& TrimRight(char ch);
  CString& TrimRight(const char* chars);

  // The string resource of an id (the Dialog layer's resource table, which defines this call);
  // FALSE and empty for an unknown id.
  BOOL LoadString(UINT nID);

  CString& MakeUpper(); // ASCII letters only, so multi-byte texts stay intact
  CString& MakeLower();
  CString& MakeReverse();

  // printf-style formatting, locale independent; the format is type-checked against the arguments.
  template <class... A>
  void Format(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
  {
    std::string out;
    FormatArgs(out, format.m_str, args...);
    m_str = std::move(out);
  }
  template <class... A>
  void AppendFormat(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
  {
    std::string out;
    FormatArgs(out, format.m_str, args...);
    m_str += out;
  }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_str <=> b.m_str; }
  friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.m_str <=> std::string_view(b ? b : ""); }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
  friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
  friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

private:
  template <class... A>
  static void FormatArgs(std::string& out, const char* format, const A&... args)
  {
    if constexpr (sizeof...(A) == 0)
      ksar::fmt::FormatInto(out, format, nullptr, 0);
    else
    {
      const ksar::fmt::FormatArg packed[] = {ksar::fmt::MakeArg(args)...};
      ksar::fmt::FormatInto(out, format, packed, sizeof...(A));
    }
  }

  std::string m_str;
};

template <class... A>
ksar::fmt::FormatString<A...>::FormatString(const CString& runtime) : m_str(runtime.GetString())
{
  static_assert(((KindOf<A>() != ArgKind::Unsupported) && ...), "argument type cannot be formatted");
  CheckRuntimeFormat(m_str, kinds, sizeof...(A));
}

template <>
struct std::hash<CString>
{
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

// TRUE when the text comes back unchanged from the project file, whose texts are CP949: every
// character is one CP949 has (or an escaped byte of a loaded text). Texts that would turn into '?'
// on save are refused where the user enters them and where the model takes them.
BOOL IsStorableText(const CString& text);
