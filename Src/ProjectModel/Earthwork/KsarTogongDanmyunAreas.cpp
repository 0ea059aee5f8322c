// The earthwork section's area geometry: the excavation, ground-water and stratum outlines cut out
// of the seven ground-information lines, the bottom-line lengths per soil class and the designed
// surface.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Site/KsarObj.h"

#include "RebarPlacing.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// Builds closed outlines by pairing an upper and a lower line of m_tvArrGroundInfo, where index 4
// is the ground, 5 the designed surface, 6 the ground water and 0 to 3 the strata.
// GetColserBoringInfo picks the lower partner by height, GetCloseTvArray joins the pair at its
// ends, and CleanOutline tidies the finished outline. Stratum lines are first trimmed as copies
// against the excavation. CalcEarthWorkLowerSoilData then cuts the designed line with those
// outlines, so the ground lines must be filled before it runs.
constexpr double kTolCompare = 0.00001;
constexpr double kSortTol = 0.001;
constexpr double kOverlapTol = 0.1;
constexpr double kSamePoint = 1e-10;

// The common tail of every outline: no zero-length segments, connected runs, no overlapped short ones.
void CleanOutline(CTwinVectorArray& out)
{
  CRebarPlacing::RemoveMinLengthLine(out);
  CRebarPlacing::Sort(out, kSortTol);
  CKsarTogongDanmyun::RemoveOverlapShortTwinVector(out);
}

void RemoveNearPoints(CDPointArray& pts)
{
  pts.RemoveSamePoint(kSamePoint);
}

// Sums the true length, slope included, of each segment whose ends differ in x, and turns mm into
// m. A 3000 flat, a 2000 vertical step and a 4000 flat give 7.0.
double LengthWithoutVerticals(const CTwinVectorArray& list)
{
  double d = 0.0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (std::fabs(list[i].m_v1.x - list[i].m_v2.x) > kTolCompare)
      d += list[i].GetLength(FALSE);
  return d * kMPerMm;
}
} // namespace

LONG CKsarTogongDanmyun::GetColserBoringInfo(LONG k, int bStrataOnly)
{
  const CTwinVectorArray* pLine = GetTvArrGroundInfo(k);
  if (!pLine || pLine->GetSize() == 0)
    return -1;
  const double yK = CRebarPlacing::GetXyCenter(*pLine).y;
  const LONG nLast = bStrataOnly ? 3 : 5;
  LONG nBest = -1;
  double dBest = 0.0;
  for (LONG i = 0; i <= nLast; ++i)
  {
    const CTwinVectorArray* p = GetTvArrGroundInfo(i);
    if (i == k || !p || p->GetSize() == 0)
      continue;
    const double y = CRebarPlacing::GetXyCenter(*p).y;
    if (!(yK - y > kTolCompare))
      continue;
    const double dist = yK - y;
    // A later line must be closer by more than the tolerance, so on a tie the lower index stays.
    if (nBest < 0 || dBest - dist > kTolCompare)
    {
      nBest = i;
      dBest = dist;
    }
  }
  return nBest;
}

// The output is emptied before the inputs are read, so it must not be the same array as either of
// them. The segments come out as upper line, left join, right join, lower line, which is not a
// walk round the outline; callers that need connected runs sort it afterwards.
void CKsarTogongDanmyun::GetCloseTvArray(CTwinVectorArray& out, const CTwinVectorArray& upper,
                                         const CTwinVectorArray& lower)
{
  out.RemoveAll();
  if (upper.GetSize() == 0 || lower.GetSize() == 0)
    return;
  out.AddFromTvArray(upper);
  out.Add(CTwinVector(CVector(CRebarPlacing::GetXyLeft(upper)), CVector(CRebarPlacing::GetXyLeft(lower))));
  out.Add(CTwinVector(CVector(CRebarPlacing::GetXyRight(upper)), CVector(CRebarPlacing::GetXyRight(lower))));
  out.AddFromTvArray(lower);
}

void CKsarTogongDanmyun::RemoveOverlapShortTwinVector(CTwinVectorArray& list)
{
  INT_PTR i = 0;
  while (i < list.GetSize())
  {
    bool bRemoved = false;
    for (INT_PTR j = 0; j < list.GetSize(); ++j)
    {
      if (j == i)
        continue;
      const double dI = list[i].GetLength(FALSE);
      const double dJ = list[j].GetLength(FALSE);
      if (CRebarPlacing::IsOverlap(list[i], list[j], kOverlapTol) && !(dJ - dI > kOverlapTol))
      {
        list.RemoveAt(i);
        bRemoved = true;
        break;
      }
    }
    // After a removal the next segment has moved into slot i, so the index advances only when
    // nothing was taken out. Of two equal overlapping segments the earlier goes and the later
    // stays, its partner being gone by then.
    if (!bRemoved)
      ++i;
  }
}

int CKsarTogongDanmyun::GetTvArrAreaTopoGraphicDesigned(CTwinVectorArray& out)
{
  out.RemoveAll();
  const CTwinVectorArray& ground = m_tvArrGroundInfo[4];
  const CTwinVectorArray& designed = m_tvArrGroundInfo[5];
  if (ground.GetSize() == 0 || designed.GetSize() == 0)
    return 0;
  GetCloseTvArray(out, ground, designed);
  if (out.GetSize() == 0)
    return 0;
  CleanOutline(out);
  return 1;
}

int CKsarTogongDanmyun::GetTvArrAreaGroundWater(CTwinVectorArray& out)
{
  out.RemoveAll();
  if (m_tvArrGroundInfo[6].GetSize() == 0 || m_tvArrGroundInfo[5].GetSize() == 0)
    return 0;
  GetCloseTvArray(out, m_tvArrGroundInfo[6], m_tvArrGroundInfo[5]);
  CleanOutline(out);
  return out.GetSize() > 0 ? 1 : 0;
}

// Edits the line in place: it keeps the part inside the excavation and adds the pieces of ground
// and designed surface that bound it where it crosses them. A return of 0 before the cut leaves
// the line as it was; after the cut it means that nothing of it was inside.
int CKsarTogongDanmyun::TrimGroudInfoBySurface(CTwinVectorArray* pLine)
{
  if (!pLine || pLine->GetSize() == 0)
    return 0;
  const CTwinVectorArray& ground = m_tvArrGroundInfo[4];
  const CTwinVectorArray& designed = m_tvArrGroundInfo[5];
  if (ground.GetSize() == 0 || designed.GetSize() == 0)
    return 0;
  CTwinVectorArray excavation;
  if (!GetTvArrAreaTopoGraphicDesigned(excavation))
    return 0;
  const double dStretch = ground.GetLength(FALSE);
  auto addition = [&](const CTwinVectorArray& crossed, const CTwinVectorArray& closer) {
    CTwinVectorArray piece;
    CDPointArray pts;
    CRebarPlacing::GetXyMatchTvArrAndTvArr(*pLine, crossed, pts);
    RemoveNearPoints(pts);
    if (pts.GetSize() == 0)
      return piece;
    // The stretch works on a copy, lengthened by the whole ground length, so that the outline
    // reaches out past the line's own ends while *pLine stays unstretched.
    CTwinVectorArray stretched(*pLine);
    CRebarPlacing::StretchTvArr(stretched, dStretch, dStretch);
    CTwinVectorArray outline;
    GetCloseTvArray(outline, stretched, closer);
    if (outline.GetSize() == 0)
      return piece;
    piece = crossed;
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(piece, outline, TRUE);
    return piece;
  };
  // The ground above the line and the designed surface below it close the line's own area.
  const CTwinVectorArray upper = addition(ground, designed);
  // Both pieces must be taken before the cut below, because the lambda reads *pLine by reference
  // and needs its untrimmed crossings.
  const CTwinVectorArray lower = addition(designed, ground);
  CRebarPlacing::GetTvArrayByCrossTvArrayArea(*pLine, excavation, TRUE);
  if (pLine->GetSize() == 0)
    return 0;
  if (upper.GetSize() > 0)
    pLine->AddFromTvArray(upper);
  if (lower.GetSize() > 0)
    pLine->AddFromTvArray(lower);
  return 1;
}

int CKsarTogongDanmyun::GetTvArrAreaGroundInfo(CTwinVectorArray& out, LONG k)
{
  out.RemoveAll();
  const CTwinVectorArray* pLine = GetTvArrGroundInfo(k);
  if (!pLine || pLine->GetSize() == 0)
    return 0;
  const LONG nLower = GetColserBoringInfo(k, 0);
  const CTwinVectorArray* pLower = GetTvArrGroundInfo(nLower);
  if (!pLower || pLower->GetSize() == 0)
    return 0;
  // Trimming changes its argument, so copies are used to keep the stored ground lines whole for
  // the other strata.
  CTwinVectorArray upperCopy(*pLine);
  CTwinVectorArray lowerCopy(*pLower);
  TrimGroudInfoBySurface(&upperCopy);
  TrimGroudInfoBySurface(&lowerCopy);
  GetCloseTvArray(out, upperCopy, lowerCopy);
  if (out.GetSize() == 0)
    return 0;
  CleanOutline(out);
  return out.GetSize() > 0 ? 1 : 0;
}

void CKsarTogongDanmyun::CalcEarthWorkLowerSoilData()
{
  m_dArrLowerSoilData.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return;
  // One zero per soil name goes in before the designed line is checked, so the result matches the
  // name list in size even when there is no designed line.
  const INT_PTR nNames = pSite->m_arrTogongSoilName.GetSize();
  for (INT_PTR i = 0; i < nNames; ++i)
    m_dArrLowerSoilData.Add(0.0);
  const CTwinVectorArray& designed = m_tvArrGroundInfo[5];
  if (designed.GetSize() == 0)
    return;
  // Starts as the whole designed line and loses the part inside each stratum area. If 20 m of bed
  // has 12 m and 5 m in two separate areas, 3 m remain for slot 0.
  CTwinVectorArray rest(designed);
  for (LONG k = 0; k <= 3; ++k)
  {
    CTwinVectorArray area;
    if (!GetTvArrAreaGroundInfo(area, k))
      continue;
    CTwinVectorArray inside(designed);
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(inside, area, TRUE);
    LONG nClass = GetColserBoringInfo(k, 1);
    if (nClass < 0 || nClass > 3)
      nClass = 0;
    if (nClass < nNames)
      m_dArrLowerSoilData[nClass] = LengthWithoutVerticals(inside);
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(rest, area, FALSE);
  }
  if (nNames > 0)
    m_dArrLowerSoilData[0] = LengthWithoutVerticals(rest);
}

void CKsarTogongDanmyun::GetDesignedSurface()
{
  m_dArrDesignedSurface.RemoveAll();
  const CTwinVectorArray& designed = m_tvArrGroundInfo[5];
  if (designed.GetSize() == 0)
    return;
  CVectorArray pts;
  designed.GetToVectorArray(pts);
  CDPointArray plane;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    plane.Add(CDPoint(pts[i].x, pts[i].y));
  plane.RemoveSamePoint(kTolCompare);
  m_dArrDesignedSurface = plane;
}

// Flattens 3D points in metres to a section in mm: x is the plan distance from m_vBasePoint, y the
// height. With the base at (0, 0), the point (3, 4, -2) becomes (5000, -2000).
void CKsarTogongDanmyun::GetDesignedSurface(const CVectorArray& pts)
{
  m_dArrDesignedSurface.RemoveAll();
  CDPointArray plane;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    const CVector& p = pts[i];
    plane.Add(CDPoint(std::hypot(p.x - m_vBasePoint.x, p.y - m_vBasePoint.y) * kMmPerM, p.z * kMmPerM));
  }
  const INT_PTR n = plane.GetSize();
  if (n == 0)
    return;
  // First point, every corner where the direction from the last kept point turns, last point.
  m_dArrDesignedSurface.Add(plane[0]);
  CDPoint anchor = plane[0];
  CDPoint dir = n > 1 ? (plane[1] - anchor).GetUnitVector() : CDPoint();
  for (INT_PTR i = 2; i < n; ++i)
  {
    const CDPoint d = (plane[i] - anchor).GetUnitVector();
    // For (0,0), (1000,0), (2000,0), (2000,-500) the direction first changes at the fourth point,
    // so (2000,0) is kept as the corner and becomes the new anchor; (1000,0) is dropped.
    if (std::fabs(d.x - dir.x) > kTolCompare || std::fabs(d.y - dir.y) > kTolCompare)
    {
      // The point before the turn is the corner.
      m_dArrDesignedSurface.Add(plane[i - 1]);
      anchor = plane[i - 1];
      dir = (plane[i] - anchor).GetUnitVector();
    }
  }
  if (n > 1)
    m_dArrDesignedSurface.Add(plane[n - 1]);
  m_dArrDesignedSurface.RemoveSamePoint(kSamePoint);
}
