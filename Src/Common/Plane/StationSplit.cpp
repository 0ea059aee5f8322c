// Split of a station value into kilometres and metres.
#include "Plane/StationSplit.h"

#include <algorithm>
#include <climits>
#include <cmath>

void GetStationSplit(double value, int* pKilometres, double* pMetres)
{
  double whole = std::trunc(value / 1000.0);
  // Clamped before the conversion: an int cannot hold every double.
  if (std::isnan(whole))
    whole = 0.0;
  whole = std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  const int kilometres = static_cast<int>(whole);
  double metres = value - 1000.0 * kilometres;
  if (value < 0.0)
    metres = -metres;
  if (pKilometres != nullptr)
    *pKilometres = kilometres;
  if (pMetres != nullptr)
    *pMetres = metres;
}
