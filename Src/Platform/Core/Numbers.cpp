// Locale-free number parsing over strtod_l/strtoll with the C locale.
#include "Numbers.h"

#include "CLocale.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// Parsing goes through one shared C locale object, so a decimal comma in the process locale has no
// effect. Integers are read as 64 bits and then clamped; null text yields zero and a null end
// pointer.
LONG Clamp32(long long v)
{
  if (v > INT32_MAX)
    return INT32_MAX;
  if (v < INT32_MIN)
    return INT32_MIN;
  return static_cast<LONG>(v);
}

} // namespace

namespace ksar::core {

locale_t CLocale()
{
  // Initialised once, even when first calls race, and never freed.
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

} // namespace ksar::core

double _tcstod(const char* text, char** end)
{
  if (!text)
  {
    if (end)
      *end = nullptr;
    return 0.0;
  }
  return strtod_l(text, end, ksar::core::CLocale());
}

LONG _tcstol(const char* text, char** end, int base)
{
  if (!text)
  {
    if (end)
      *end = nullptr;
    return 0;
  }
  // For example, 2147483648 fits in long long and comes back as 2147483647.
  return Clamp32(strtoll_l(text, end, base, ksar::core::CLocale()));
}

double _ttof(const char* text) { return _tcstod(text, nullptr); }
int _ttoi(const char* text) { return _tcstol(text, nullptr, 10); }
LONG _ttol(const char* text) { return _tcstol(text, nullptr, 10); }
