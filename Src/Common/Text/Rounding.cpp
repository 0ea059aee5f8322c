// Decimal rounding through the value's decimal digits, so that halves which binary cannot hold
// exactly (1.005) round as they read and every result is the double of its decimal text.
#include "Text/Rounding.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

enum class RoundDirection : std::int32_t { HalfUp = 0, Down = 1, Up = 2 };

// The digits a double holds: any decimal text of this many significant digits survives a round trip.
constexpr int kSignificantDigits = 15;
// Beyond this many decimals (either way) a double has nothing left to round.
constexpr int kDecimalLimit = 400;

// |value| = 0.d0 d1 d2 ... x 10^(exponent + 1), i.e. d0 is the digit of weight 10^exponent.
struct DecimalDigits
{
  std::string digits;
  int exponent = 0;
};

// Digits of |value| (finite, non-zero): correctly rounded to `significant` digits, or the shortest
// text that reads back as the same double when significant is 0.
DecimalDigits ToDigits(double value, int significant)
{
  char text[64];
  const double magnitude = std::fabs(value);
  const std::to_chars_result r =
      significant > 0 ? std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, significant - 1)
                      : std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  DecimalDigits d;
  const char* p = text;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9')
      d.digits += *p;
  if (p < r.ptr)
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, r.ptr, d.exponent);
  return d;
}

double RoundDecimal(double value, int decimals, RoundDirection direction)
{
  if (!std::isfinite(value))
    return value;
  if (value == 0.0)
    return 0.0;
  decimals = std::clamp(decimals, -kDecimalLimit, kDecimalLimit);
  const bool negative = value < 0.0;

  // Digits of weight 10^-decimals and above are kept; `keep` counts them (may be <= 0).
  DecimalDigits d = ToDigits(value, kSignificantDigits);
  int keep = d.exponent + decimals + 1;
  if (keep >= static_cast<int>(d.digits.size()))
  {
    // The rounding position lies below the held digits: round the exact value instead.
    d = ToDigits(value, 0);
    keep = d.exponent + decimals + 1;
    if (keep >= static_cast<int>(d.digits.size()))
      return value;
  }

  // Where the dropped digits stand against half a unit of the last kept digit.
  bool anyDropped = true;
  int againstHalf = -1;
  if (keep >= 0)
  {
    const char first = d.digits[static_cast<std::size_t>(keep)];
    const bool restNonZero =
        std::any_of(d.digits.begin() + keep + 1, d.digits.end(), [](char c) { return c != '0'; });
    anyDropped = first != '0' || restNonZero;
    againstHalf = first > '5' ? 1 : first < '5' ? -1 : (restNonZero ? 1 : 0);
  }

  // The digits are of |value|: a move towards +infinity enlarges a positive magnitude only.
  bool increment = false;
  switch (direction)
  {
  case RoundDirection::HalfUp:
    increment = negative ? againstHalf > 0 : againstHalf >= 0;
    break;
  case RoundDirection::Down:
    increment = negative && anyDropped;
    break;
  case RoundDirection::Up:
    increment = !negative && anyDropped;
    break;
  }

  std::string kept = d.digits.substr(0, static_cast<std::size_t>(std::max(keep, 0)));
  if (increment)
  {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
      kept[static_cast<std::size_t>(i)] = '0';
    if (i >= 0)
      ++kept[static_cast<std::size_t>(i)];
    else
      kept.insert(kept.begin(), '1');
  }
  if (kept.find_first_not_of('0') == std::string::npos)
    return 0.0;

  // Read "<kept digits>e<-decimals>" back: the nearest double to the rounded decimal.
  char exponent[16];
  const std::to_chars_result e = std::to_chars(exponent, exponent + sizeof exponent, -decimals);
  const std::string text = kept + "e" + std::string(exponent, e.ptr);
  double result = 0.0;
  const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), result);
  if (r.ec == std::errc::result_out_of_range)
    return decimals < 0 ? (negative ? -HUGE_VAL : HUGE_VAL) : value;
  return negative ? -result : result;
}

} // namespace

double RoundHalfUp(double value, int decimals) { return RoundDecimal(value, decimals, RoundDirection::HalfUp); }

double RoundDown(double value, int decimals) { return RoundDecimal(value, decimals, RoundDirection::Down); }

double RoundUp(double value, int decimals) { return RoundDecimal(value, decimals, RoundDirection::Up); }

int TruncToInt(double value)
{
  // Compared before the conversion: an int cannot hold every double.
  if (!(value > INT_MIN && value < INT_MAX))
    return value >= INT_MAX ? INT_MAX : value <= INT_MIN ? INT_MIN : 0;
  return static_cast<int>(value);
}
