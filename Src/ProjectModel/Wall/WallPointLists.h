// Small routines shared by the wall's geometry files: the abscissa of the unfolded elevation,
// dropping repeated points and values, and the exchange sort of a number list.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include <cmath>
#include <utility>

namespace ksar::wall
{
// Plan distance of p from the wall's upper start point S: the abscissa of the unfolded elevation.
inline double Abscissa(const CVector& S, const CVector& p)
{
  return std::sqrt((S.x - p.x) * (S.x - p.x) + (S.y - p.y) * (S.y - p.y));
}

// Drops every later point closer than dTol (3-D) to an earlier one.
inline void RemoveRepeatedPoints(CVectorArray& arr, double dTol = 1e-10)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    for (INT_PTR j = arr.GetSize() - 1; j > i; --j)
      if ((arr[j] - arr[i]).GetLength() < dTol)
        arr.RemoveAt(j);
}

// Drops every later value closer than dTol to an earlier one.
inline void RemoveRepeatedValues(CDoubleArray& arr, double dTol = 1e-10)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    for (INT_PTR j = arr.GetSize() - 1; j > i; --j)
      if (std::fabs(arr[j] - arr[i]) < dTol)
        arr.RemoveAt(j);
}

// Exchange sort, smallest first; equal values keep their order.
inline void SortAscending(CDoubleArray& arr)
{
  for (INT_PTR n = arr.GetSize(); n > 1; --n)
    for (INT_PTR i = 0; i + 1 < n; ++i)
      if (arr[i] > arr[i + 1])
        std::swap(arr[i], arr[i + 1]);
}
} // namespace ksar::wall
