// The values of a site's earthwork account as plain numbers: per section its number and distance
// and, per soil class, the cut area and volume and the floor width and quantity. Computed once on
// the UI thread for the report grid and the workbook alike, so both show the same figures.
#pragma once

#include "Arrays.h"
#include "String.h"

#include <vector>

struct CEarthWorkAccountRow
{
  int nNumber = 0; // the section's order number + 1
  double dDistance = 0.0;
  std::vector<double> a; // cut area per soil class (a class the section lacks: none)
  std::vector<double> v; // cut volume
  std::vector<double> l; // floor width
  std::vector<double> d; // floor quantity (the levelling factor applied)
};

struct CEarthWorkAccountValues
{
  CStringArray soilNames;
  std::vector<CEarthWorkAccountRow> rows;
  int GetSoilCount() const { return static_cast<int>(soilNames.GetSize()); }
};
