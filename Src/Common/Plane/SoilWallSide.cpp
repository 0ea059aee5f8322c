// The ordering of two wall faces' end points.
#include "Plane/SoilWallSide.h"

#include "Plane/LineMatch.h"
#include "Text/Rounding.h"

#include <cmath>
#include <utility>

namespace
{
bool Same(const CDPoint& p, const CDPoint& q)
{
  return std::fabs(p.x - q.x) <= 0.00001 && std::fabs(p.y - q.y) <= 0.00001;
}

// Corner case: S1 and S2 the shared points, A and B the other ends.
bool OrderCorner(const CDPoint p[4], CDPointArray& out)
{
  static constexpr int kPairs[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};
  for (const auto& pair : kPairs)
  {
    if (!Same(p[pair[0]], p[pair[1]]))
      continue;
    const CDPoint& S1 = p[pair[0]];
    const CDPoint& S2 = p[pair[1]];
    const CDPoint& A = p[1 - pair[0]];
    const CDPoint& B = p[5 - pair[1]];
    const CDPoint a = A - S1;
    const CDPoint b = B - S2;
    const bool bMiddle = (a.x > 0 && b.y < 0) || (a.x < 0 && b.y >= 0) || (a.x == 0 && a.y < 0 && b.x < 0) ||
                         (a.x == 0 && a.y >= 0 && b.x >= 0);
    const CDPoint* order[4] = {&S1, &A, &B, &S2};
    if (bMiddle)
    {
      order[0] = &A;
      order[1] = &S1;
      order[2] = &S2;
      order[3] = &B;
    }
    for (const CDPoint* q : order)
      out.Add(*q);
    return true;
  }
  return false;
}

double Rounded(double v, BOOL bRounded)
{
  return bRounded ? RoundHalfUp(v, 2) : v;
}
} // namespace

void GetSoilWallSideArray(const CDPointArray& points, CDPointArray& out, BOOL bRounded)
{
  out.RemoveAll();
  if (points.GetSize() < 4)
    return; // two faces need four points
  CDPoint p[4] = {points[0], points[1], points[2], points[3]};
  if (OrderCorner(p, out))
    return;

  CDPoint x;
  if (GetXyMatchSegAndSeg(p[0], p[2], p[1], p[3], &x, 0.001))
    std::swap(p[0], p[1]);

  const CDPoint u1 = (p[1] - p[0]).GetUnitVector();
  const CDPoint u2 = (p[3] - p[2]).GetUnitVector();
  const CDPoint M1 = p[0] + u1 * ((p[0] - p[1]).GetLength() * 0.5);
  const CDPoint M2 = p[2] + u2 * ((p[2] - p[3]).GetLength() * 0.5);
  const CDPoint d = (M2 - M1).GetUnitVector();
  const double dx = Rounded(d.x, bRounded);
  const double dy = Rounded(d.y, bRounded);
  const double u1y = Rounded(u1.y, bRounded);
  const double u2y = Rounded(u2.y, bRounded);

  // Upper end: the end the face's y direction points to.
  const CDPoint& upper1 = u1y > 0 ? p[1] : p[0];
  const CDPoint& lower1 = u1y > 0 ? p[0] : p[1];
  const CDPoint& upper2 = u2y > 0 ? p[3] : p[2];
  const CDPoint& lower2 = u2y > 0 ? p[2] : p[3];
  bool bUpperFirst1 = true;
  bool bUpperFirst2 = true;
  if (bRounded)
  {
    bUpperFirst1 = !(dx < 0 && dy < 0);
    bUpperFirst2 = (dx >= 0 && dy >= 0) || (dx < 0 && dy < 0);
  }
  else
  {
    bUpperFirst1 = dx >= 0;
    bUpperFirst2 = dx < 0;
  }

  if (u1y != 0)
  {
    out.Add(bUpperFirst1 ? upper1 : lower1);
    out.Add(bUpperFirst1 ? lower1 : upper1);
  }
  else
  {
    // Flat first face: larger x first (P0 on equal x); the catalogue's table takes the smaller x
    // first (P1 on equal x) when the second face lies above.
    const bool bSmaller = !bRounded && dy >= 0;
    const bool bP0First = bSmaller ? p[0].x < p[1].x : p[0].x >= p[1].x;
    out.Add(bP0First ? p[0] : p[1]);
    out.Add(bP0First ? p[1] : p[0]);
  }

  if (u2y != 0)
  {
    out.Add(bUpperFirst2 ? upper2 : lower2);
    out.Add(bUpperFirst2 ? lower2 : upper2);
  }
  else
  {
    // Flat second face: smaller x first (P3 on equal x); the catalogue's table keeps P2 first when
    // the second face lies above.
    const bool bP2First = (!bRounded && dy >= 0) ? true : p[2].x < p[3].x;
    out.Add(bP2First ? p[2] : p[3]);
    out.Add(bP2First ? p[3] : p[2]);
  }
}
