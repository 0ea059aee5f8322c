// Dot and cross products and the counter-clockwise angle of plane vectors, exact point tests and
// the writing of optional outputs, shared by the plane-geometry routines.
#pragma once

#include "Values/DPoint.h"

// u.x · v.x + u.y · v.y.
inline double XyDot(const CDPoint& u, const CDPoint& v)
{
  return u.x * v.x + u.y * v.y;
}

// u.x · v.y − u.y · v.x: positive when v lies counter-clockwise of u.
inline double XyCross(const CDPoint& u, const CDPoint& v)
{
  return u.x * v.y - u.y * v.x;
}

// Counter-clockwise angle in [0, 2π) from the direction of u to the direction of v (0 when either is
// zero): the direction angle of (u · v, u × v).
inline double XyCcwAngle(const CDPoint& u, const CDPoint& v)
{
  return u.GetDotCross(v).GetAngleInRadians();
}

// TRUE when both coordinates are exactly equal.
inline bool IsXySamePoint(const CDPoint& p, const CDPoint& q)
{
  return p.x == q.x && p.y == q.y;
}

// TRUE when both coordinates are exactly 0.
inline bool IsXyZero(const CDPoint& p)
{
  return p.x == 0.0 && p.y == 0.0;
}

// Writes p into *pOut unless pOut is null (every output of the plane routines is optional).
inline void WriteXyPoint(CDPoint* pOut, const CDPoint& p)
{
  if (pOut != nullptr)
    *pOut = p;
}
