// The excavation-wall face: its stream, its flattening and the wall points it gives its wall.
#include "Commands/ExcavationWallPiece.h"

#include "Archive.h"
#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>

namespace
{
// Links an excavation-wall face to its retaining wall by entity key and turns the face's outline
// into wall-line points. The wall is looked up in the site held in m_pTempObj, so the site has to
// be set before SetDataRWallByCreatebyfaceExcv can succeed. That method finds the ends of the top
// and bottom edges and appends them to the site's point rows, where the wall refers to them by
// index.
constexpr LONG kExcavationWallVersion = 0;
// A face is vertical when the z part of its unit normal is at most this.
constexpr double kVerticalNormalZ = 1e-5;

CKsarRetainingWall* WallOfEntityKey(const CKsarObj& site, const CString& strKeyEtt)
{
  // An empty key is refused first, since it would otherwise match a wall whose own entity key is
  // empty.
  if (strKeyEtt.IsEmpty())
    return nullptr;
  CStringArray keys;
  site.GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = site.GetRetainingWall(keys[i]); pWall && pWall->GetKeyEtt() == strKeyEtt)
      return pWall;
  return nullptr;
}

// The two ends, along vDir, of the boundary points within dTol of the elevation.
BOOL EdgeEnds(const CVectorArray& pts, double dZ, double dTol, const CVector& vDir, CVector& vFirst,
              CVector& vLast)
{
  // Points are ranked by their projection on vDir, so their order in the boundary does not matter:
  // projections 5, 2 and 7 give the ends 2 and 7. A single point is no edge.
  BOOL bAny = FALSE;
  double dMin = 0.0, dMax = 0.0;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    const CVector p = pts.GetAt(i);
    if (std::fabs(p.z - dZ) > dTol)
      continue;
    const double s = p.Dot(vDir);
    if (!bAny || s < dMin)
      dMin = s, vFirst = p;
    if (!bAny || s > dMax)
      dMax = s, vLast = p;
    bAny = TRUE;
  }
  return bAny && dMax - dMin > dTol;
}
} // namespace

CSmartPieceExcavationWall::CSmartPieceExcavationWall() : CSmartEntityPiece(kEttKindExcavationWallFace) {}

void CSmartPieceExcavationWall::CopyFrom(const CVxEntityObj& other)
{
  CSmartEntityPiece::CopyFrom(other);
  if (const auto* p = dynamic_cast<const CSmartPieceExcavationWall*>(&other); p && p != this)
  {
    m_pTempObj = p->m_pTempObj;
    m_strKeyEttRWall = p->m_strKeyEttRWall;
    m_strKeyEttGrouting = p->m_strKeyEttGrouting;
    m_nDivideStartNo = p->m_nDivideStartNo;
    m_nDivideDirNo = p->m_nDivideDirNo;
    m_arrDivideDist = p->m_arrDivideDist;
  }
}

void CSmartPieceExcavationWall::Serialize(CArchive& ar)
{
  // The face's own fields precede the base part in the stream, and both branches must keep the
  // same order.
  if (ar.IsStoring())
  {
    ar << kExcavationWallVersion << m_strKeyEttRWall << m_strKeyEttGrouting << m_nDivideStartNo
       << m_nDivideDirNo;
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kExcavationWallVersion, "CSmartPieceExcavationWall");
    ar >> m_strKeyEttRWall >> m_strKeyEttGrouting >> m_nDivideStartNo >> m_nDivideDirNo;
  }
  m_arrDivideDist.Serialize(ar);
  CSmartEntityPiece::Serialize(ar);
}

void CSmartPieceExcavationWall::Init()
{
  SetEttKind(kEttKindExcavationWallFace);
  for (int bit = 0; bit < 32; ++bit)
    SetPieceState(bit, FALSE);
  m_nDivideStartNo = 1;
  m_nDivideDirNo = 2;
  m_arrDivideDist.RemoveAll();
}

void CSmartPieceExcavationWall::SetToFlat(double dTol)
{
  if (!IsValidPiece() || IsFlatPiece(dTol))
    return;
  CVectorArray pts;
  GetArrayBoundary(pts);
  // The normal is taken before any point moves. With normal (0, 1, 0) and a first point at y = 2,
  // a point at y = 2.03 goes to y = 2.
  const CVector n = GetNormal(0);
  const CVector origin = pts.GetAt(0);
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    const CVector p = pts.GetAt(i);
    pts.SetAt(i, p - n * (p - origin).Dot(n));
  }
  SetBoundaryArray(pts);
}

BOOL CSmartPieceExcavationWall::SetDataRWallByCreatebyfaceExcv(double dTol)
{
  auto* pSite = dynamic_cast<CKsarObj*>(m_pTempObj);
  CKsarRetainingWall* pWall = pSite ? WallOfEntityKey(*pSite, m_strKeyEttRWall) : nullptr;
  if (!pWall || !IsValidPiece())
    return FALSE;
  const CVector n = GetNormal(0);
  if (std::fabs(n.z) > kVerticalNormalZ)
    return FALSE;
  CVectorArray pts;
  GetArrayBoundary(pts);
  double dTop = pts.GetAt(0).z, dBottom = dTop;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    dTop = std::max(dTop, pts.GetAt(i).z);
    dBottom = std::min(dBottom, pts.GetAt(i).z);
  }
  // One horizontal direction serves both edges, so the first upper and first lower ends lie on the
  // same side.
  const CVector vDir = CVector(-n.y, n.x, 0.0).Normalized();
  CVector vUpper1, vUpper2, vLower1, vLower2;
  // Both edges are tested before the site is touched, so a FALSE leaves its rows unchanged.
  if (!EdgeEnds(pts, dTop, dTol, vDir, vUpper1, vUpper2) ||
      !EdgeEnds(pts, dBottom, dTol, vDir, vLower1, vLower2))
    return FALSE;
  // With 4 upper and 6 lower points this is 6: the upper row gets two zero points and the new ends
  // stand at 6 and 7 in both rows. Existing indexes keep their meaning.
  const INT_PTR nFirst = std::max(pSite->m_arrIPUpper.GetSize(), pSite->m_arrIPLower.GetSize());
  // Both rows share the index; a shorter row is padded so the new points stand at the same place.
  while (pSite->m_arrIPUpper.GetSize() < nFirst)
    pSite->m_arrIPUpper.Add(CVector());
  while (pSite->m_arrIPLower.GetSize() < nFirst)
    pSite->m_arrIPLower.Add(CVector());
  pSite->m_arrIPUpper.Add(vUpper1);
  pSite->m_arrIPUpper.Add(vUpper2);
  pSite->m_arrIPLower.Add(vLower1);
  pSite->m_arrIPLower.Add(vLower2);
  CDoubleArray ip;
  ip.Add(static_cast<double>(nFirst));
  ip.Add(static_cast<double>(nFirst + 1));
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();
  return TRUE;
}
