// Fixed-decimal numbers without printf: the value is rounded to an integer count of the last
// decimal, and the integer's digits are split at the point.
#include "PdfNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr double kLargest = 9e12;

} // namespace

std::int64_t ScalePdfNumber(double v, int decimals)
{
  if (!std::isfinite(v))
    return 0;
  v = std::clamp(v, -kLargest, kLargest);
  return std::llround(v * static_cast<double>(kPowers[decimals]));
}

void AppendPdfInteger(std::string& out, std::int64_t n)
{
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, result.ptr);
}

void AppendPdfScaled(std::string& out, std::int64_t n, int decimals)
{
  // Sign, up to 19 digits, the point and 6 decimals: built here and appended once.
  char buffer[32];
  char* p = buffer;
  if (n < 0)
  {
    *p++ = '-';
    n = -n;
  }
  const std::int64_t scale = kPowers[decimals];
  p = std::to_chars(p, buffer + sizeof buffer, n / scale).ptr;
  std::int64_t fraction = n % scale;
  if (fraction != 0)
  {
    int digits = decimals;
    while (fraction % 10 == 0)
    {
      fraction /= 10;
      --digits;
    }
    *p++ = '.';
    for (int i = digits - 1; i >= 0; --i)
    {
      p[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    p += digits;
  }
  out.append(buffer, p);
}

void AppendPdfNumber(std::string& out, double v, int decimals)
{
  AppendPdfScaled(out, ScalePdfNumber(v, decimals), decimals);
}
