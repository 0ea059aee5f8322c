// The point view over a CVectorArray.
#include "Geometry/VectorPtrArray.h"

// Every constructor fills the view through SetPtr, which stores addresses of the source array's
// own points, so that array must outlive the view.
CVectorPtrArray::CVectorPtrArray(int nCount, CVectorArray* pArr, int nStart)
{
  SetPtr(pArr, nStart, nStart + nCount - 1);
}

CVectorPtrArray::CVectorPtrArray(CVectorArray* pArr)
{
  if (pArr)
    SetPtr(pArr, 0, static_cast<int>(pArr->GetSize()) - 1);
}

CVectorPtrArray::CVectorPtrArray(CVectorArray* pArr, int nFirst, int nLast)
{
  SetPtr(pArr, nFirst, nLast);
}

void CVectorPtrArray::SetPtr(CVectorArray* pArr, int nFirst, int nLast)
{
  if (!pArr)
    return;
  const int n = static_cast<int>(pArr->GetSize());
  // With 5 points, 3 to 1 becomes 3 to 6 and visits 3, 4, 0, 1.
  if (nLast < nFirst)
    nLast += n;
  if (nLast < nFirst || nFirst < 0 || nLast >= 2 * n)
    return;
  for (int i = nFirst; i <= nLast; ++i)
    Add(&pArr->ElementAt(i >= n ? i - n : i));
}

void CVectorPtrArray::GetArray(CVectorArray& arr) const
{
  arr.RemoveAll();
  for (INT_PTR i = 0; i < GetSize(); ++i)
    arr.Add(*GetVector(i));
}
