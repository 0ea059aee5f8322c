// Split of a station value into kilometres and metres.
#include "Plane/StationSplit.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

void GetStationSplit(double value, int* pKilometres, double* pMetres)
{
  const int kilometres = TruncToInt(value / kMPerKm);
  double metres = value - kMPerKm * kilometres;
  if (value < 0.0)
    metres = -metres;
  if (pKilometres != nullptr)
    *pKilometres = kilometres;
  if (pMetres != nullptr)
    *pMetres = metres;
}
