// Split of a station value into kilometres and metres.
#include "Plane/StationSplit.h"

#include "Text/Rounding.h"

void GetStationSplit(double value, int* pKilometres, double* pMetres)
{
  const int kilometres = TruncToInt(value / 1000.0);
  double metres = value - 1000.0 * kilometres;
  if (value < 0.0)
    metres = -metres;
  if (pKilometres != nullptr)
    *pKilometres = kilometres;
  if (pMetres != nullptr)
    *pMetres = metres;
}
