// The number text of drawings: at most three decimals, thousands grouped with ",".
#include "Text/CommaText.h"

#include "Text/Rounding.h"

#include <cmath>

namespace
{
// The number text of both forms; separator 0 writes the digits ungrouped.
CString NumberText(double value, char separator)
{
  if (!std::isfinite(value))
    return CString();
  const double rounded = RoundHalfUp(value, 3);
  CString digits;
  digits.Format("%.3f", std::fabs(rounded));
  // Strip the zeros of the fraction and then the point itself.
  const std::string& s = digits.str();
  std::size_t point = s.find('.');
  std::string whole = s.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();

  std::string grouped;
  const std::size_t count = whole.size();
  for (std::size_t i = 0; i < count; ++i)
  {
    if (separator && i > 0 && (count - i) % 3 == 0)
      grouped += separator;
    grouped += whole[i];
  }
  if (!fraction.empty())
    grouped += "." + fraction;
  const bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
  if (rounded < 0.0 && !zero)
    grouped.insert(grouped.begin(), '-');
  return CString(grouped);
}
} // namespace

CString GetStringComma(double value)
{
  return NumberText(value, ',');
}

CString GetStringPlainNumber(double value)
{
  return NumberText(value, 0);
}
