// Type-checked printf-style formats for CString::Format: a literal format is checked against the
// argument types at compile time; a format held in a CString is checked when it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace ksar::fmt {

// What a conversion consumes: an integer (also %c and '*'), a floating value, a text or a pointer.
enum class ArgKind : std::uint8_t { Integer = 0, Floating = 1, Text = 2, Pointer = 3, Unsupported = 4 };

template <class T>
consteval ArgKind KindOf()
{
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return ArgKind::Integer;
  else if constexpr (std::is_integral_v<U> || (std::is_enum_v<U> && std::is_convertible_v<U, int>))
    return ArgKind::Integer;
  else if constexpr (std::is_floating_point_v<U>)
    return ArgKind::Floating;
  else if constexpr (std::is_same_v<U, CString> || std::is_same_v<U, std::string> ||
                     std::is_same_v<U, std::string_view> || std::is_same_v<std::decay_t<U>, const char*> ||
                     std::is_same_v<std::decay_t<U>, char*>)
    return ArgKind::Text;
  else if constexpr (std::is_pointer_v<std::decay_t<U>> || std::is_null_pointer_v<U>)
    return ArgKind::Pointer;
  else
    return ArgKind::Unsupported;
}

// One parsed conversion of a format: its kind and how many leading '*' integers it takes.
struct Conversion
{
  ArgKind kind = ArgKind::Unsupported;
  int stars = 0;
  bool valid = false;
  const char* end = nullptr; // one past the conversion character
};

// Parses the conversion that starts at p (just after '%'); valid is false for what is not supported.
constexpr Conversion ParseConversion(const char* p)
{
  Conversion c;
  while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
    ++p;
  if (*p == '*') { ++c.stars; ++p; }
  else while (*p >= '0' && *p <= '9') ++p;
  if (*p == '.')
  {
    ++p;
    if (*p == '*') { ++c.stars; ++p; }
    else while (*p >= '0' && *p <= '9') ++p;
  }
  // Length modifiers, including the I64 form of the program's formats.
  if (p[0] == 'I' && p[1] == '6' && p[2] == '4') p += 3;
  else if (p[0] == 'h' && p[1] == 'h') p += 2;
  else if (p[0] == 'l' && p[1] == 'l') p += 2;
  else if (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'z' || *p == 'j' || *p == 't') ++p;
  switch (*p)
  {
  case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
    c.kind = ArgKind::Integer; break;
  case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
    c.kind = ArgKind::Floating; break;
  case 's':
    c.kind = ArgKind::Text; break;
  case 'p':
    c.kind = ArgKind::Pointer; break;
  default:
    return c; // %n, wide texts, positional arguments and unknown conversions are refused
  }
  c.valid = true;
  c.end = p + 1;
  return c;
}

// Returns nullptr when the format fits the argument kinds, else a description of the fault.
constexpr const char* CheckFormat(const char* f, const ArgKind* kinds, std::size_t count)
{
  if (f == nullptr)
    return "null format";
  std::size_t next = 0;
  for (const char* p = f; *p; ++p)
  {
    if (*p != '%')
      continue;
    if (p[1] == '%') { ++p; continue; }
    const Conversion c = ParseConversion(p + 1);
    if (!c.valid)
      return "unsupported conversion in format";
    for (int s = 0; s < c.stars; ++s)
    {
      if (next >= count) return "too few arguments for format";
      if (kinds[next++] != ArgKind::Integer) return "width or precision '*' needs an integer argument";
    }
    if (next >= count) return "too few arguments for format";
    const ArgKind k = kinds[next++];
    if (k != c.kind)
      return "argument type does not match its conversion";
    p = c.end - 1;
  }
  return next == count ? nullptr : "too many arguments for format";
}

void FormatFault(const char* what); // not constexpr: calling it in a constant evaluation fails the build

// A format with its argument types. A literal is checked while compiling; a CString at run time
// (a mismatch throws CInvalidArgException).
template <class... A>
struct FormatString
{
  static constexpr ArgKind kinds[sizeof...(A) + 1] = {KindOf<A>()..., ArgKind::Unsupported};

  template <std::size_t N>
  consteval FormatString(const char (&literal)[N]) : m_str(literal)
  {
    static_assert(((KindOf<A>() != ArgKind::Unsupported) && ...), "argument type cannot be formatted");
    if (const char* fault = CheckFormat(literal, kinds, sizeof...(A)))
      FormatFault(fault);
  }
  FormatString(const CString& runtime);

  const char* m_str;
};

// One argument, reduced to what the formatter needs.
struct FormatArg
{
  ArgKind kind = ArgKind::Unsupported;
  bool isUnsigned = false;
  std::int64_t i = 0;
  double d = 0;
  const char* s = nullptr;
  std::size_t len = 0;
  const void* p = nullptr;
};

const char* CStringData(const CString& s);
std::size_t CStringLength(const CString& s);

template <class T>
FormatArg MakeArg(const T& v)
{
  using U = std::remove_cvref_t<T>;
  FormatArg a;
  a.kind = KindOf<T>();
  if constexpr (std::is_same_v<U, bool>)
    a.i = v ? 1 : 0;
  else if constexpr (std::is_enum_v<U>)
    a.i = static_cast<std::int64_t>(v);
  else if constexpr (std::is_integral_v<U>)
  {
    a.isUnsigned = std::is_unsigned_v<U>;
    a.i = static_cast<std::int64_t>(v);
  }
  else if constexpr (std::is_floating_point_v<U>)
    a.d = static_cast<double>(v);
  else if constexpr (std::is_same_v<U, CString>)
  {
    a.s = CStringData(v);
    a.len = CStringLength(v);
  }
  else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>)
  {
    a.s = v.data();
    a.len = v.size();
  }
  else if constexpr (std::is_array_v<U>)
  {
    a.s = v;
    a.len = std::char_traits<char>::length(v);
  }
  else if constexpr (std::is_same_v<std::decay_t<U>, const char*> || std::is_same_v<std::decay_t<U>, char*>)
  {
    a.s = v;
    a.len = v ? std::char_traits<char>::length(v) : 0;
  }
  else
    a.p = static_cast<const void*>(v);
  return a;
}

// Appends the formatted text to out; numbers are always formatted as in the C locale.
void FormatInto(std::string& out, const char* format, const FormatArg* args, std::size_t count);

// Checks a run-time format; throws CInvalidArgException with the fault.
void CheckRuntimeFormat(const char* format, const ArgKind* kinds, std::size_t count);

} // namespace ksar::fmt
