// Polygon and strip routines of CVectorArray that work on the points alone: normal, order, moves,
// area and centroid, convexity and the centre point.
#include "Arrays/VectorArray.h"

#include "Polygon/PolygonCorners.h"
#include "Polygon/StripOrder.h"
#include "Polygon/VectorArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Computed coordinates may be off by this many units in the last place of their magnitude; a bend or
// an area that moving the points so far could produce is taken as rounding.
constexpr double kRoundingUlps = 1024.0;

double GetLargestCoordinate(const CVector& p)
{
  return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
}

// How far rounding may have moved a coordinate of this magnitude.
double GetRoundingSlack(double magnitude)
{
  return kRoundingUlps * std::numeric_limits<double>::epsilon() * magnitude;
}

// TRUE when twice the vector area exceeds what moving every point by the rounding of its coordinates
// could produce (twice the slack times the perimeter): the outline really encloses an area.
bool EnclosesArea(const CVectorArray& points, const CVector& twiceArea)
{
  const INT_PTR n = points.GetSize();
  double perimeter = 0.0;
  double magnitude = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    perimeter += (points[CyclicIndex(i + 1, n)] - points[i]).GetLength();
    magnitude = std::max(magnitude, GetLargestCoordinate(points[i]));
  }
  return twiceArea.GetLength() > 2.0 * GetRoundingSlack(magnitude) * perimeter;
}

// The vertex i (taken cyclically) and its neighbours.
struct CornerPoints
{
  const CVector& prev;
  const CVector& cur;
  const CVector& next;
};

CornerPoints GetCornerPoints(const CVectorArray& points, INT_PTR i)
{
  const INT_PTR n = points.GetSize();
  return {points[CyclicIndex(i - 1, n)], points[CyclicIndex(i, n)], points[CyclicIndex(i + 1, n)]};
}

} // namespace

CVector GetCornerCross(const CVectorArray& points, INT_PTR i)
{
  const CornerPoints c = GetCornerPoints(points, i);
  return (c.cur - c.prev).Cross(c.next - c.cur);
}

BOOL IsTurningCorner(const CVectorArray& points, INT_PTR i, CVector& cross)
{
  const CornerPoints c = GetCornerPoints(points, i);
  cross = GetCornerCross(points, i);
  // Moving the points by the slack changes each edge by twice that and the cross product by about
  // twice the slack times the edges.
  const double magnitude =
      std::max({GetLargestCoordinate(c.prev), GetLargestCoordinate(c.cur), GetLargestCoordinate(c.next)});
  const double edges = (c.cur - c.prev).GetLength() + (c.next - c.cur).GetLength();
  return cross.GetLength() > 2.0 * GetRoundingSlack(magnitude) * edges ? TRUE : FALSE;
}

double GetSignedTurnAngle(const CVector& e1, const CVector& e2, const CVector& normal)
{
  // The pair has a non-negative sine, so its direction angle lies in 0 … π.
  const double angle = e1.AngleCosSinTo(e2).GetAngleInRadians();
  return e1.Cross(e2).Dot(normal) < 0.0 ? -angle : angle;
}

CVector CompleteNormal(const CVectorArray& polygon, const CVector& normal)
{
  return normal.IsZero() ? polygon.GetPolygonNormal(0) : normal;
}

CVector CVectorArray::GetPolygonNormal(int nStart) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return CVector();
  // The vector area is normal to the plane whichever corners are straight. An outline that encloses
  // no area (a figure-eight) takes the plane of its start corner, or of the first one that turns.
  const CVector twiceArea = GetTwiceVectorArea(*this, n);
  CVector normal;
  if (EnclosesArea(*this, twiceArea))
    normal = twiceArea.Normalized();
  CVector cross;
  if (normal.IsZero() && IsTurningCorner(*this, CyclicIndex(nStart, n), cross))
    normal = cross.Normalized();
  for (INT_PTR j = 1; normal.IsZero() && j < n; ++j)
  {
    if (IsTurningCorner(*this, j, cross))
      normal = cross.Normalized();
  }
  if (normal.IsZero())
    return normal;
  // The winding decides the orientation: the polygon runs counter-clockwise about the result.
  double sum = 0.0;
  for (INT_PTR j = 0; j < n; ++j)
  {
    const CornerPoints c = GetCornerPoints(*this, j);
    sum += GetSignedTurnAngle(c.cur - c.prev, c.next - c.cur, normal);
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
  const CVector twiceArea = GetTwiceVectorArea(*this, n);
  // The sign compares the vector area with the first corner that turns, from P1 on (the corner
  // (P1 − P0) × (P2 − P0) when it turns); an outline without such a corner lies on one line.
  for (INT_PTR j = 1; j <= n; ++j)
  {
    CVector cross;
    if (IsTurningCorner(*this, CyclicIndex(j, n), cross))
    {
      const double area = 0.5 * twiceArea.GetLength();
      return bAbsolute || twiceArea.Dot(cross) >= 0.0 ? area : -area;
    }
  }
  return 0.0;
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
    const CornerPoints c = GetCornerPoints(*this, i);
    const CVector turn = (c.prev - c.cur).Normalized().Cross((c.next - c.cur).Normalized());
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
