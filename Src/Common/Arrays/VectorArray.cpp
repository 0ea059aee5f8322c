// Sorting of CVectorArray.
#include "Arrays/VectorArray.h"

#include <utility>

namespace
{

double SortKey(const CVector& v, int nAxis)
{
  if (nAxis == 1)
    return v.y;
  if (nAxis == 2)
    return v.z;
  return v.x;
}

} // namespace

void CVectorArray::Sort(int nAxis, BOOL bAscending)
{
  const INT_PTR size = GetSize();
  if (size < 2)
    return;
  // Exchange passes that swap only strictly misordered neighbours, so equal keys keep their order.
  bool swapped = true;
  while (swapped)
  {
    swapped = false;
    for (INT_PTR i = 0; i + 1 < size; ++i)
    {
      const double a = SortKey(ElementAt(i), nAxis);
      const double b = SortKey(ElementAt(i + 1), nAxis);
      if (bAscending ? a > b : a < b)
      {
        std::swap(m_data[static_cast<std::size_t>(i)], m_data[static_cast<std::size_t>(i + 1)]);
        swapped = true;
      }
    }
  }
}
