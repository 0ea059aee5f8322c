// CKsarDrawGen: the level chains of the developed elevation: at each wall start the wall height
// divided at the wale levels with the embedment below, and the same at the end of the last wall.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace KsarDraw;

namespace
{

// The obliquing angle of the chains from the second wall on (degrees).
constexpr double kLaterWallObq = 30.0;
// Positions on the wall's edges count as inside within this (mm).
constexpr double kEdgeTol = 1e-4;

void DimDown(CSkedra& child, double d, int row)
{
  child.DimLineTo(-d, row, CProgramSettingMng::Comma(d), 1);
}

// The levels (mm) of the wales whose start lies on the wall's face seen from the reference corner,
// highest first.
std::vector<double> WaleLevelsOnWall(const CKsarObj& site, const CKsarRetainingWall& wall, LONG nGroup,
                                     const CVector& corner, double L, double topZ, double botZ)
{
  std::vector<double> levels;
  for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(site.m_mapSppStep))
    for (const CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(pStep->m_mapWale))
    {
      CVector S, E;
      if (!pWale->IsbUse() || !wall.GetVPosWale_Exp_Made(nGroup, pStep->GetKey(), pWale->GetKey(), S, E, 0))
        continue;
      const double qx = kMmPerM * std::hypot(S.x - corner.x, S.y - corner.y);
      const double qy = kMmPerM * S.z;
      if (qx >= -kEdgeTol && qx <= L + kEdgeTol && qy >= botZ - kEdgeTol && qy <= topZ + kEdgeTol)
        levels.push_back(qy);
    }
  std::sort(levels.begin(), levels.end(), std::greater<>());
  return levels;
}

// One wall's chain at x0 from topZ down to botZ and the extension e; without wale levels only when
// bPlain, as the height and the extension.
void DimWallLevels(CSkedra& child, double x0, double topZ, double botZ, double e,
                   const std::vector<double>& levels, bool bPlain)
{
  if (levels.empty())
  {
    if (!bPlain)
      return;
    child.DimMoveTo(x0, topZ, 0, CString(), 0, 1, 0);
    DimDown(child, topZ - botZ, 0);
    if (e > 0.0)
      DimDown(child, e, 0);
    return;
  }
  child.DimMoveTo(x0, topZ, 0, CString(), 0, 1, 0);
  DimDown(child, topZ - levels.front(), 0);
  for (std::size_t i = 1; i < levels.size(); ++i)
    if (const double d = levels[i - 1] - levels[i]; d != 0.0)
      DimDown(child, d, 0);
  DimDown(child, levels.back() - botZ, 0);
  if (e > 0.0)
    DimDown(child, e, 0);
  child.DimMoveTo(x0, topZ, 1, CString(), 0, 1, 0);
  DimDown(child, topZ - botZ, 1);
}

} // namespace

void CKsarDrawGen::DimSoilWale_ExpLeft(CSkedra* pDom, LONG nGroup, LONG)
{
  if (!m_pDBDrawStd)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  // The last wall's chain stands at its end (the right chain), unless it is the only one.
  const INT_PTR nKeys = m_arrKeyRetWall.GetSize();
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetDirection("LEFT");
  std::size_t i = 0;
  for (const CDevelopedWall& w : walls)
  {
    if (nKeys > 1 && w.strKey == m_arrKeyRetWall[nKeys - 1])
      break;
    if (i++ > 0)
    {
      child.SetDimObq(kLaterWallObq);
      child.SetDimExo(0.0);
    }
    const double topZ = kMmPerM * w.U1.z;
    const double botZ = kMmPerM * w.L1.z;
    DimWallLevels(child, w.dOffset, topZ, botZ, w.pWall->GetBottomExtension(),
                  WaleLevelsOnWall(*pSite, *w.pWall, nGroup, w.U1, w.dLength, topZ, botZ), true);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimSoilWale_ExpRight(CSkedra* pDom, LONG nGroup)
{
  if (!m_pDBDrawStd || m_arrKeyRetWall.GetSize() == 0)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  if (walls.empty() || walls[walls.size() - 1].strKey != m_arrKeyRetWall[m_arrKeyRetWall.GetSize() - 1])
    return;
  const CDevelopedWall& w = walls[walls.size() - 1];
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetDirection("RIGHT");
  const double topZ = kMmPerM * w.U0.z;
  const double botZ = kMmPerM * w.L0.z;
  DimWallLevels(child, walls.GetTotalLength(), topZ, botZ, w.pWall->GetBottomExtension(),
                WaleLevelsOnWall(*pSite, *w.pWall, nGroup, w.U0, w.dLength, topZ, botZ), false);
  Merge(pDom, child);
}
