// Constants and unit names of the two unit systems of a deck: "m" (tonf, m) and "SI" (kN, m).
// Every deck value is in its deck's system; results are printed in the same one.
#pragma once

#include "Deck/WallDeck.h"

// Unit weight of water: 1.0 tonf/m³ or 10 kN/m³ (the program converts with a gravity of 10).
double GetWaterUnitWeight(WallUnitSystem unit);
// Elastic modulus of steel for supports that carry none: 2.0e7 tonf/m² or 2.0e8 kN/m².
double GetSteelModulus(WallUnitSystem unit);
// Elastic modulus of the concrete of the permanent slabs: 2.5e6 tonf/m² or 2.5e7 kN/m².
double GetConcreteModulus(WallUnitSystem unit);
// Unit names as printed: "tonf" / "kN", "tonf-m" / "kN-m", "tonf/m2" / "kN/m2".
const char* GetForceUnitName(WallUnitSystem unit);
const char* GetMomentUnitName(WallUnitSystem unit);
const char* GetPressureUnitName(WallUnitSystem unit);
// The deck word of the system: "m" or "SI".
const char* GetUnitSystemWord(WallUnitSystem unit);
