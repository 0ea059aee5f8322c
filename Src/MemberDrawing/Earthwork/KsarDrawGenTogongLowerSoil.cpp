// CKsarDrawGen: the excavation bottom of an earthwork section between each pair of facing walls,
// with a side drain at each end when the site asks for drains.
#include "Sections/KsarDrawGen.h"

#include "Earthwork/EarthworkGeometry.h"
#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"

#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"
#include "TwinVector.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr LONG kBottomEnv = 58;
// The short line from the bottom's end to its drain, and the drain's width (mm).
constexpr double kDrainApproach = 150.0;
constexpr double kDrainWidth = 500.0;
// Points of the bottom row closer than this (3-D) to an earlier one are repeats.
constexpr double kRepeatTol = 0.00001;

// The plan points of the line's point row, each point repeated later in the row left out.
CDPointArray BottomRow(const CTwinVectorArray& line)
{
  CVectorArray row;
  line.GetToVectorArray(row);
  CDPointArray out;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
  {
    bool bRepeat = false;
    for (INT_PTR j = 0; j < i && !bRepeat; ++j)
      bRepeat = std::sqrt((row[i].x - row[j].x) * (row[i].x - row[j].x) + (row[i].y - row[j].y) * (row[i].y - row[j].y) +
                          (row[i].z - row[j].z) * (row[i].z - row[j].z)) < kRepeatTol;
    if (!bRepeat)
      out.Add(CDPoint(row[i].x, row[i].y));
  }
  return out;
}

} // namespace

void CKsarDrawGen::DrawTogongSection_LowerSoil(CSkedra* pDom, LONG nSite, const CString& strKey)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  if (!refs.pSection)
    return;
  const CTwinVectorArray* pDesigned = refs.pSection->GetTvArrGroundInfo(kDesignedSurface);
  if (!pDesigned || pDesigned->GetSize() == 0)
    return;
  for (const CEarthworkWallPair& pair : EarthworkWallPairs(*refs.pSection))
  {
    CTwinVectorArray bottom(*pDesigned);
    TrimBetween(bottom, pair);
    if (bottom.GetSize() == 0)
      continue;
    CDPointArray points = BottomRow(bottom);
    DrawTogongSection_LowerSoil(pDom, refs.pSite, points);
  }
}

void CKsarDrawGen::DrawTogongSection_LowerSoil(CSkedra* pDom, CKsarObj* pSite, CDPointArray& points)
{
  if (!pSite || !pDom || points.GetSize() == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kBottomEnv);
  const bool bDrain = pSite->m_bCheckDrain != 0;
  const CDPoint p0 = points[0];
  const CDPoint q = points[points.GetSize() - 1];
  const CDPoint L(p0.x + kDrainApproach + kDrainWidth, p0.y);
  const CDPoint R(q.x - kDrainApproach - kDrainWidth, q.y);
  if (bDrain)
  {
    child.LineTo(p0.x, p0.y, p0.x + kDrainApproach, p0.y);
    DrawDanDrain(&child, CDPoint(p0.x + kDrainApproach, p0.y), TRUE);
    child.LineTo(q.x - kDrainApproach, q.y, q.x, q.y);
    DrawDanDrain(&child, R, FALSE);
  }
  const CDPoint up(0.0, 1.0);
  for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
  {
    CDPoint P1 = points[i];
    CDPoint P2 = points[i + 1];
    bool bEnd = false;
    if (bDrain)
    {
      if (P2.x < L.x)
        continue;
      CDPoint M;
      if (GetXyMatchSegAndLine(P1, P2, L, up, &M))
      {
        P1 = M;
        child.LineTo(L.x, L.y, M.x, M.y);
      }
      CDPoint N;
      if (P2.x > R.x && GetXyMatchSegAndLine(P1, P2, R, up, &N))
      {
        P2 = N;
        bEnd = true;
      }
    }
    child.LineTo(P1.x, P1.y, P2.x, P2.y);
    if (bEnd)
      break;
  }
  Merge(pDom, child);
}
