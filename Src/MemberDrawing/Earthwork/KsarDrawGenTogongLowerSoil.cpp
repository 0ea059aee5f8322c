// CKsarDrawGen: the excavation bottom of an earthwork section between each pair of facing walls,
// with a side drain at each end when the site asks for drains.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include "Plane/LineMatch.h"
#include "RebarPlacing.h"
#include "Skedra/Skedra.h"
#include "TwinVector.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr LONG kBottomEnv = 58;
constexpr LONG kDesignedSurface = 5;
// The short line from the bottom's end to its drain, and the drain's width (mm).
constexpr double kDrainApproach = 150.0;
constexpr double kDrainWidth = 500.0;
// Points of the bottom row closer than this (3-D) to an earlier one are repeats.
constexpr double kRepeatTol = 0.00001;

// The wall line of a side record from its toe to its top (section mm), moved sideways by half the
// side pile's width toward the excavation: to the right-hand side (+x) for the left wall of a pair
// (nSense 1), to the left for the right wall (−1).
CTwinVector InnerFace(const CKsarTogongDanmyun& section, const CKsarAnalysisSoilInfo& side, const CString& strKey,
                      int nSense)
{
  CTwinVector line(CVector(side.m_ptWallBottom.x, side.m_ptWallBottom.y, 0.0),
                   CVector(side.m_ptWallTop.x, side.m_ptWallTop.y, 0.0));
  const double r = section.GetDiaSidePileforSection(&side, strKey) / 2.0;
  if (r > 0.0)
    CRebarPlacing::Offset(line, nSense * r, nSense * r);
  return line;
}

// The line cut to the part between the inner faces of the pair's walls.
void TrimBetween(CTwinVectorArray& line, const CTwinVector& a, const CTwinVector& b)
{
  CRebarPlacing::TrimTvArrayByLine(line, CDPoint(a.m_v1.x, a.m_v1.y), CDPoint(a.m_v2.x, a.m_v2.y), TRUE, TRUE, TRUE,
                                   FALSE);
  CRebarPlacing::TrimTvArrayByLine(line, CDPoint(b.m_v1.x, b.m_v1.y), CDPoint(b.m_v2.x, b.m_v2.y), FALSE, TRUE,
                                   TRUE, FALSE);
}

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
  CKsarObj* pSite = m_pDBDrawStd && m_pDBDrawStd->m_pDataStd ? m_pDBDrawStd->m_pDataStd->GetTempObj(nSite) : nullptr;
  CKsarTogongDanmyun* pSection = pSite ? pSite->GetTogongDanmyun(strKey) : nullptr;
  if (!pSection)
    return;
  CStringArray keys;
  CVectorArray positions;
  pSection->GetDataInfo(keys, positions);
  const CTwinVectorArray* pDesigned = pSection->GetTvArrGroundInfo(kDesignedSurface);
  if (keys.GetSize() == 0 || !pDesigned || pDesigned->GetSize() == 0)
    return;
  for (INT_PTR i = 0; i + 1 < keys.GetSize(); i += 2)
  {
    const CKsarAnalysisSoilInfo* pLeft = pSection->GetAnalysisSoilInfo(keys[i]);
    const CKsarAnalysisSoilInfo* pRight = pSection->GetAnalysisSoilInfo(keys[i + 1]);
    if (!pLeft || !pRight)
      continue;
    CTwinVectorArray bottom(*pDesigned);
    TrimBetween(bottom, InnerFace(*pSection, *pLeft, keys[i], 1), InnerFace(*pSection, *pRight, keys[i + 1], -1));
    if (bottom.GetSize() == 0)
      continue;
    CDPointArray points = BottomRow(bottom);
    DrawTogongSection_LowerSoil(pDom, pSite, points);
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
