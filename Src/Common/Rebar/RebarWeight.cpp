// Unit weights of deformed bars by nominal diameter.
#include "Rebar/RebarWeight.h"

namespace
{

struct UnitWeight
{
  double diameter; // mm
  double kgfPerM;
};

// clang-format off
constexpr UnitWeight kUnitWeights[] = {
  {10, 0.56}, {13, 0.995}, {16, 1.56}, {19, 2.25}, {22, 3.04}, {25, 3.98},
  {29, 5.04}, {32, 6.23}, {35, 7.51}, {38, 8.95}, {41, 10.5}, {51, 15.9},
};
// clang-format on

} // namespace

double GetRebarUnitWeight(double diameter)
{
  for (const UnitWeight& w : kUnitWeights)
    if (w.diameter == diameter)
      return w.kgfPerM;
  return 0.0;
}
