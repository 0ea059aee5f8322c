// The drilling-vibration zones along a C.I.P segment: the segment cut where its upper line crosses
// the zone outlines, one boring panel per piece with the zone it lies in.
#include "Site/KsarOutBMObj.h"

#include "Records/Wall/WallKinds.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "VxEntityObj.h"
#include "VxEttLines.h"
#include "VxLtEntityItem.h"

#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const char* const kDrillingZones = "천공진동구간";
constexpr double kCrossTolerance = 1e-10;
constexpr double kEmptyPanel = 0.001;  // m, two crossings at one place make no panel
constexpr double kCutTolerance = 1e-4; // m, the vertical line meets a row piece

// The crossing in plan of segment A-B with piece P-Q, interpolated along A-B (z included).
bool CrossInPlan(const CVector& A, const CVector& B, const CVector& P, const CVector& Q, CVector& out)
{
  const double rx = B.x - A.x, ry = B.y - A.y;
  const double sx = Q.x - P.x, sy = Q.y - P.y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) <= kCrossTolerance)
    return false;
  const double t = ((P.x - A.x) * sy - (P.y - A.y) * sx) / den;
  const double u = ((P.x - A.x) * ry - (P.y - A.y) * rx) / den;
  if (t < -kCrossTolerance || t > 1.0 + kCrossTolerance || u < -kCrossTolerance || u > 1.0 + kCrossTolerance)
    return false;
  out = A + (B - A) * t;
  return true;
}

// The point of the row's first piece that the vertical line through pt meets.
bool CutRow(const CVectorArray& row, const CVector& pt, CVector& out)
{
  for (INT_PTR i = 1; i < row.GetSize(); ++i)
  {
    const CVector& p = row[i - 1];
    const CVector& q = row[i];
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0)
      continue;
    const double t = ((pt.x - p.x) * dx + (pt.y - p.y) * dy) / len2;
    const double len = std::sqrt(len2);
    if (t * len < -kCutTolerance || (t - 1.0) * len > kCutTolerance)
      continue;
    const double off = std::fabs((pt.x - p.x) * dy - (pt.y - p.y) * dx) / len;
    if (off > kCutTolerance)
      continue;
    out = p + (q - p) * std::clamp(t, 0.0, 1.0);
    return true;
  }
  return false;
}

// The zone's outline in plan: a wire's points or a face's outline.
CVectorArray ZoneOutline(const CPtrArray& items, INT_PTR i)
{
  CVectorArray outline;
  const CVxEntityObj* pEtt = static_cast<const CVxLtEntityItem*>(items[i])->GetEntity();
  if (const auto* pWire = dynamic_cast<const CVxEttWire*>(pEtt))
    outline = pWire->GetVectorArray();
  else if (pEtt)
    pEtt->GetOutlinePoints(outline);
  return outline;
}

// TRUE when the vertical line through pt meets the area inside the outline (even-odd rule in plan).
bool InsideInPlan(const CVectorArray& outline, const CVector& pt)
{
  bool bInside = false;
  const INT_PTR n = outline.GetSize();
  for (INT_PTR i = 0, j = n - 1; i < n; j = i++)
  {
    const CVector& a = outline[i];
    const CVector& b = outline[j];
    if ((a.y > pt.y) != (b.y > pt.y) && pt.x < (b.x - a.x) * (pt.y - a.y) / (b.y - a.y) + a.x)
      bInside = !bInside;
  }
  return bInside;
}

} // namespace

void CKsarOutBMObj::GetMatchPosPunchingOsillation(const CKsarRetainingWallBit* pBit,
                                                  CVectorArray& points) const
{
  points.RemoveAll();
  CPtrArray zones;
  if (!pBit || !m_pTempObj || !m_pTempObj->GetUsableZoneItems(kDrillingZones, zones))
    return;
  const CVector A = pBit->GetPosition(1, 1);
  const CVector B = pBit->GetPosition(1, 0);
  std::vector<CVector> crossings;
  for (INT_PTR i = 0; i < zones.GetSize(); ++i)
  {
    const CVectorArray outline = ZoneOutline(zones, i);
    const INT_PTR n = outline.GetSize();
    for (INT_PTR j = 0; n > 1 && j < n; ++j)
    {
      CVector X;
      if (CrossInPlan(A, B, outline[j], outline[(j + 1) % n], X))
        crossings.push_back(X);
    }
  }
  // Interleaved zones give their crossings out of order: the panels need them along the segment.
  std::stable_sort(crossings.begin(), crossings.end(),
                   [&A](const CVector& a, const CVector& b)
                   { return (a - A).GetLength() < (b - A).GetLength(); });
  points.Add(A);
  for (const CVector& X : crossings)
    points.Add(X);
  points.Add(B);
}

BOOL CKsarOutBMObj::GetMatchPosUpperLower(const CKsarRetainingWallBit* pBit, const CVector& point,
                                          CVectorArray& cut)
{
  cut.RemoveAll();
  if (!pBit)
    return FALSE;
  CVectorArray upper;
  CVectorArray lower;
  pBit->GetVecArrUpper(upper);
  pBit->GetVecArrLower(lower);
  CVector X;
  if (CutRow(upper, point, X))
    cut.Add(X);
  if (CutRow(lower, point, X))
    cut.Add(X);
  return cut.GetSize() >= 2;
}

LONG CKsarOutBMObj::GetIndexPunchingOsillation(const CVector& point) const
{
  CPtrArray zones;
  if (!m_pTempObj || !m_pTempObj->GetUsableZoneItems(kDrillingZones, zones))
    return 0;
  for (INT_PTR i = 0; i < zones.GetSize(); ++i)
    if (InsideInPlan(ZoneOutline(zones, i), point))
      return static_cast<LONG>(i + 1);
  return 0;
}

void CKsarOutBMObj::AddCIPbyPunchingOsillation(const CString& strWall, const CString& strBit,
                                               const CVectorArray& points)
{
  CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  CKsarRetainingWallBit* pBit = pWall ? pWall->GetBit(strBit) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataBit(strBit) : nullptr;
  if (points.GetSize() < 2 || !pBit || !pDB || pDB->m_nWallKind != kWallKindCIP)
    return;
  for (INT_PTR i = 1; i < points.GetSize(); ++i)
  {
    const CVector& a = points[i - 1];
    const CVector& b = points[i];
    CVectorArray cutA;
    CVectorArray cutB;
    CVectorArray cutM;
    if (!GetMatchPosUpperLower(pBit, a, cutA) || !GetMatchPosUpperLower(pBit, b, cutB) ||
        !GetMatchPosUpperLower(pBit, (a + b) * 0.5, cutM))
      continue;
    const double w = RoundHalfUp((b - a).GetLength(), 3);
    if (w <= kEmptyPanel)
      continue;
    const double hA = (cutA[cutA.GetSize() - 1] - cutA[0]).GetLength();
    const double hB = (cutB[cutB.GetSize() - 1] - cutB[0]).GetLength();
    AddCIP(pWall, pBit, w, RoundHalfUp((hA + hB) * 0.5, 3), cutM);
  }
}
