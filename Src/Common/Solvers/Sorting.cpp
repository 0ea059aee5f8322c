// Sorting of a plain array of doubles.
#include "Solvers/Sorting.h"

void SortDoubleArray(double* values, int count)
{
  if (values == nullptr)
    return;
  for (int i = 1; i < count; ++i)
  {
    const double v = values[i];
    int j = i;
    for (; j > 0 && values[j - 1] > v; --j)
      values[j] = values[j - 1];
    values[j] = v;
  }
}
