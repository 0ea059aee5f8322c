// CVector: the 3-D point or direction of doubles; handed wherever a CDPoint is wanted, it stands for
// its plan position (x, y). Zero tests are exact comparisons with 0.0.
#pragma once

#include "Values/DPoint.h"

#include <cmath>

class CVector : public CDPoint
{
public:
  CVector() : z(0.0) {}
  CVector(double dx, double dy, double dz) : CDPoint(dx, dy), z(dz) {}
  // (p.x, p.y, 0).
  CVector(const CDPoint& p) : CDPoint(p), z(0.0) {}
  CVector(const CVector& v) = default;
  virtual ~CVector() {}

  CVector& operator=(const CVector& v) = default;
  // Sets x and y; z keeps its value.
  CVector& operator=(const CDPoint& p)
  {
    x = p.x;
    y = p.y;
    return *this;
  }

  CVector operator+(const CVector& v) const { return CVector(x + v.x, y + v.y, z + v.z); }
  CVector operator-(const CVector& v) const { return CVector(x - v.x, y - v.y, z - v.z); }
  CVector operator-() const { return CVector(-x, -y, -z); }
  CVector operator*(double k) const { return CVector(k * x, k * y, k * z); }
  // No test for k = 0: the result is the floating-point quotient.
  CVector operator/(double k) const { return CVector(x / k, y / k, z / k); }
  CVector& operator+=(const CVector& v)
  {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  CVector& operator*=(double k)
  {
    x *= k;
    y *= k;
    z *= k;
    return *this;
  }

  // this × v.
  CVector Cross(const CVector& v) const
  {
    return CVector(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
  }
  double Dot(const CVector& v) const { return x * v.x + y * v.y + z * v.z; }
  // sqrt(x² + y² + z²).
  double GetLength() const { return std::sqrt(x * x + y * y + z * z); }
  // This vector divided by its length; a vector of length exactly 0 is returned unchanged.
  CVector Normalized() const;
  // TRUE when x, y and z are all exactly 0.
  BOOL IsZero() const { return x == 0.0 && y == 0.0 && z == 0.0; }

  // (cos, sin) of the angle between this vector and v; the sine is never negative.
  // (0, 0) when either vector has length 0.
  CDPoint AngleCosSinTo(const CVector& v) const;
  // The same pair with the sine negated when (this × v) · normal < 0; a zero normal keeps it positive.
  CDPoint AngleCosSinTo(const CVector& v, const CVector& normal) const;
  // This point rotated about the axis through axisPoint along axisDir by the angle whose cosine and
  // sine are cosSin.x and cosSin.y (right-hand rule about axisDir). axisDir is used as given (pass a
  // unit vector). Unchanged when cosSin or axisDir is exactly zero.
  CVector GetRotateByAxis(const CVector& axisPoint, const CVector& axisDir, const CDPoint& cosSin) const;
  // Product of a 3×3 matrix (nine doubles, row after row) with this vector.
  CVector GetTransformByMatrix(const double* matrix) const;

  double z;
};

// k · v, the same as v · k (declared so that a vector is not scaled as its plan point).
inline CVector operator*(double k, const CVector& v)
{
  return v * k;
}

// Archive form: x, y, z as three doubles (24 bytes).
CArchive& operator<<(CArchive& ar, const CVector& v);
CArchive& operator>>(CArchive& ar, CVector& v);
