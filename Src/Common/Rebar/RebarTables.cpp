// Deformed-bar tables: bar sizes by index, bar marks, nominal areas and their weighted sums.
#include "Rebar/RebarTables.h"

#include <iterator>

namespace {

constexpr double kBarSizes[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
constexpr int kBarSizeCount = static_cast<int>(std::size(kBarSizes));
constexpr int kFrom13 = 1; // the list from 13 mm starts at this index of kBarSizes

struct NominalArea
{
  double diameter; // mm
  double area;     // cm²
};

// clang-format off
constexpr NominalArea kNominalAreas[] = {
  {6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
  {29, 6.424}, {32, 7.942}, {35, 9.566}, {38, 11.4}, {41, 13.4}, {51, 20.07},
};
// clang-format on

constexpr int kRebarEntries = 10;

} // namespace

double GetRebarDiaByIndex(int index)
{
  return index >= 0 && index < kBarSizeCount ? kBarSizes[index] : -1.0;
}

int GetRebarIndexByDia(double diameter)
{
  for (int i = 0; i < kBarSizeCount; ++i)
    if (kBarSizes[i] == diameter)
      return i;
  return -1;
}

double GetRebarDiaByIndexFrom13(int index)
{
  return index >= 0 && index < kBarSizeCount - kFrom13 ? kBarSizes[index + kFrom13] : -1.0;
}

int GetRebarIndexByDiaFrom13(double diameter)
{
  const int i = GetRebarIndexByDia(diameter);
  return i >= kFrom13 ? i - kFrom13 : -1;
}

CString GetStringRebarMark(int index, double fy)
{
  const double diameter = GetRebarDiaByIndexFrom13(index);
  if (diameter < 0.0)
    return CString();
  CString mark;
  mark.Format("%s%2d", fy >= 4000.0 ? "H" : "D", static_cast<int>(diameter));
  return mark;
}

double GetRebarNominalArea(double diameter)
{
  for (const NominalArea& n : kNominalAreas)
    if (n.diameter == diameter)
      return n.area;
  return 0.0;
}

double GetRebarAreaSum(const double diameters[10], const double counts[10])
{
  double sum = 0.0;
  for (int i = 0; i < kRebarEntries; ++i)
    sum += GetRebarAreaTimes(diameters[i], counts[i]);
  return sum;
}

double GetRebarAreaTimes(double diameter, double count) { return GetRebarNominalArea(diameter) * count; }

double GetRebarCentroid(const double distances[10], const double diameters[10], const double counts[10])
{
  double moment = 0.0;
  for (int i = 0; i < kRebarEntries; ++i)
    moment += GetRebarAreaTimes(diameters[i], counts[i]) * distances[i];
  return moment == 0.0 ? 0.0 : moment / GetRebarAreaSum(diameters, counts);
}
