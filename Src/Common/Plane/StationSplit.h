// Split of a station value into whole kilometres and the metres after them.
#pragma once

// *pKilometres = value / 1000 truncated towards zero (clamped to the int range); *pMetres =
// value − 1000 × kilometres, taken positive for a negative value: 12345.6 gives 12 and 345.6,
// −1500 gives −1 and 500, −500 gives 0 and 500. Null outputs are skipped.
void GetStationSplit(double value, int* pKilometres, double* pMetres);
