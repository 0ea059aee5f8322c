// The retaining wall's axis frames (along the wall, toward the excavation, up), the search of a
// point in a point row and the middle IPs of the wall line from the ground and excavation meshes.
#include "Wall/KsarRetainingWall.h"

#include "Layer/MeshLayer.h"
#include "Matrix/DMatrix.h"
#include "VxEntityObj.h"

#include <cmath>
#include <utility>
#include <vector>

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

void CKsarRetainingWall::SetMiddleIP(const CPtrList& upperMeshes, const CPtrList& lowerMeshes,
                                     CVectorArray& upper, CVectorArray& lower, double dTol)
{
  if (!GetTempObj() || (upper.GetSize() < 3 && lower.GetSize() < 3))
    return;
  std::vector<CDPoint> cand;
  for (const CVectorArray* pRow : {&upper, &lower})
    for (INT_PTR i = 1; i + 1 < pRow->GetSize(); ++i)
      cand.emplace_back((*pRow)[i].x, (*pRow)[i].y);
  for (std::size_t i = 0; i < cand.size(); ++i)
    for (std::size_t j = cand.size() - 1; j > i; --j)
      if ((cand[j] - cand[i]).GetLength() < dTol)
        cand.erase(cand.begin() + static_cast<std::ptrdiff_t>(j));

  // The line runs from the first upper point (the first lower one when the upper row is empty);
  // the candidates are ordered along it by x, or by y for a line across x.
  const CVector& vFirst = upper.GetSize() > 0 ? upper[0] : lower[0];
  const CDPoint F(vFirst.x, vFirst.y);
  const CDPoint C = cand.front();
  const bool bByY = std::fabs(F.x - C.x) <= 1e-5;
  const bool bAscending = bByY ? C.y - F.y > dTol : C.x - F.x > dTol;
  auto misordered = [&](const CDPoint& a, const CDPoint& b)
  {
    const double da = bByY ? a.y : a.x;
    const double db = bByY ? b.y : b.x;
    return bAscending ? da > db : da < db;
  };
  for (std::size_t n = cand.size(); n > 1; --n)
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (misordered(cand[i], cand[i + 1]))
        std::swap(cand[i], cand[i + 1]);

  auto elevation = [dTol](const CPtrList& meshes, const CDPoint& m, int nMode, const CVectorArray& row)
  {
    int bFound = 0;
    const double z = CMeshLayer::GetElevationAtPoint(meshes, m, bFound, nMode, dTol);
    if (bFound)
      return z;
    const LONG i = FindPosIdxCDPoint(m, row);
    return i >= 0 ? row[i].z : 0.0;
  };
  m_d.m_arrMiddleIP.RemoveAll();
  CDPoint prev = F;
  for (const CDPoint& m : cand)
  {
    m_d.m_arrMiddleIP.Add(CVector((m - prev).GetLength(), elevation(upperMeshes, m, 1, upper),
                                  elevation(lowerMeshes, m, 0, lower)));
    prev = m;
  }
}
