// The modular ratio and the bar mark of the concrete wall checks.
#include "Wall/WorkingStress.h"

#include "Text/Rounding.h"

#include <cmath>

namespace
{
constexpr double kHighStrengthFy = 3000.0; // kgf/cm²
} // namespace

double GetModularRatio(double dFck)
{
  return RoundHalfUp(2000000.0 / (15000.0 * std::sqrt(dFck)), 0);
}

CString GetBarMark(double dFy, double dDiameter)
{
  CString strMark;
  if (dFy > kHighStrengthFy)
    strMark.Format("H%.0f", dDiameter);
  else
    strMark.Format("D%.0f", dDiameter);
  return strMark;
}
