// The planar piece: its boundary, plane queries, meeting segment with another piece and stream.
#include "SmartEntityPiece.h"

#include "Archive.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr LONG kPieceVersion = 0;
constexpr int kStateBits = 32;

BOOL IsFinitePoint(const CVector& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

CSmartEntityPiece::CSmartEntityPiece(VxEttKind kind) : m_kind(kind) {}

CSmartEntityPiece::~CSmartEntityPiece() = default;

void CSmartEntityPiece::SetBoundaryArray(const CVectorArray& pts)
{
  Clear();
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    AddVertex(pts[i]);
  for (LONG i = 1; i + 1 < static_cast<LONG>(pts.GetSize()); ++i)
    AddTriangle(0, i, i + 1);
}

CVector CSmartEntityPiece::GetNormal(int nStart) const
{
  if (!IsValidPiece())
    return CVector();
  return GetVertexArray().GetPolygonNormal(nStart);
}

BOOL CSmartEntityPiece::IsValidPiece() const
{
  const CVectorArray& pts = GetVertexArray();
  if (pts.GetSize() < 3)
    return FALSE;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    if (!IsFinitePoint(pts[i]))
      return FALSE;
  return pts.GetPolygonNormal(0).GetLength() > 0.0;
}

BOOL CSmartEntityPiece::IsFlatPiece(double dTol) const
{
  if (!IsValidPiece())
    return FALSE;
  const CVectorArray& pts = GetVertexArray();
  const CVector n = pts.GetPolygonNormal(0);
  for (INT_PTR i = 1; i < pts.GetSize(); ++i)
    if (std::fabs(n.Dot(pts[i] - pts[0])) > dTol)
      return FALSE;
  return TRUE;
}

BOOL CSmartEntityPiece::GetIntervalOnPlaneLine(const CVector& vPlanePoint, const CVector& vPlaneNormal,
                                               const CVector& vOrigin, const CVector& vDir, double dTol,
                                               double& dMin, double& dMax) const
{
  const CVectorArray& pts = GetVertexArray();
  const INT_PTR n = pts.GetSize();
  BOOL bAny = FALSE;
  const auto take = [&](const CVector& x)
  {
    const double t = vDir.Dot(x - vOrigin);
    dMin = bAny ? std::min(dMin, t) : t;
    dMax = bAny ? std::max(dMax, t) : t;
    bAny = TRUE;
  };
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& a = pts[i];
    const CVector& b = pts[(i + 1) % n];
    const double sa = vPlaneNormal.Dot(a - vPlanePoint);
    const double sb = vPlaneNormal.Dot(b - vPlanePoint);
    if (std::fabs(sa) <= dTol)
      take(a);
    if ((sa > dTol && sb < -dTol) || (sa < -dTol && sb > dTol))
      take(a + (b - a) * (sa / (sa - sb)));
  }
  return bAny;
}

BOOL CSmartEntityPiece::GetClashPiece(const CSmartEntityPiece& other, double dTol, CVector& vFirst,
                                      CVector& vSecond) const
{
  const CVector nA = GetNormal(0);
  const CVector nB = other.GetNormal(0);
  if (nA.GetLength() == 0.0 || nB.GetLength() == 0.0)
    return FALSE;
  CVector dir = nA.Cross(nB);
  const double dSin = dir.GetLength();
  if (dSin < 1e-9)
    return FALSE;
  dir = dir / dSin;
  const CVector& pA = GetVertexArray()[0];
  const CVector& pB = other.GetVertexArray()[0];
  // A point of the common line: the one nearest the origin of both planes' offsets.
  const double hA = nA.Dot(pA);
  const double hB = nB.Dot(pB);
  const double c = nA.Dot(nB);
  const double det = 1.0 - c * c;
  const CVector vOrigin = nA * ((hA - c * hB) / det) + nB * ((hB - c * hA) / det);
  double minA = 0.0, maxA = 0.0, minB = 0.0, maxB = 0.0;
  if (!GetIntervalOnPlaneLine(pB, nB, vOrigin, dir, dTol, minA, maxA) ||
      !other.GetIntervalOnPlaneLine(pA, nA, vOrigin, dir, dTol, minB, maxB))
    return FALSE;
  const double lo = std::max(minA, minB);
  const double hi = std::min(maxA, maxB);
  if (lo > hi + dTol)
    return FALSE;
  vFirst = vOrigin + dir * lo;
  vSecond = vOrigin + dir * std::max(lo, hi);
  return TRUE;
}

BOOL CSmartEntityPiece::GetPieceState(int nBit) const
{
  return nBit >= 0 && nBit < kStateBits && (m_dwPieceState >> nBit) & 1U;
}

void CSmartEntityPiece::SetPieceState(int nBit, BOOL bOn)
{
  if (nBit < 0 || nBit >= kStateBits)
    return;
  if (bOn)
    m_dwPieceState |= 1U << nBit;
  else
    m_dwPieceState &= ~(1U << nBit);
}

void CSmartEntityPiece::CopyFrom(const CVxEntityObj& other)
{
  CVxEttFace::CopyFrom(other);
  if (const auto* pOther = dynamic_cast<const CSmartEntityPiece*>(&other); pOther && pOther != this)
  {
    m_kind = pOther->m_kind;
    m_dwPieceState = pOther->m_dwPieceState;
  }
}

void CSmartEntityPiece::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kPieceVersion << static_cast<int>(m_kind) << m_dwPieceState;
  }
  else
  {
    LONG nVersion = 0;
    int nKind = 0;
    DWORD dwState = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kPieceVersion, "CSmartEntityPiece");
    ar >> nKind >> dwState;
    m_kind = static_cast<VxEttKind>(nKind);
    m_dwPieceState = dwState;
  }
  CVxEttFace::Serialize(ar);
}
