// The drawing-earthwork fixture piece.
#include "Fixture/DrawingEarthworkFixture.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

// Cuts earthwork sections across the pit and completes them for drawing. It derives a slice line
// from the left long wall, lets CutEarthworkSections create the sections on the site, then gives
// each side record its nearest side pile and its facing direction. The areas are computed last,
// once for the whole site. Without the site or either wall it returns an empty list and changes
// nothing.
std::vector<CKsarTogongDanmyun*> AddDrawingEarthwork(CTinyProject& project, LONG nSite,
                                                     const CDrawingSection& section)
{
  std::vector<CKsarTogongDanmyun*> out;
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite || !section.pWallLeft || !section.pWallRight)
    return out;
  // The first slice line: from the middle of the left long wall square across the pit.
  const CVector a0 = section.pWallLeft->GetIPUpper(1);
  const CVector a1 = section.pWallLeft->GetIPUpper(0);
  const CDPoint mid((a0.x + a1.x) / 2.0, (a0.y + a1.y) / 2.0);
  const CDPoint along = CDPoint(a1.x - a0.x, a1.y - a0.y).GetUnitVector();
  // A quarter turn to the left of the wall direction: a wall running along (1, 0) gives (0, 1).
  const CDPoint across(-along.y, along.x);
  // The line reaches 100 m to both sides of the wall's middle, so it crosses the pit whichever
  // side of the wall that lies on. The level constants are in millimetres and are divided by 1000
  // for the cut.
  const CEarthworkCut cut{mid - across * 100.0, mid + across * 100.0, kDrawingSectionGround / 1000.0,
                          kDrawingSectionBottom / 1000.0};
  CutEarthworkSections(*pSite, kDrawingEarthworkStep, kDrawingEarthworkWaterEL, cut);
  CStringArray keys;
  pSite->GetArrKeyEarthWorkByIdx(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarTogongDanmyun* pSec = pSite->GetTogong(keys[i]);
    for (INT_PTR k = 0; k < pSec->GetAnalysisSoilInfoSize(); ++k)
    {
      CKsarAnalysisSoilInfo* pSide = pSec->GetAnalysisSoilInfo(static_cast<LONG>(k));
      const CKsarRetainingWall* pWall = pSite->GetRetainingWall(pSide->GetGUID());
      // A side whose key names no wall of the site keeps the side pile key it had.
      if (pWall)
        pSide->SetSidePileKey(pWall->GetSidePileSkeyAtPoint(pSide->m_vPos));
      // The first side faces +x and the following one -x, so the two look at each other across the
      // pit.
      pSide->m_ptSideDir = CDPoint(k == 0 ? 1.0 : -1.0, 0.0);
    }
    out.push_back(pSec);
  }
  ComputeEarthworkAreas(*pSite);
  return out;
}

} // namespace ksar::test
