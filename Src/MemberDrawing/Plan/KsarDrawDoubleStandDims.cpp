// CKsarDrawDoubleStand: the strut and tie-cable spacing chains in plan, along one wall or along the
// groups of parallel walls of a list.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/PlanChains.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

using namespace KsarDraw;

namespace
{

const CString kStrutText = "STRUT";
const CString kTieCableText = "TIECABLE";

// The strut crossings of the wall at the level with the wall's ends (mm); nothing for a level without
// struts, whose list would hold the two ends alone and so no strut position.
void StrutPositions(const CKsarObj& site, const CKsarRetainingWall& wall, const CString& strLevelKey,
                    CVectorArray& points)
{
  const CKsarSppStep* pLevel = site.GetDataSppStepKey(strLevelKey);
  if (pLevel && pLevel->GetSizeDataStrut() > 0)
    pLevel->GetVPosStrutSoil(wall.GetKey(), &points, 1);
}

// The tie-cable crossings of the wall at the level with the wall's ends (mm); nothing without a cable
// on the wall.
void TieCablePositions(const CKsarObj& site, const CKsarRetainingWall& wall, const CString& strLevelKey,
                       CVectorArray& points)
{
  if (const CKsarSppStep* pLevel = site.GetDataSppStepKey(strLevelKey))
    pLevel->GetVPosTieCableSoil(wall.GetKey(), &points, 1);
}

} // namespace

CKsarObj* CKsarDrawDoubleStand::GetPlanSite() const
{
  return m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
}

void CKsarDrawDoubleStand::DimStrut_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pLevel = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pLevel)
    return;
  CVectorArray points;
  pLevel->GetVPosStrutSoil(strWallKey, &points, 1);
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetDirStt(1, 1), pWall->GetVDirExcave(), kStrutText,
                nRow);
}

void CKsarDrawDoubleStand::DimStrut_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels,
                                              LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite();
  if (!pSite || !pLevels || pSite->GetSizeStrut(pLevels) == 0)
    return;
  const auto positions = [pSite](const CKsarRetainingWall& wall, const CString& strLevelKey,
                                 CVectorArray& points) { StrutPositions(*pSite, wall, strLevelKey, points); };
  DrawWallGroupChains(*m_pDBDrawStd, pDom, pWalls, pLevels, positions, kStrutText, nRow, false);
}

void CKsarDrawDoubleStand::DimTieCable_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                             LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pLevel = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pLevel || pLevel->GetSizeDataTieCable(strWallKey) == 0)
    return;
  CVectorArray points;
  pLevel->GetVPosTieCableSoil(strWallKey, &points, 1);
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetDirStt(1, 1), pWall->GetVDirExcave(), kTieCableText,
                nRow);
}

void CKsarDrawDoubleStand::DimTieCable_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels,
                                                 LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite();
  if (!pSite || !pLevels || pSite->GetSizeTieCable(pLevels) == 0)
    return;
  const auto positions =
      [pSite](const CKsarRetainingWall& wall, const CString& strLevelKey, CVectorArray& points)
  { TieCablePositions(*pSite, wall, strLevelKey, points); };
  DrawWallGroupChains(*m_pDBDrawStd, pDom, pWalls, pLevels, positions, kTieCableText, nRow, false);
}
