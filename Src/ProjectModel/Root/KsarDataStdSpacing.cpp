// Project root: positions spaced along a length, run counts of values, trimming of arrays and texts,
// a row-meets-line test, the drawing angle of a member and points ordered by distance.
#include "Root/KsarDataStd.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Turns a length and a step into lists of positions, and trims, counts or orders arrays for the
// caller. Results go into arrays the caller passes in; the spacing methods empty theirs first, so
// a rejected step leaves no old values behind. The methods share no state and can be called in any
// order.
void CKsarDataStd::GetDoubleDistCen(CDoubleArray* pArr, double dLen, double dSpace)
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  double a = dLen / 2;
  double b = dLen / 2;
  // A step of 0 or less would never leave the length.
  if (!(dSpace > 0.0) || !std::isfinite(dLen))
  {
    pArr->Add(a);
    return;
  }
  // Works outwards in pairs, so the output is unsorted and its last pair lies on or past the ends:
  // length 10 and step 2 give 5, 7, 3, 9, 1, 11, -1.
  while (true)
  {
    pArr->Add(a);
    if (dLen <= b || a <= 0.0)
      break;
    b += dSpace;
    pArr->Add(b);
    a -= dSpace;
  }
}

void CKsarDataStd::GetDoubleDist(CDoubleArray* pArr, double dLen, double dSpace, int bCenter)
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  std::vector<double> values;
  if (bCenter)
    values.push_back(dLen / 2);
  if (dSpace > 0.0 && std::isfinite(dLen))
  {
    if (bCenter)
    {
      for (double d = dLen / 2 - dSpace; d > 0.0; d -= dSpace)
        values.push_back(d);
      for (double d = dLen / 2 + dSpace; d < dLen; d += dSpace)
        values.push_back(d);
    }
    else
    {
      for (double d = dSpace; d < dLen; d += dSpace)
        values.push_back(d);
    }
  }
  // The centred case collects the middle, then the lower side downwards, then the upper side, so
  // it needs sorting. Both ends are left out: length 10 and step 4 give 1, 5, 9 centred, or 4, 8
  // from the start.
  std::stable_sort(values.begin(), values.end());
  for (double d : values)
    pArr->Add(d);
}

void CKsarDataStd::GetDoubleDistPier(CDoubleArray* pArr, double dLen, double dSpace, int bStt)
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  if (!(dSpace > 0.0) || !std::isfinite(dLen))
    return;
  // Covers one half only and stops short of the middle: length 10 and step 2 give 2, 4 from the
  // start, or 8, 6 from the end, in that descending order.
  if (bStt)
    for (double d = dSpace; d < dLen / 2; d += dSpace)
      pArr->Add(d);
  else
    for (double d = dLen - dSpace; d > dLen / 2; d -= dSpace)
      pArr->Add(d);
}

void CKsarDataStd::GetSameValueCnt(CDoubleArray* pArr, CDPointArray* pOut, LONG nFirst, LONG nLast)
{
  // The last index is inclusive: it must name a value.
  if (!pArr || !pOut || nFirst < 0 || nLast >= pArr->GetSize())
    return;
  pOut->RemoveAll();
  for (LONG i = nFirst; i <= nLast; ++i)
  {
    const double d = pArr->GetAt(i);
    if (d == 0.0)
      continue;
    const INT_PTR n = pOut->GetSize();
    // Compares with the first value of the run, so small differences cannot add up along it.
    // Skipped zeros do not end a run: 2, 2, 0, 2, 3 gives (2, 3) and (3, 1).
    if (n > 0 && std::fabs(pOut->GetAt(n - 1).x - d) <= 0.00001)
      pOut->ElementAt(n - 1).y += 1.0;
    else
      pOut->Add(CDPoint(d, 1.0));
  }
}

int CKsarDataStd::SameDoubleArray(CDoubleArray* pArr1, CDoubleArray* pArr2)
{
  if (!pArr1 || !pArr2)
    return 0;
  const INT_PTR n = std::min(pArr1->GetSize(), pArr2->GetSize());
  // The longer array loses its tail, so entries with equal indices stay paired.
  for (CDoubleArray* pArr : {pArr1, pArr2})
    if (pArr->GetSize() > n)
      pArr->RemoveAt(n, pArr->GetSize() - n);
  return 1;
}

void CKsarDataStd::RemoveSameString(CStringArray* pArr)
{
  if (!pArr)
    return;
  for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
    for (INT_PTR j = pArr->GetSize() - 1; j > i; --j)
      if (pArr->GetAt(j) == pArr->GetAt(i))
        pArr->RemoveAt(j);
}

BOOL CKsarDataStd::IsMeetArrayPointAtPoint(CDPointArray arrPoint, CDPoint xyPoint, CDPoint xyDir, CDPoint& xyMatch)
{
  // Segments are tried in array order and the first hit wins; without one, xyMatch keeps its old
  // value.
  for (INT_PTR i = 1; i < arrPoint.GetSize(); ++i)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(arrPoint.GetAt(i - 1), arrPoint.GetAt(i), xyPoint, xyDir, &x))
    {
      xyMatch = x;
      return TRUE;
    }
  }
  return FALSE;
}

double CKsarDataStd::GetBetaAngleReCalc(double dAngle)
{
  // For angles from 0 to 360 the result stays above 0 and at most 360: 30 gives 60, 90 gives 360
  // and 200 gives 250.
  return dAngle >= 0.0 && dAngle < 90.0 ? 90.0 - dAngle : 450.0 - dAngle;
}

void CKsarDataStd::SetSortVectorArray(const CVectorArray* pSrc, CVectorArray* pOut)
{
  if (!pOut)
    return;
  // Emptied before the source is read, so pSrc and pOut must be different arrays.
  pOut->RemoveAll();
  if (!pSrc || pSrc->GetSize() == 0)
    return;
  const CVector first = pSrc->GetAt(0);
  std::vector<CVector> points;
  for (INT_PTR i = 0; i < pSrc->GetSize(); ++i)
    points.push_back(pSrc->GetAt(i));
  // Distance in plan from the first source point; z plays no part, and points equally far keep
  // their source order.
  const auto planDist = [&](const CVector& v) { return std::hypot(v.x - first.x, v.y - first.y); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const CVector& a, const CVector& b) { return planDist(a) < planDist(b); });
  pOut->Add(first);
  for (const CVector& v : points)
    pOut->Add(v);
}
