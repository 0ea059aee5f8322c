// The printf-style formatter behind CString::Format: each conversion is rebuilt with the length
// modifier that fits the packed argument and printed in the C locale, whatever the process locale.
#include "Exceptions.h"
#include "CLocale.h"
#include "FormatCheck.h"

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace ksar::fmt {

namespace {

// Runs snprintf with the C locale for this thread only.
template <class... A>
void Print(std::string& out, const std::string& convText, A... values)
{
  const locale_t previous = uselocale(ksar::core::CLocale());
  char small[128];
  const int n = std::snprintf(small, sizeof small, convText.c_str(), values...);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof small)
    out.append(small, static_cast<std::size_t>(n));
  else if (n > 0)
  {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), convText.c_str(), values...);
    out.append(big.data(), static_cast<std::size_t>(n));
  }
  uselocale(previous);
}

int StarValue(const FormatArg& a) { return static_cast<int>(a.i); }

} // namespace

void FormatFault(const char* what)
{
  throw CInvalidArgException(CString("format: ") + what);
}

void CheckRuntimeFormat(const char* format, const ArgKind* kinds, std::size_t count)
{
  if (const char* fault = CheckFormat(format, kinds, count))
    throw CInvalidArgException(CString("format \"") + (format ? format : "") + "\": " + fault);
}

void FormatInto(std::string& out, const char* format, const FormatArg* args, std::size_t count)
{
  std::vector<ArgKind> kinds(count);
  for (std::size_t i = 0; i < count; ++i)
    kinds[i] = args[i].kind;
  CheckRuntimeFormat(format, kinds.data(), count);

  std::size_t next = 0;
  for (const char* p = format; *p; ++p)
  {
    if (*p != '%')
    {
      out += *p;
      continue;
    }
    if (p[1] == '%')
    {
      out += '%';
      ++p;
      continue;
    }
    const Conversion c = ParseConversion(p + 1);
    // Flags, width and precision as written; the length modifier is chosen below.
    std::string convText = "%";
    int stars[2] = {0, 0};
    int starCount = 0;
    bool wide = false;
    for (const char* q = p + 1; q < c.end - 1; ++q)
    {
      const char ch = *q;
      if (ch == '*')
      {
        stars[starCount++] = StarValue(args[next++]);
        convText += ch;
      }
      else if (ch == 'l' && q[1] == 'l')
      {
        wide = true;
        ++q;
      }
      else if (ch == 'I' && q[1] == '6' && q[2] == '4')
      {
        wide = true;
        q += 2;
      }
      else if (ch != 'h' && ch != 'l' && ch != 'L' && ch != 'z' && ch != 'j' && ch != 't')
        convText += ch;
    }
    const char conv = *(c.end - 1);
    const FormatArg& a = args[next++];
    auto emit = [&](auto value) {
      if (starCount == 2)
        Print(out, convText, stars[0], stars[1], value);
      else if (starCount == 1)
        Print(out, convText, stars[0], value);
      else
        Print(out, convText, value);
    };
    switch (c.kind)
    {
    case ArgKind::Integer:
      if (conv == 'c')
      {
        convText += 'c';
        emit(static_cast<int>(static_cast<unsigned char>(a.i)));
      }
      else if (wide)
      {
        convText += "ll";
        convText += conv;
        emit(static_cast<long long>(a.i));
      }
      else
      {
        // 32-bit, as the program's int and long are: unsigned conversions see the 32-bit pattern.
        convText += conv;
        emit(static_cast<int>(static_cast<std::uint32_t>(a.i)));
      }
      break;
    case ArgKind::Floating:
      convText += conv;
      emit(a.d);
      break;
    case ArgKind::Text:
    {
      // A plain %s appends the bytes directly; with width or precision the text goes through printf.
      const char* s = a.s ? a.s : "(null)";
      const std::size_t len = a.s ? a.len : 6;
      if (convText == "%")
      {
        out.append(s, len);
        break;
      }
      const std::string shown(s, len);
      convText += 's';
      emit(shown.c_str());
      break;
    }
    case ArgKind::Pointer:
      convText += 'p';
      emit(a.p);
      break;
    case ArgKind::Unsupported:
      break;
    }
    p = c.end - 1;
  }
}

} // namespace ksar::fmt
