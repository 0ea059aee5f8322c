// CKsarDrawGen: the ground line, the strata and the ground water along the walls of the developed
// elevation with their level marks, and the level marks of a site's ground-information record.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Elevation/LevelLineMarks.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Ground/KsarGroundInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "ConcSymbol.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr LONG kGroundEnv = 6;
constexpr LONG kStratumEnv = 8;
constexpr LONG kWaterEnv = 15;
constexpr LONG kMarkEnv = 40;
// Record kinds handed to BuildRetaingWallSoilOrWater; DrawWallLines treats any kind other than
// kStratumRecords as water.
constexpr LONG kStratumRecords = 0;
constexpr LONG kWaterRecords = 2;
// Beyond this many wall keys the strata are not drawn.
constexpr INT_PTR kMaxStratumWalls = 50;

const char* const kGroundText = "지반선";
const char* const kWaterText = "지하수";

// The level marks of one drawing: the level text above, the line's name below.
class CLevelMarker
{
public:
  CLevelMarker(CKsarDBDrawStd& std, CSkedra& child, LONG nFormat)
      : m_std(std), m_child(child), m_symbol(std.m_pPelmoOptionStd), m_nFormat(nFormat)
  {
  }
  // A mark at the developed point (mm) for the level (m).
  void Mark(const CDPoint& p, double dLevel, const CString& strName, int nSide)
  {
    // This leaves kMarkEnv selected on the child, so a caller that draws lines between marks has
    // to select its line environment again.
    SelectEnv(&m_std, &m_child, kMarkEnv);
    m_symbol.ArrowElevation(&m_child, m_std.GetStrEL(dLevel, m_nFormat), strName, p, nSide, 1, CString());
  }
  // One mark per developed point (mm), the last one closing the line.
  void MarkPoints(const CDPointArray& points, const CString& strName)
  {
    // The points are already in mm, so only the level text needs converting back to metres. Side 1
    // goes to each point but the last, which gets 0; a single point therefore gets 0 at once.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
      Mark(points[i], points[i].y * kMPerMm, strName, i + 1 < points.GetSize() ? 1 : 0);
  }
  // One mark per (run, level) pair (m), the runs summed from x = 0, the last one closing the line.
  void MarkRunsAndLevels(const CDPointArray& pairs, const CString& strName)
  {
    double x = 0.0;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
    {
      // The first value of a pair is a run from the previous point, not a station. Runs of 0, 5
      // and 8 m put the marks at x = 0, 5000 and 13000.
      x += kMmPerM * pairs[i].x;
      Mark(CDPoint(x, kMmPerM * pairs[i].y), pairs[i].y, strName, i + 1 < pairs.GetSize() ? 1 : 0);
    }
  }

private:
  // Both are held by reference, so the drawing settings and the child must outlive the marker.
  CKsarDBDrawStd& m_std;
  CSkedra& m_child;
  const CConcSymbol m_symbol;
  LONG m_nFormat;
};

// The stratum (kind 0) or water lines of every wall, built for this drawing only (the walls' stored
// records stay as they are), with their level marks.
void DrawWallLines(CKsarDBDrawStd& std, CSkedra* pDom, const CStringArray& keys, LONG nKind, LONG nFormat)
{
  CKsarObj* pSite = std.GetSite();
  if (!pSite || !pDom)
    return;
  const bool bStrata = nKind == kStratumRecords;
  CSkedra child = MakeChild(&std, pDom);
  CLevelMarker marker(std, child, nFormat);
  const INT_PTR nLastKey = keys.GetSize() - 1;
  // The range-for keeps the temporary CDevelopedWalls alive for the whole loop, so w stays valid
  // in the body.
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, keys))
  {
    // Stations here are measured from R, not from the wall's U1, which is why the local lambda
    // replaces CDevelopedWall::Point.
    const auto [R, nDirection] = GroundLineReference(*pSite, keys, w);
    CWallGroundRecords records;
    if (!BuildRetaingWallSoilOrWater(*w.pWall, nKind, nDirection, records))
      continue;
    // R = R makes a copy with a name of its own, since C++17 does not let a lambda capture a
    // structured binding directly. With an offset of 12000, a point 3 m and 4 m away from R in
    // plan at z = 2 becomes (17000, 2000).
    const auto developed = [&w, R = R](const CVector& v)
    { return CDPoint(w.dOffset + kMmPerM * std::hypot(v.x - R.x, v.y - R.y), kMmPerM * v.z); };
    for (std::size_t r = 0; r < records.size(); ++r)
    {
      const CVectorArray& Q = records[r]->m_arrOutline;
      SelectEnv(&std, &child, bStrata ? kStratumEnv : kWaterEnv);
      // Starting at 1 pairs each point with the one before it; an outline of fewer than two points
      // draws no segment.
      for (INT_PTR k = 1; k < Q.GetSize(); ++k)
      {
        const CDPoint PA = developed(Q[k - 1]);
        const CDPoint PB = developed(Q[k]);
        child.LineTo(PA.x, PA.y, PB.x, PB.y);
      }
      // A stratum runs on through the walls, so its first and closing flags depend on the wall's
      // place in the key list. Water is flagged within each wall: of two records the first opens
      // and the second closes, and a lone record does both.
      const bool bFirst = bStrata ? w.nKeyIndex == 0 : r == 0;
      const bool bClosing = bStrata ? w.nKeyIndex == nLastKey : r + 1 == records.size();
      for (const CLevelLineMark& mark : LevelLineMarks(Q, bFirst, bClosing))
      {
        CString strName = kWaterText;
        double dValue = 0.0;
        // Water keeps the fixed name and skips the lookup. A stratum mark with no soil found at
        // its point is left out, while its line stays drawn. dValue only receives the lookup's
        // second result.
        if (bStrata && !GetSoilInformationAtPoint(*w.pWall, mark.vPoint, strName, dValue))
          continue;
        marker.Mark(developed(mark.vPoint), mark.vPoint.z, strName, mark.nSide);
      }
      // The marks have switched the child to kMarkEnv, so the line environment is put back before
      // the next record or the merge.
      SelectEnv(&std, &child, bStrata ? kStratumEnv : kWaterEnv);
    }
  }
  Merge(pDom, child);
}

} // namespace

void CKsarDrawGen::DrawGround_Exp(CSkedra* pDom, LONG, LONG nFormat)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !pDom)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kGroundEnv);
  CLevelMarker marker(*m_pDBDrawStd, child, nFormat);
  // Declared outside the wall loop so that Place judges each point against the marks of earlier
  // walls too.
  CGroundLineMarks marks;
  const INT_PTR nLastKey = m_arrKeyRetWall.GetSize() - 1;
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    const CVectorArray& P = w.pWall->GetArrGroundPoint();
    for (INT_PTR j = 1; j < P.GetSize(); ++j)
    {
      const CDPoint A = w.Point(P[j - 1]);
      const CDPoint B = w.Point(P[j]);
      // Selected again for each segment because a mark of the previous one may have changed the
      // environment.
      SelectEnv(m_pDBDrawStd, &child, kGroundEnv);
      child.LineTo(A.x, A.y, B.x, B.y);
      if (marks.Place(A))
        marker.Mark(A, A.y * kMPerMm, kGroundText, 1);
      // Each segment offers only its start point for a mark, so the end of the whole line needs
      // this extra one. With four points on the last wall, the loop offers the first three and
      // this adds the fourth, without asking Place.
      if (w.nKeyIndex == nLastKey && j == P.GetSize() - 1)
        marker.Mark(B, B.y * kMPerMm, kGroundText, 0);
    }
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawGroundSoil_Exp(CSkedra* pDom, LONG, LONG nFormat)
{
  // The limit counts keys, including those without a wall; 50 keys still draw and 51 draw nothing.
  if (!m_pDBDrawStd || m_arrKeyRetWall.GetSize() > kMaxStratumWalls)
    return;
  DrawWallLines(*m_pDBDrawStd, pDom, m_arrKeyRetWall, kStratumRecords, nFormat);
}

void CKsarDrawGen::DrawWater_Exp(CSkedra* pDom, LONG, LONG nFormat)
{
  // Water has no wall limit; a null pDom or a missing site is handled in DrawWallLines.
  if (m_pDBDrawStd)
    DrawWallLines(*m_pDBDrawStd, pDom, m_arrKeyRetWall, kWaterRecords, nFormat);
}

void CKsarDrawGen::DimGroundWaterEL(CSkedra* pDom, LONG nGroundInfo, LONG nGroup, LONG nFormat)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  const CKsarGroundInfoEx* pInfo = pSite ? pSite->GetGroundInfoEx(nGroundInfo) : nullptr;
  if (!pInfo || !pDom)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kMarkEnv);
  CLevelMarker marker(*m_pDBDrawStd, child, nFormat);
  // With several soil groups and a chosen group, the site supplies the lines as points in mm.
  // Otherwise the record's own (run, level) pairs in metres are used, hence the two different
  // marker calls.
  if (pSite->GetSoilGroupSize() > 1 && nGroup != -1)
  {
    CDPointArray points;
    // The last argument selects the line: TRUE for the ground, FALSE for the water below.
    pSite->GetGroundLine(nGroundInfo, nGroup, -1, &points, TRUE);
    marker.MarkPoints(points, kGroundText);
    pSite->GetGroundLine(nGroundInfo, nGroup, -1, &points, FALSE);
    marker.MarkPoints(points, kWaterText);
  }
  else
  {
    marker.MarkRunsAndLevels(pInfo->m_ptArrGround, kGroundText);
    marker.MarkRunsAndLevels(pInfo->m_ptArrWater, kWaterText);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimGroundSoilEL(CSkedra* pDom, LONG nGroundInfo, LONG nGroup, LONG nFormat)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  const CKsarGroundInfoEx* pInfo = pSite ? pSite->GetGroundInfoEx(nGroundInfo) : nullptr;
  if (!pInfo || !pDom)
    return;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  // The soil name of layer j of the record; FALSE when the layer or its soil entry is missing.
  const auto layerName = [&](INT_PTR j, CString& strName)
  {
    // The name takes two steps: the layer's index finds the site's boring entry, and that entry's
    // own index gives the soil name. On failure strName keeps its old text, so callers must test
    // the result before using it.
    const CKsarGroundInfo* pLayer = pInfo->GetGroundInfo(j);
    const CKsarGroundInfo* pSoil = pLayer ? pSite->GetBoring(pLayer->m_nIndex) : nullptr;
    if (pSoil)
      strName = symbol.GetSoilName(pSoil->m_nIndex);
    return pSoil != nullptr;
  };
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kMarkEnv);
  CLevelMarker marker(*m_pDBDrawStd, child, nFormat);
  CString strName;
  if (pSite->GetSoilGroupSize() > 1 && nGroup != -1)
  {
    // The group's wall numbers arrive as doubles and are cast back to LONG for GetGroundSoilLine.
    CDoubleArray walls;
    pSite->GetSoilGroup(nGroup, &walls);
    for (INT_PTR w = 0; w < walls.GetSize(); ++w)
      for (INT_PTR j = 0; j < pInfo->GetGroundInfoSize(); ++j)
      {
        if (!layerName(j, strName))
          continue;
        // A fresh array for each wall and layer keeps points of the previous line out of these
        // marks.
        CDPointArray points;
        pSite->GetGroundSoilLine(nGroundInfo, static_cast<LONG>(j), nGroup, static_cast<LONG>(walls[w]), &points);
        marker.MarkPoints(points, strName);
      }
  }
  else
    for (INT_PTR j = 0; j < pInfo->GetGroundInfoSize(); ++j)
      if (layerName(j, strName))
        marker.MarkRunsAndLevels(pInfo->GetGroundInfo(j)->m_ptArrLine, strName);
  Merge(pDom, child);
}
