// CKsarDrawGen: the grouting zones of the development group on the developed elevation as rows of
// column rectangles between the zones' developed boundaries.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedGrouting.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

constexpr LONG kGroutingEnv = 23;
constexpr LONG kLayoutDirect = 0;
constexpr LONG kLayoutTangent = 1;
// Lists of this many walls or more draw the columns unhatched.
constexpr INT_PTR kHatchWallLimit = 10;
// Corner levels closer than this (mm) are level.
constexpr double kLevelTol = 1e-5;

// The pitch of tangent columns: the wall's side-pile half width, or the pile diameter of a CIP or
// SCW segment at the zone's middle level.
double TangentPitch(const CKsarRetainingWall& wall, const CKsarGrouting& zone)
{
  const double U = zone.GetElevUpperStt();
  const double m = U - (U - zone.GetElevLowerStt()) * 0.5;
  const CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(wall.GetBitKeyByElev(m));
  if (pRecord && (pRecord->m_nWallKind == kWallKindCIP || pRecord->m_nWallKind == kWallKindSCW))
    return kMmPerM * pRecord->m_dThick;
  return wall.GetWidthSidePile(1);
}

// The list with its ends carried on level by the distance.
CDPointArray Extended(const CDPointArray& row, double d)
{
  CDPointArray out;
  out.Add(CDPoint(row[0].x - d, row[0].y));
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    out.Add(row[i]);
  out.Add(CDPoint(row[row.GetSize() - 1].x + d, row[row.GetSize() - 1].y));
  return out;
}

std::optional<CDPoint> HitAt(const CDPointArray& row, double x, double y0)
{
  CDPoint hit;
  if (!CKsarDataStd::IsMeetArrayPointAtPoint(row, CDPoint(x, y0), CDPoint(0.0, 1.0), hit))
    return std::nullopt;
  return hit;
}

// One column from xl to xr between the boundaries, its top levelled to the higher corner and its
// bottom to the lower; false when an edge misses a boundary.
bool DrawColumn(CSkedra& child, const CDPointArray& upper, const CDPointArray& lower, double xl, double xr,
                double y0, bool bHatch)
{
  std::optional<CDPoint> UL = HitAt(upper, xl, y0), UR = HitAt(upper, xr, y0);
  std::optional<CDPoint> LL = HitAt(lower, xl, y0), LR = HitAt(lower, xr, y0);
  if (!UL || !UR || !LL || !LR)
    return false;
  if (std::fabs(UL->y - UR->y) > kLevelTol)
    UL->y = UR->y = std::max(UL->y, UR->y);
  if (std::fabs(LL->y - LR->y) > kLevelTol)
    LL->y = LR->y = std::min(LL->y, LR->y);
  if (bHatch)
    child.HatchRect(*UL, *UR, *LR, *LL, "KHAT03", 1000.0);
  child.LineTo(*UL, *UR, -1);
  child.LineTo(*LL, *LR, -1);
  child.LineTo(*UL, *LL, -1);
  child.LineTo(*UR, *LR, -1);
  return true;
}

} // namespace

void CKsarDrawGen::DrawGrouting(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || m_arrKeyRetWall.GetSize() == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const bool bHatch = m_arrKeyRetWall.GetSize() < kHatchWallLimit;
  for (const CKsarGrouting* pZone : ksar::site::MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    const CKsarDBGrouting* pType = pZone->GetDBData();
    if (!pType)
      continue;
    const std::optional<CDevelopedZone> zone = DevelopZone(*pSite, m_arrKeyRetWall, *pZone);
    if (!zone)
      continue;
    const double p = TangentPitch(*zone->pWall, *pZone);
    SelectEnv(m_pDBDrawStd, &child, kGroutingEnv);
    const double x0 = zone->upper[0].x;
    const double y0 = zone->upper[0].y;
    const double L = std::fabs(x0 - zone->upper[zone->upper.GetSize() - 1].x);
    const CString strName = pZone->GetDBNameRWallBit();
    const double dia = kMmPerM * pType->GetDia(strName);
    const double span = kMmPerM * pType->GetSpan(strName);
    const LONG nKind = pType->GetIdxOffsetType(strName);
    // A layout without a usable spacing or pitch draws no columns.
    const double step = nKind == kLayoutDirect ? span : nKind == kLayoutTangent ? p : 0.0;
    if (!(step > 0.0) || !std::isfinite(step) || !(span > 0.0) || !std::isfinite(span))
      continue;
    const int n = CountOf(std::ceil(RoundHalfUp(L / step, 3)));
    const CDPointArray upper = Extended(zone->upper, 2.0 * dia);
    const CDPointArray lower = Extended(zone->lower, 2.0 * dia);
    const double shift = nKind == kLayoutTangent ? p / 2.0 : 0.0;
    double b = 0.0;
    bool bLastDrawn = false;
    for (int j = 0; j < n; ++j)
    {
      const double xc = x0 + b - shift;
      bLastDrawn = DrawColumn(child, upper, lower, xc - span / 2.0, xc + span / 2.0, y0, bHatch);
      b += step;
    }
    // The tangent row closes with one more column after a drawn last one.
    if (nKind == kLayoutTangent && n > 0 && bLastDrawn)
    {
      const double xc = x0 + b - shift;
      DrawColumn(child, upper, lower, xc - span / 2.0, xc + span / 2.0, y0, bHatch);
    }
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimTextGrouting(CSkedra*, LONG)
{
  // The zones' texts are drawn with their dimensions; the zones keep their own site links.
}
