// CKsarDrawGen: the wall outlines of the developed elevation, each cut by its own wale rectangles,
// and the concrete symbol of an outline.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/DPointArray.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

using namespace KsarDraw;

namespace
{

constexpr LONG kWallOutlineEnv = 7;
constexpr LONG kConcreteEnv = 45;

} // namespace

// A wall key with no entry in m_mapCutOut leaves the child as it is; otherwise the rectangles cut
// it one after another.
void CKsarDrawGen::TrimByCutOuts(CSkedra& child, const CString& strWallKey) const
{
  const auto it = m_mapCutOut.find(strWallKey);
  if (it == m_mapCutOut.end())
    return;
  for (const CDRect& r : it->second)
    child.TrimByRect(r, 1);
}

void CKsarDrawGen::DrawSoilWall_Exp(CSkedra* pDom, LONG, int)
{
  if (!m_pDBDrawStd)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  // The two canvases keep the walls apart: work holds one wall's outlines while they are trimmed,
  // and collect gathers the trimmed results. Trimming collect instead would let one wall's
  // rectangles cut outlines of walls drawn before it.
  CSkedra work = MakeChild(m_pDBDrawStd, pDom, kWallOutlineEnv);
  CSkedra collect = MakeChild(m_pDBDrawStd, pDom);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    for (const CKsarRetainingWallBit* pBit :
         ksar::site::MapMembers<CKsarRetainingWallBit>(w.pWall->GetMapBit()))
    {
      CDPointArray outline;
      if (!w.pWall->GetSoilWallIpPoint_Exp_Profile(outline, pBit->GetKey()))
        continue;
      const INT_PTR n = outline.GetSize();
      // The first pass joins the last point to the first, which closes the outline: four points
      // give the edges 3-0, 0-1, 1-2 and 2-3.
      for (INT_PTR j = 0; j < n; ++j)
        work.LineTo(w.Point(outline[j == 0 ? n - 1 : j - 1]), w.Point(outline[j]));
    }
    TrimByCutOuts(work, w.strKey);
    collect << work;
  }
  Merge(pDom, collect);
}

void CKsarDrawGen::DrawDetailConc_exp(CSkedra* pDom, CDPointArray* pPoints, int, LONG)
{
  // Indices 0 to 3 are read below, so a shorter list draws nothing.
  if (!pPoints || pPoints->GetSize() < 4)
    return;
  const CDPointArray& p = *pPoints;
  // The y is midway between the higher of the first two points and the lower of the last two:
  // (0,10), (4,12), (12,2), (8,0) give the centre (4,6).
  const CDPoint centre((p[0].x + p[3].x) / 2.0, (std::max(p[0].y, p[1].y) + std::min(p[2].y, p[3].y)) / 2.0);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kConcreteEnv);
  CQnBaseDrawStd::InsertMivarBlock(&child, "CGRECON", centre, child.GetScaleDim(), 0.0, 0);
  Merge(pDom, child);
}
