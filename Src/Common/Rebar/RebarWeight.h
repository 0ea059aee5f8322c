// Unit weights of deformed bars by nominal diameter, the one table the drawings, take-off and model use.
#pragma once

// Unit weight (kgf/m) of a deformed bar of diameter 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41 or 51 mm
// (exact comparison); 0 for any other diameter.
double GetRebarUnitWeight(double diameter);
