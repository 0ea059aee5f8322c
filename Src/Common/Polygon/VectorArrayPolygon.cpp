// Polygon and strip routines of CVectorArray that work on the points alone: normal, order, moves,
// area and centroid, convexity and the centre point.
#include "Arrays/VectorArray.h"

#include "Polygon/PolygonCorners.h"
#include "Polygon/StripOrder.h"

#include <algorithm>
#include <cmath>

CVector GetCornerCross(const CVectorArray& points, INT_PTR i)
{
  const INT_PTR n = points.GetSize();
  const CVector& prev = points[CyclicIndex(i - 1, n)];
  const CVector& cur = points[CyclicIndex(i, n)];
  const CVector& next = points[CyclicIndex(i + 1, n)];
  return (cur - prev).Cross(next - cur);
}

double GetSignedTurnAngle(const CVector& e1, const CVector& e2, const CVector& normal)
{
  // The pair has a non-negative sine, so its direction angle lies in 0 … π.
  const double angle = e1.AngleCosSinTo(e2).GetAngleInRadians();
  return e1.Cross(e2).Dot(normal) < 0.0 ? -angle : angle;
}

CVector CVectorArray::GetPolygonNormal(int nStart) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return CVector();
  CVector normal = GetCornerCross(*this, CyclicIndex(nStart, n)).Normalized();
  for (INT_PTR j = 1; normal.IsZero() && j < n; ++j)
    normal = GetCornerCross(*this, j).Normalized();
  if (normal.IsZero())
    return normal;
  // A reflex start corner points the other way; the turning sum of the whole outline decides.
  double sum = 0.0;
  for (INT_PTR j = 0; j < n; ++j)
  {
    const CVector& prev = ElementAt(CyclicIndex(j - 1, n));
    const CVector& cur = ElementAt(j);
    const CVector& next = ElementAt(CyclicIndex(j + 1, n));
    sum += GetSignedTurnAngle(cur - prev, next - cur, normal);
  }
  return sum < 0.0 ? -normal : normal;
}

void CVectorArray::Reverse()
{
  std::reverse(m_data.begin(), m_data.end());
}

void CVectorArray::SetStripToPolygon()
{
  SetStripOrderToOutline(*this);
}

void CVectorArray::RemoveCollinearPoints()
{
  INT_PTR i = 0;
  while (i < GetSize() && GetSize() >= 3)
  {
    if (GetCornerCross(*this, i).IsZero())
      RemoveAt(i); // the next point moves into place i and is examined in its turn
    else
      ++i;
  }
}

CVectorArray& CVectorArray::RotateByAxis(const CVector& axisPoint, const CVector& axisDir,
                                         const CDPoint& cosSin)
{
  for (INT_PTR i = 0; i < GetSize(); ++i)
    ElementAt(i) = ElementAt(i).GetRotateByAxis(axisPoint, axisDir, cosSin);
  return *this;
}

CVectorArray& CVectorArray::Translate(const CVector& offset)
{
  for (INT_PTR i = 0; i < GetSize(); ++i)
    ElementAt(i) += offset;
  return *this;
}

CVectorArray& CVectorArray::operator+=(const CVectorArray& other)
{
  AppendCopies(other);
  return *this;
}

double CVectorArray::GetPolygonArea(BOOL bAbsolute) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return 0.0;
  // Twice the vector area (Newell's sum, taken relative to P0 for precision): normal to the plane
  // whatever the first points are.
  const CVector& origin = ElementAt(0);
  CVector twiceArea;
  for (INT_PTR i = 1; i + 1 < n; ++i)
    twiceArea += (ElementAt(i) - origin).Cross(ElementAt(i + 1) - origin);
  // The sign follows the first corner that turns, from P1 on (the corner (P1 − P0) × (P2 − P0)).
  CVector reference;
  for (INT_PTR j = 1; reference.IsZero() && j <= n; ++j)
    reference = GetCornerCross(*this, CyclicIndex(j, n)).Normalized();
  const double area = 0.5 * twiceArea.Dot(reference);
  return bAbsolute ? std::abs(area) : area;
}

double CVectorArray::GetAreaCentroid(CVector& centroid, BOOL bPolygon) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return 0.0;
  double total = 0.0;
  CVector moment;
  if (bPolygon)
  {
    const CVector normal = GetPolygonNormal(0);
    const CVector& p0 = ElementAt(0);
    for (INT_PTR i = 0; i + 2 < n; ++i)
    {
      const CVector& p1 = ElementAt(i + 1);
      const CVector& p2 = ElementAt(i + 2);
      const CVector cross = (p1 - p0).Cross(p2 - p0);
      const double weight = (cross.Dot(normal) > 0.0 ? 0.5 : -0.5) * cross.GetLength();
      total += weight;
      moment += (p0 + p1 + p2) * (weight / 3.0);
    }
  }
  else
  {
    for (INT_PTR j = 0; j + 2 < n; ++j)
    {
      const CVector& p0 = ElementAt(j);
      const CVector& p1 = ElementAt(j + 1);
      const CVector& p2 = ElementAt(j + 2);
      const double area = 0.5 * (p1 - p0).Cross(p2 - p0).GetLength();
      total += area;
      moment += (p0 + p1 + p2) * (area / 3.0);
    }
  }
  if (total != 0.0)
    centroid = moment / total;
  return total;
}

int CVectorArray::GetStripNextIndex(int nIndex, BOOL bBackwards) const
{
  const INT_PTR n = GetSize();
  if (n < 2 || nIndex < 0 || nIndex >= n)
    return nIndex;
  // The loop climbs the even side, crosses at the far end and comes down the odd side.
  const int lastEven = static_cast<int>((n - 1) / 2 * 2);
  const int lastOdd = static_cast<int>(n / 2 * 2 - 1);
  const bool even = nIndex % 2 == 0;
  if (!bBackwards)
  {
    if (nIndex == 1)
      return 0;
    if (nIndex == lastEven)
      return lastOdd;
    return even ? nIndex + 2 : nIndex - 2;
  }
  if (nIndex == 0)
    return 1;
  if (nIndex == lastOdd)
    return lastEven;
  return even ? nIndex - 2 : nIndex + 2;
}

BOOL CVectorArray::IsConvex() const
{
  const INT_PTR n = GetSize();
  if (n <= 2)
    return FALSE;
  // Every corner is compared with the first one that turns, so one reversed corner between two
  // straight ones is still found.
  CVector first;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& cur = ElementAt(i);
    const CVector toPrev = (ElementAt(CyclicIndex(i - 1, n)) - cur).Normalized();
    const CVector toNext = (ElementAt(CyclicIndex(i + 1, n)) - cur).Normalized();
    const CVector turn = toPrev.Cross(toNext);
    if (first.IsZero())
      first = turn;
    else if (turn.Dot(first) < 0.0)
      return FALSE;
  }
  return TRUE;
}

CVector CVectorArray::GetCenter() const
{
  const INT_PTR n = GetSize();
  if (n == 0)
    return CVector();
  CVector sum;
  for (INT_PTR i = 0; i < n; ++i)
    sum += ElementAt(i);
  return sum / static_cast<double>(n);
}
