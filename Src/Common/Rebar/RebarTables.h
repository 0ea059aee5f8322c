// Deformed-bar tables: bar sizes by index, bar marks, nominal areas and their weighted sums.
#pragma once

#include "String.h"
#include "Types.h"

// Diameter in mm of the bar-size index 0 ... 8 (10, 13, 16, 19, 22, 25, 29, 32, 35); -1 otherwise.
double GetRebarDiaByIndex(int index);
// The index of a diameter of that list (exact comparison); -1 otherwise.
int GetRebarIndexByDia(double diameter);
// Diameter of the index 0 ... 7 of the list from 13 mm (13, 16, 19, 22, 25, 29, 32, 35); -1 otherwise.
double GetRebarDiaByIndexFrom13(int index);
// The index of a diameter in the list from 13 mm; -1 otherwise.
int GetRebarIndexByDiaFrom13(double diameter);
// "H13" when fy (yield strength, kgf/cm²) >= 4000, else "D13", for the index of the list from 13 mm
// ("H%2d"/"D%2d"); an index outside 0 ... 7 gives an empty text.
CString GetStringRebarMark(int index, double fy);

// Nominal area in cm² of a deformed bar of diameter 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41 or
// 51 mm (exact comparison); 0 for any other diameter.
double GetRebarNominalArea(double diameter);
// Sum over ten entries of nominal area x count; unused entries have an unknown diameter or count 0.
double GetRebarAreaSum(const double diameters[10], const double counts[10]);
// Nominal area x count.
double GetRebarAreaTimes(double diameter, double count);
// Area-weighted mean of the ten distances: sum(area x count x distance) / sum(area x count);
// 0 when the numerator is exactly 0.
double GetRebarCentroid(const double distances[10], const double diameters[10], const double counts[10]);
