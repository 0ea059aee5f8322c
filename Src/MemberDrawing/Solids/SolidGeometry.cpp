// Colour fractions, member frames and box outlines of the member solids.
#include "Solids/SolidGeometry.h"

#include "Arrays/VectorArray.h"
#include "Text/Rounding.h"
#include "VxPrism.h"
#include "VxRenderData.h"

#include <cmath>

namespace KsarDraw
{

CVector ColourFractions(COLORREF colour)
{
  const auto channel = [colour](int shift) { return RoundHalfUp(((colour >> shift) & 0xFF) / 255.0, 3); };
  return CVector(channel(0), channel(8), channel(16));
}

BOOL GetMemberFrame(const CVector& vDir, CVector& dir, CVector& side, CVector& up)
{
  const double dLen = vDir.GetLength();
  if (!std::isfinite(dLen) || dLen == 0.0)
    return FALSE;
  dir = vDir / dLen;
  side = CVector(0, 0, 1).Cross(dir);
  side = side.GetLength() < 1e-9 ? CVector(1, 0, 0) : side.Normalized();
  up = dir.Cross(side);
  return TRUE;
}

void GetBoxOutlines(const CVector& corner, const CVector& a, const CVector& b, const CVector& c,
                    CVectorArray& outline1, CVectorArray& outline2)
{
  const CVector pts[4] = {corner, corner + a, corner + a + b, corner + b};
  for (const CVector& p : pts)
  {
    outline1.Add(p);
    outline2.Add(p + c);
  }
}

CDPoint GetOrientationTowards(const CVector& vStt, const CVector& vEnd, const CVector& vWanted)
{
  CVector u, v;
  if (!GetAxisFrame(vStt, vEnd, CDPoint(0, 1), u, v) || !IsFiniteVector(vWanted))
    return CDPoint(0, 1);
  const double du = vWanted.Dot(u), dv = vWanted.Dot(v);
  if (std::hypot(du, dv) < 1e-9)
    return CDPoint(0, 1);
  // The frame turns by atan2(orientation) − 90°; u then moves towards v.
  const double t = std::atan2(dv, du);
  return CDPoint(-std::sin(t), std::cos(t));
}

} // namespace KsarDraw
