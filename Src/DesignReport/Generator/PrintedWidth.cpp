// The printed width estimate of the report's titles.
#include "Generator/PrintedWidth.h"

#include "Cp949.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kNarrowEm = 0.62;
} // namespace

double PrintedEms(const CString& strText)
{
  // A CP949 character of two bytes is a wide one.
  const double dBytes = static_cast<double>(Cp949ByteCount(strText.str()));
  std::size_t nChars = 0;
  for (const char ch : strText.str())
    nChars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  const double dWide = dBytes - static_cast<double>(nChars);
  const double dNarrow = static_cast<double>(nChars) - dWide;
  return dWide + kNarrowEm * dNarrow;
}

double FittingSize(const CString& strText, double dSize, double dRoom)
{
  const double dEms = PrintedEms(strText);
  return dEms > 0 ? std::max(1.0, std::min(dSize, std::floor(dRoom / dEms))) : dSize;
}
