// CDPoint: the 2-D point or direction of doubles in which plan geometry and drawings are exchanged.
// Zero tests are exact comparisons with 0.0; no tolerance is applied here.
#pragma once

#include "String.h"
#include "Types.h"

#include <cmath>

class CArchive;

// A rectangle hands out references to its two corner points (CDRect::TopLeft), so a CDPoint may be
// accessed where the rectangle's doubles are stored: the attribute tells the compiler that accesses
// through a CDPoint may alias other doubles.
class __attribute__((__may_alias__)) CDPoint
{
public:
  CDPoint() : x(0.0), y(0.0) {}
  CDPoint(double dx, double dy) : x(dx), y(dy) {}

  CDPoint operator+(const CDPoint& p) const { return CDPoint(x + p.x, y + p.y); }
  CDPoint operator-(const CDPoint& p) const { return CDPoint(x - p.x, y - p.y); }
  CDPoint operator-() const { return CDPoint(-x, -y); }
  CDPoint operator*(double k) const { return CDPoint(k * x, k * y); }
  // A divisor of exactly 0 gives (0, 0).
  CDPoint operator/(double k) const { return k == 0.0 ? CDPoint() : CDPoint(x / k, y / k); }

  // sqrt(x² + y²).
  double GetLength() const { return std::sqrt(x * x + y * y); }
  // This point divided by its length; a zero point is returned unchanged.
  CDPoint GetUnitVector() const;
  // Direction angle counter-clockwise from +x in [0, 2π]; 0 for the zero point.
  double GetAngleInRadians() const;
  // The same angle in degrees, in [0, 360].
  double GetAngleInDegrees() const;
  // (y, −x): turned 90° clockwise.
  CDPoint GetRotateCW90() const { return CDPoint(y, -x); }
  // (−y, x): turned 90° counter-clockwise (the left normal).
  CDPoint GetRotateCCW90() const { return CDPoint(-y, x); }
  // (this · p, z of this × p).
  CDPoint GetDotCross(const CDPoint& p) const { return CDPoint(x * p.x + y * p.y, x * p.y - y * p.x); }

  // Degree-minute-second texts of the direction angle; defined with the angle texts (Text/).
  // bDrawing selects the drawing-font marks ("%%d", ', ") instead of the screen marks.
  CString GetStringDMS(int nMultiplier, BOOL bDrawing) const;
  // The same numbers joined by "-".
  CString GetStringDMSDash(int nMultiplier) const;

  double x;
  double y;
};

// k · p, the same as p · k.
inline CDPoint operator*(double k, const CDPoint& p)
{
  return p * k;
}

// Archive form: x, y as two doubles (16 bytes).
CArchive& operator<<(CArchive& ar, const CDPoint& p);
CArchive& operator>>(CArchive& ar, CDPoint& p);
