// Removal of repeated points.
#include "Geometry/PointRepeats.h"

// Compares each point with those kept before it, so the cost grows with the square of the count.
void RemoveRepeatedPoints(CVectorArray& pts, double dTol)
{
  for (INT_PTR i = 1; i < pts.GetSize();)
  {
    BOOL repeat = FALSE;
    for (INT_PTR j = 0; j < i && !repeat; ++j)
      repeat = (pts[i] - pts[j]).GetLength() < dTol;
    if (repeat)
      pts.RemoveAt(i);
    else
      ++i;
  }
}
