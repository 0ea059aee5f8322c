// Removal of repeated points of CDPointArray.
#include "Arrays/DPointArray.h"

void CDPointArray::RemoveSamePoint(double dTolerance)
{
  for (INT_PTR i = 0; i < GetSize(); ++i)
  {
    const CDPoint kept = ElementAt(i);
    // A removed slot is filled by the next point, which is examined in its turn.
    for (INT_PTR j = i + 1; j < GetSize();)
    {
      if ((ElementAt(j) - kept).GetLength() < dTolerance)
        RemoveAt(j);
      else
        ++j;
    }
  }
}
