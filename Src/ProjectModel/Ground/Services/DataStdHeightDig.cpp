// Excavation length by ground class: how much of a section line runs through soil, weathered, soft
// and hard rock of a boring or of a geological column.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"

#include "BoringData.h"
#include "Plane/LineMatch.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kSegmentTolerance = 0.001;
constexpr int kRockClasses = 4;
// The layer boundaries are cut over the line's own x range, widened so that a vertical line still
// meets a boundary of some length.
constexpr double kBoundaryMargin = 1.0;

double Distance(const CDPoint& a, const CDPoint& b)
{
  return RoundHalfUp(std::hypot(b.x - a.x, b.y - a.y), 3);
}

void HeightDig(const CBoringDataEx& boring, const CDPoint& ptStt, const CDPoint& ptEnd, BOOL bClampTop,
               CDoubleArray& result)
{
  result.RemoveAll();
  double dSum[kRockClasses] = {0.0, 0.0, 0.0, 0.0};
  const double dTop = boring.m_dELTop;
  CDPoint ptCur = ptStt;
  if (bClampTop && ptStt.y > dTop)
    ptCur = CDPoint(ptStt.x, dTop);
  const double dMinX = std::min(ptStt.x, ptEnd.x) - kBoundaryMargin;
  const double dMaxX = std::max(ptStt.x, ptEnd.x) + kBoundaryMargin;
  LONG nLastClass = -1;
  double dLastEL = 0.0;
  bool bStopped = false;
  for (INT_PTR i = 0; i < boring.GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = boring.GetBoringByIndex(i);
    if (!pLayer)
      continue;
    const LONG k = CKsarDataStd::GetBoringType(pLayer->m_nSoilCode);
    const double dEL = std::max(dTop - pLayer->m_dDepth, ptEnd.y);
    CDPoint ptCross;
    if (GetXyMatchSegAndSeg(ptStt, ptEnd, CDPoint(dMinX, dEL), CDPoint(dMaxX, dEL), &ptCross,
                            kSegmentTolerance))
    {
      dSum[k] += Distance(ptCur, ptCross);
      ptCur = ptCross;
    }
    nLastClass = k;
    dLastEL = dEL;
    if (!(dEL > ptEnd.y))
    {
      bStopped = true;
      break;
    }
  }
  // The rest of the line below the last layer counts with the last layer's class.
  if (!bStopped && nLastClass >= 0 && dLastEL > ptEnd.y)
    dSum[nLastClass] += dLastEL >= ptStt.y ? Distance(ptStt, ptEnd) : Distance(ptCur, ptEnd);
  for (double d : dSum)
    result.Add(d);
}

} // namespace

void CKsarDataStd::GetHeightDig(const CBoringDataEx* pBoring, const CDPoint& ptStt, const CDPoint& ptEnd,
                                CDoubleArray* pResult) const
{
  if (pBoring && pResult)
    HeightDig(*pBoring, ptStt, ptEnd, FALSE, *pResult);
}

void CKsarDataStd::GetHeightSecDig(const CKsarGeologicColSec* pColSec, const CDPoint& ptStt,
                                   const CDPoint& ptEnd, CDoubleArray* pResult) const
{
  if (pColSec && pResult)
    HeightDig(*pColSec->GetBoringDataEx(), ptStt, ptEnd, TRUE, *pResult);
}
