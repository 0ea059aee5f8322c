// Unit vector, angles between vectors, rotation about an axis and archive form of CVector.
#include "Values/Vector.h"

#include "Archive.h"

CVector CVector::Normalized() const
{
  const double length = GetLength();
  if (length == 0.0)
    return *this;
  return *this / length;
}

CDPoint CVector::AngleCosSinTo(const CVector& v) const
{
  const double d = GetLength() * v.GetLength();
  if (d == 0.0)
    return CDPoint(0.0, 0.0);
  // Dot is d cos and the cross length is d sin, so no angle is computed: (1, 0, 0) to (0, 2, 0)
  // gives 0 / 2 and 2 / 2.
  return CDPoint(Dot(v) / d, Cross(v).GetLength() / d);
}

CDPoint CVector::AngleCosSinTo(const CVector& v, const CVector& normal) const
{
  const CDPoint cosSin = AngleCosSinTo(v);
  if (normal.IsZero())
    return cosSin;
  // From +x to +y the cross product is +z, so a normal of (0, 0, -1) turns the sine 1 into -1.
  if (Cross(v).Dot(normal) < 0.0)
    return CDPoint(cosSin.x, -cosSin.y);
  return cosSin;
}

CVector CVector::GetRotateByAxis(const CVector& axisPoint, const CVector& axisDir,
                                 const CDPoint& cosSin) const
{
  // AngleCosSinTo gives (0, 0) for a zero-length vector; without this test that pair would
  // collapse the point onto the axis.
  if (cosSin.x == 0.0 && cosSin.y == 0.0)
    return *this;
  if (axisDir.IsZero())
    return *this;
  const CVector v = *this - axisPoint;
  // This is the projection onto the axis only for a unit axisDir; length 2 would make it four
  // times too long.
  const CVector along = axisDir * v.Dot(axisDir);
  const CVector across = v - along;
  return axisPoint + along + across * cosSin.x + axisDir.Cross(across) * cosSin.y;
}

CVector CVector::GetTransformByMatrix(const double* matrix) const
{
  return CVector(matrix[0] * x + matrix[1] * y + matrix[2] * z, matrix[3] * x + matrix[4] * y + matrix[5] * z,
                 matrix[6] * x + matrix[7] * y + matrix[8] * z);
}

CArchive& operator<<(CArchive& ar, const CVector& v)
{
  return ar << v.x << v.y << v.z;
}

CArchive& operator>>(CArchive& ar, CVector& v)
{
  CVector loaded; // a truncated stream leaves v as it was
  ar >> loaded.x >> loaded.y >> loaded.z;
  v = loaded;
  return ar;
}
