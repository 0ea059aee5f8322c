// The retaining wall's axis frames (along the wall, toward the excavation, up) and the search of
// a point in a point row.
#include "Wall/KsarRetainingWall.h"

#include "Matrix/DMatrix.h"
#include "VxEntityObj.h"

LONG CKsarRetainingWall::FindPosIdxVector(const CVector& pt, const CVectorArray& row)
{
  LONG n = -1;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    if (CVxEntityObj::EQUAL_Vec(pt, row[i], 1e-4))
      n = static_cast<LONG>(i);
  return n;
}

LONG CKsarRetainingWall::FindPosIdxCDPoint(const CDPoint& pt, const CVectorArray& row)
{
  LONG n = -1;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    if (CVxEntityObj::EQUAL_CDPoint(pt, CDPoint(row[i].x, row[i].y), 1e-5))
      n = static_cast<LONG>(i);
  return n;
}

BOOL CKsarRetainingWall::GetDistDataAxisBasePt(CVector& out, const CVector& point, const CVector& O,
                                               const CVector& u, const CVector& v, const CVector& w)
{
  CDMatrix frame(3, 3, 0.0);
  const CVector axes[3] = {u, v, w};
  for (int c = 0; c < 3; ++c)
  {
    frame(0, c) = axes[c].x;
    frame(1, c) = axes[c].y;
    frame(2, c) = axes[c].z;
  }
  const CDMatrix inverse = Inverse(frame);
  if (!inverse.IsValid())
  {
    out = CVector(); // a frame without an inverse has no coordinates
    return FALSE;
  }
  CDMatrix d(3, 1, 0.0);
  const CVector p = point - O;
  d(0, 0) = p.x;
  d(1, 0) = p.y;
  d(2, 0) = p.z;
  const CDMatrix r = inverse * d;
  out = CVector(r(0, 0), r(1, 0), r(2, 0));
  return TRUE;
}

BOOL CKsarRetainingWall::GetDistDataAxisRetWFrStt(CVector& out, const CVector& point) const
{
  return GetDistDataAxisBasePt(out, point, GetIPUpper(TRUE), GetDirStt(TRUE, TRUE), GetVDirExcave(),
                               CVector(0, 0, 1));
}

BOOL CKsarRetainingWall::GetDistDataAxisRetWFrEnd(CVector& out, const CVector& point) const
{
  return GetDistDataAxisBasePt(out, point, GetIPUpper(FALSE), GetDirEnd(TRUE, TRUE), GetVDirExcave(),
                               CVector(0, 0, 1));
}
