// Fixed-width number fields, formatted locale free through CString::Format.
#include "Output/FixedField.h"

#include "String.h"

#include <cmath>

bool AppendFixedField(std::string& out, double value, int width, int maxDecimals)
{
  if (!std::isfinite(value) || width < 2)
    return false;
  for (int decimals = maxDecimals; decimals >= 0; --decimals)
  {
    CString text;
    text.Format("%*.*f", width, decimals, value);
    std::string s = text.str();
    if (static_cast<int>(s.size()) > width || s[0] != ' ')
      continue;
    // A value that rounds to zero prints without a minus sign.
    if (s.find_first_of("123456789") == std::string::npos)
    {
      const std::size_t minus = s.find('-');
      if (minus != std::string::npos)
        s[minus] = ' ';
    }
    out += s;
    return true;
  }
  return false;
}
