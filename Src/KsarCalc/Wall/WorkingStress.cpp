// The modular ratio, the neutral axis and the bar mark of the concrete wall checks.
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

CNeutralAxis GetBalancedAxis(double dN, double dFca, double dFsa)
{
  CNeutralAxis axis;
  axis.dK = dN * dFca / (dN * dFca + dFsa);
  axis.dJ = 1.0 - axis.dK / 3.0;
  return axis;
}

CNeutralAxis GetCrackedAxis(double dN, double dRho)
{
  const double dNRho = dN * dRho;
  CNeutralAxis axis;
  axis.dK = std::sqrt(dNRho * dNRho + 2.0 * dNRho) - dNRho;
  axis.dJ = 1.0 - axis.dK / 3.0;
  return axis;
}
