// CKsarDrawDoubleStand: the strut and tie-cable spacing chains in plan, along one wall or along the
// groups of parallel walls of a list, and the lengths of the horizontal stiffeners.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Plan/PlanChains.h"

#include "ProgramSettingMng.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

using namespace KsarDraw;

namespace
{

// What one member kind supplies to the chains.
struct SKind
{
  // The wall's start, the level's crossings of the wall and its end (mm).
  void (CKsarSppStep::*positions)(const CString&, CVectorArray*, int) const;
  LONG (CKsarSppStep::*levelCount)() const;
  LONG (CKsarObj::*siteCount)(const CStringArray*) const;
  const char* pszText;
};

const SKind kStruts = {&CKsarSppStep::GetVPosStrutSoil, &CKsarSppStep::GetSizeDataStrut,
                       &CKsarObj::GetSizeStrut, "STRUT"};
const SKind kTieCables = {&CKsarSppStep::GetVPosTieCableSoil, &CKsarSppStep::GetSizeDataTieCable,
                          &CKsarObj::GetSizeTieCable, "TIECABLE"};

// The chains of the kind along the wall groups; a level without members of the kind adds nothing
// (for struts its list would hold the wall's two ends alone, no member position).
void DimAll(CKsarDBDrawStd* pStd, const SKind& kind, CSkedra* pDom, const CStringArray* pWalls,
            const CStringArray* pLevels, LONG& nRow)
{
  const CKsarObj* pSite = pStd ? pStd->GetSite() : nullptr;
  if (!pSite || !pLevels || (pSite->*kind.siteCount)(pLevels) == 0)
    return;
  const auto positions =
      [pSite, &kind](const CKsarRetainingWall& wall, const CString& strLevelKey, CVectorArray& points)
  {
    const CKsarSppStep* pLevel = pSite->GetDataSppStepKey(strLevelKey);
    if (pLevel && (pLevel->*kind.levelCount)() > 0)
      (pLevel->*kind.positions)(wall.GetKey(), &points, 1);
  };
  DrawWallGroupChains(*pStd, pDom, pWalls, pLevels, positions, kind.pszText, nRow, false);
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
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetDirStt(1, 1), pWall->GetVDirExcave(), kStruts.pszText,
                nRow);
}

void CKsarDrawDoubleStand::DimStrut_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels,
                                              LONG& nRow)
{
  DimAll(m_pDBDrawStd, kStruts, pDom, pWalls, pLevels, nRow);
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
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetDirStt(1, 1), pWall->GetVDirExcave(),
                kTieCables.pszText, nRow);
}

void CKsarDrawDoubleStand::DimTieCable_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels,
                                                 LONG& nRow)
{
  DimAll(m_pDBDrawStd, kTieCables, pDom, pWalls, pLevels, nRow);
}

void CKsarDrawDoubleStand::DimStiffner_Plane(CSkedra* pDom, LONG nLevel, CString strGroup)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarSppStep* pLevel = pSite ? pSite->GetDataSppStep(nLevel) : nullptr;
  if (!pLevel)
    return;
  CStringArray keys;
  pLevel->GetDataGroupHStiffner(strGroup, &keys);
  CSkedra D(pDom);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CVector stt, end;
    const double len = pLevel->GetLenHStiffner(keys[i]) * kMmPerM;
    if (!pLevel->GetVPosHStiffner(keys[i], stt, end) || !(len > 0.0))
      continue;
    const CVector S = GetVectorInMm(stt);
    const CVector E = GetVectorInMm(end);
    const CVector u = pLevel->GetVDirHStiffner(keys[i], 0);
    const CVector n(-u.y, u.x, 0.0); // the z axis crossed with the direction
    double angle = GetDirAngleDeg(n.x, n.y);
    CVectorArray points;
    points.Add(S);
    points.Add(E);
    D.SetDirection(m_pDBDrawStd->GetDimDirection(&points, n, angle));
    D.DimMoveTo(S.x, S.y, -1, CString(), 0, 1, 0);
    D.DimLineTo(len, -1, CProgramSettingMng::Comma(len), 1);
    D.Rotate(angle * kRadiansPerDegree, S.x, S.y);
    Merge(pDom, D);
  }
  Merge(pDom, D);
}
