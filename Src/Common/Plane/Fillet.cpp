// Fillet centres and tangent points of corners, and tangents to circles.
#include "Plane/Fillet.h"

#include "Plane/XyProducts.h"

#include <algorithm>
#include <cmath>

CDPoint GetXyFilletCenter(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius)
{
  const CDPoint n1 = (b - corner).GetUnitVector().GetRotateCCW90();
  const CDPoint n2 = (c - corner).GetUnitVector().GetRotateCW90();
  if (IsXySamePoint(corner, b))
    return corner + n2 * radius;
  if (IsXySamePoint(corner, c))
    return corner + n1 * radius;
  // b and c on the same ray make the normals cancel: there is no corner to fill.
  const double cosine = 1.0 + XyDot(n1, n2);
  if (cosine <= 0.0)
    return corner;
  return corner + (n1 + n2).GetUnitVector() * (radius * std::sqrt(2.0 / cosine));
}

int GetXyFillet(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius, CDPoint* pCentre,
                CDPoint* pTangent1, CDPoint* pTangent2)
{
  int count = 0;
  if (radius != 0.0 && !IsXySamePoint(corner, b) && !IsXySamePoint(corner, c) && !IsXySamePoint(b, c))
  {
    const CDPoint centre = GetXyFilletCenter(corner, b, c, radius);
    CDPoint tangent1;
    CDPoint tangent2;
    count = GetXyTangentPointsToCircle(corner, centre, radius, &tangent1, &tangent2);
    if (count > 0)
    {
      WriteXyPoint(pCentre, centre);
      WriteXyPoint(pTangent1, tangent1);
      WriteXyPoint(pTangent2, tangent2);
      return count;
    }
  }
  WriteXyPoint(pCentre, corner);
  WriteXyPoint(pTangent1, corner);
  WriteXyPoint(pTangent2, corner);
  return 0;
}

double GetXyFilletTangentLength(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius)
{
  const CDPoint d = GetXyFilletCenter(corner, b, c, radius) - corner;
  // Rounding can leave a straight corner's square a hair below zero.
  return std::sqrt(std::max(0.0, d.x * d.x + d.y * d.y - radius * radius));
}

int GetXyTangentPointsToCircle(const CDPoint& p, const CDPoint& centre, double radius, CDPoint* pOut1,
                               CDPoint* pOut2)
{
  const double distance = (p - centre).GetLength();
  if (distance == 0.0)
  {
    // The centre itself: on a circle of radius 0, inside any other.
    if (radius != 0.0)
      return 0;
    WriteXyPoint(pOut1, p);
    WriteXyPoint(pOut2, p);
    return 1;
  }
  if (radius > distance)
    return 0;
  const double along = radius * radius / distance;
  const double across = std::sqrt(std::max(0.0, radius * radius - along * along));
  const CDPoint u = (p - centre).GetUnitVector();
  const CDPoint foot = centre + u * along;
  WriteXyPoint(pOut1, foot + u.GetRotateCW90() * across);
  WriteXyPoint(pOut2, foot + u.GetRotateCCW90() * across);
  return across == 0.0 ? 1 : 2;
}

BOOL GetXyCrossTangentsOfCircles(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint* pT1a,
                                 CDPoint* pT1b, CDPoint* pT2a, CDPoint* pT2b)
{
  if (r1 + r2 == 0.0)
    return FALSE;
  // The internal centre of similitude divides c1–c2 in the ratio r1 : r2.
  const CDPoint axis = c2 - c1;
  const CDPoint similitude = c1 + axis.GetUnitVector() * (axis.GetLength() * r1 / (r1 + r2));
  const int count1 = GetXyTangentPointsToCircle(similitude, c1, r1, pT1a, pT1b);
  const int count2 = GetXyTangentPointsToCircle(similitude, c2, r2, pT2a, pT2b);
  return count1 == 2 && count2 == 2 ? TRUE : FALSE;
}
