// CKsarDrawGen: the excavation lifts of an earthwork section between each pair of facing walls, as the
// earthwork quantities count them.
#include "Sections/KsarDrawGen.h"

#include "Earthwork/EarthworkGeometry.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include "Skedra/Skedra.h"
#include "TwinVector.h"
#include "Units/LengthUnits.h"

using namespace KsarDraw;

namespace
{

constexpr LONG kTextEnv = 58;
constexpr LONG kLineEnv = 40;
// The first lift is 4 m deep, every later one 2 m (mm).
constexpr double kFirstLift = 4000.0;
constexpr double kNextLift = 2000.0;
// Half the width of a lift line (paper mm).
constexpr double kHalfWidth = 30.0;
// The quantity basis that counts every lift ("실적수량"); the ordinary one ("일반수량") only the first.
constexpr LONG kActualQuantities = 1;

} // namespace

void CKsarDrawGen::DrawClacTypeEarthWork(CSkedra* pDom, LONG nSite, const CString& strKey)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  if (!pDom || !refs.pSection)
    return;
  const CTwinVectorArray* pGround = refs.pSection->GetTvArrGroundInfo(kExistingGround);
  const CTwinVectorArray* pDesigned = refs.pSection->GetTvArrGroundInfo(kDesignedSurface);
  if (!pGround || !pDesigned || pGround->GetSize() == 0 || pDesigned->GetSize() == 0)
    return;
  for (const CEarthworkWallPair& pair : EarthworkWallPairs(*refs.pSection))
  {
    CTwinVectorArray upper(*pGround);
    CTwinVectorArray lower(*pDesigned);
    TrimBetween(upper, pair);
    TrimBetween(lower, pair);
    if (upper.GetSize() > 0 && lower.GetSize() > 0)
      DrawClacTypeEarthWork(pDom, refs.pSite, &upper, &lower);
  }
}

void CKsarDrawGen::DrawClacTypeEarthWork(CSkedra* pDom, CKsarObj* pSite, const CTwinVectorArray* pUpper,
                                         const CTwinVectorArray* pLower)
{
  if (!pDom || !pSite || !pUpper || !pLower || pUpper->GetSize() == 0 || pLower->GetSize() == 0)
    return;
  const double T = pUpper->GetXyTop().y;
  const double B = pLower->GetXyBottom().y;
  const double cx = pUpper->GetXyCenter().x;
  const bool bEveryLift = pSite->GetPtrTmpOptBMData()->m_nTypeTogongCalc == kActualQuantities;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double h = kHalfWidth * child.GetScaleDim();
  // The lift lines above the bottom: the first, then one every 2 m while above it.
  const double q = (T - kFirstLift - B) / kNextLift;
  const int nLifts = q > 0.0 ? CountOf(CeilTol(q)) : 0;
  for (int i = 0; i < nLifts; ++i)
  {
    const double y = T - kFirstLift - i * kNextLift;
    CString strDepth;
    strDepth.Format("%.fM", (i == 0 ? kFirstLift : kNextLift) / kMmPerM);
    SelectEnv(m_pDBDrawStd, &child, kTextEnv);
    child.SetTextAlignHorz(2);
    child.TextOut(cx - h, y, strDepth);
    child.SetTextAlignHorz(0);
    child.TextOut(cx + h, y, strDepth);
    SelectEnv(m_pDBDrawStd, &child, kLineEnv);
    child.LineTo(cx - h, y, cx + h, y);
    if (!bEveryLift)
      break;
  }
  Merge(pDom, child);
}
