// The two unit systems: gravity 10 between them, so every force-based value differs by 10 exactly.
#include "Analysis/WallUnits.h"

// Picks constants and printed names by one test for SI, so any other value gets the tonf and metre
// set. The functions keep no state and may be called in any order, but a value fits only
// quantities of the same deck.
double GetWaterUnitWeight(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? 10.0 : 1.0;
}

double GetSteelModulus(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? 2.0e8 : 2.0e7;
}

double GetConcreteModulus(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? 2.5e7 : 2.5e6;
}

const char* GetForceUnitName(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? "kN" : "tonf";
}

const char* GetMomentUnitName(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? "kN-m" : "tonf-m";
}

const char* GetPressureUnitName(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? "kN/m2" : "tonf/m2";
}

const char* GetUnitSystemWord(WallUnitSystem unit)
{
  return unit == WallUnitSystem::SI ? "SI" : "m";
}
