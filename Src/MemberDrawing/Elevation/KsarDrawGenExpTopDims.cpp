// CKsarDrawGen: the chains along the top of the developed elevation (side piles, anchors, walls and
// their total), the wall names and segment texts, the level marks of the wall corners and the
// numbered circles of the outline points.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "ConcSymbol.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// Starts closer than this (mm) are one start.
constexpr double kSameStartTol = 1e-10;

void DimStep(CSkedra& child, double value, LONG nRow)
{
  child.DimLineTo(value, static_cast<int>(nRow), CProgramSettingMng::Comma(value), 1);
}

} // namespace

void CKsarDrawGen::DimPositionChain(CSkedra* pDom, LONG nGroup, LONG& nRow, const CDoubleArray& positions,
                                    const CString& strTitle)
{
  if (!m_pDBDrawStd || m_arrKeyRetWall.GetSize() == 0 || positions.GetSize() == 0)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  // The spacings from the elevation's start, then back to it: the closing step spans the whole chain.
  CDoubleArray values;
  values.Add(0.0);
  for (INT_PTR i = 0; i < positions.GetSize(); ++i)
    values.Add(positions[i] - (i > 0 ? positions[i - 1] : 0.0));
  values.Add(-positions[positions.GetSize() - 1]);
  CDPointArray groups;
  CKsarDataStd::GetSameValueCnt(&values, &groups, 0, static_cast<LONG>(values.GetSize() - 1));
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetDirection("TOP");
  const int row = static_cast<int>(nRow);
  child.DimMoveTo(0.0, GroupTopLevel(*pSite, m_dELMaxSoilGroup, nGroup), row, strTitle, 0, 1, 1);
  for (INT_PTR i = 0; i < groups.GetSize(); ++i)
  {
    const double value = groups[i].x;
    const int count = static_cast<int>(groups[i].y);
    if (count <= 1)
      DimStep(child, value, nRow);
    else
    {
      CString text;
      text.Format("%d@%s=%s", count, static_cast<const char*>(CProgramSettingMng::Comma(value)),
                  static_cast<const char*>(CProgramSettingMng::Comma(value * count)));
      child.DimLineTo(value * count, row, text, 1);
    }
  }
  ++nRow;
  Merge(pDom, child);
}

void CKsarDrawGen::DimAnchor_Exp(CSkedra* pDom, LONG nGroup, LONG& nRow)
{
  DimPositionChain(pDom, nGroup, nRow, m_arrDistAnchor, "ANCHOR");
}

void CKsarDrawGen::DimSoilWall_ExpTop(CSkedra* pDom, LONG nGroup, LONG& nRow)
{
  if (!m_pDBDrawStd || m_arrKeyRetWall.GetSize() == 0)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  double level = GroupTopLevel(*pSite, m_dELMaxSoilGroup, nGroup);
  std::vector<double> starts;
  for (const CDevelopedWall& w : walls)
  {
    const double top = w.U1.z * kMmPerM;
    level = (&w == &walls[0] && w.strKey == m_arrKeyRetWall[0]) ? top : std::max(level, top);
    starts.push_back(w.dOffset);
  }
  const double total = walls.GetTotalLength();
  starts.push_back(total);
  std::vector<double> distinct;
  for (const double p : starts)
    if (std::none_of(distinct.begin(), distinct.end(),
                     [&](double q) { return std::fabs(p - q) <= kSameStartTol; }))
      distinct.push_back(p);
  std::sort(distinct.begin(), distinct.end());
  std::vector<double> values{0.0};
  for (std::size_t i = 0; i < distinct.size(); ++i)
    values.push_back(distinct[i] - (i > 0 ? distinct[i - 1] : 0.0));
  values.push_back(total - distinct.back());
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetDirection("TOP");
  child.DimMoveTo(0.0, level, static_cast<int>(nRow), "흙막이벽", 0, 1, 1);
  double sum = 0.0;
  for (const double v : values)
  {
    DimStep(child, v, nRow);
    sum += v;
  }
  ++nRow;
  child.DimMoveTo(0.0, level, static_cast<int>(nRow), "TOTAL", 0, 1, 1);
  DimStep(child, sum, nRow);
  ++nRow;
  Merge(pDom, child);
}

void CKsarDrawGen::DimTextSoilWall_Exp(CSkedra* pDom, LONG, LONG, int bTypes, int bNames, int)
{
  if (!m_pDBDrawStd)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  child.SetDirection("TOP");
  const double T = pSite->GetELMaxSoilArray(&m_arrKeyRetWall, 1);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    if (bNames)
      child.TextOut(w.dOffset + w.dLength / 2.0, T + w.pWall->GetTopExtension() + child.GetTextHeight(1),
                    w.pWall->GetWallName());
    if (!bTypes)
      continue;
    child.SetTextAngle(0.0);
    for (const CKsarRetainingWallBit* pBit :
         ksar::site::MapMembers<CKsarRetainingWallBit>(w.pWall->GetMapBit()))
    {
      CVectorArray U, W;
      pBit->GetVecArrUpperApplyDepth(U);
      pBit->GetVecArrLowerApplyDepth(W);
      if (U.GetSize() == 0 || W.GetSize() == 0)
        continue;
      const double y = (U[U.GetSize() / 2].z + W[W.GetSize() / 2].z) * kMmPerM / 2.0;
      child.TextOut(w.dOffset + w.dLength / 4.0, y, w.pWall->GetStrSoilWallType(pBit->GetKey(), 1));
    }
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimELSoilWall_Exp(CSkedra* pDom, LONG, int bTop, LONG nFormat)
{
  if (!m_pDBDrawStd)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  if (walls.empty())
    return;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  auto mark = [&](double x, double z, int side)
  {
    symbol.ArrowElevation(&child, m_pDBDrawStd->GetStrEL(z, nFormat), CString(), CDPoint(x, z * kMmPerM),
                          side, bTop, CString());
  };
  for (const CDevelopedWall& w : walls)
    mark(w.dOffset, bTop ? w.U1.z : w.L1.z, 1);
  const CDevelopedWall& last = walls[walls.size() - 1];
  mark(walls.GetTotalLength(), bTop ? last.U0.z : last.L0.z, 0);
  Merge(pDom, child);
}

void CKsarDrawGen::DimTextSoilWallIP_Exp(CSkedra* pDom, LONG nGroup, LONG nRow)
{
  if (!m_pDBDrawStd || m_arrKeyRetWall.GetSize() == 0)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const double h = child.GetScaleDim() * child.GetDimExo();
  const double y = GroupTopLevel(*pSite, m_dELMaxSoilGroup, nGroup) + (nRow + 0.5) * h;
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    // A wall that does not start on the excavation outline has no number.
    const LONG nIP = w.pWall->GetSoilIP(1);
    if (nIP < 0)
      continue;
    CString text;
    text.Format("%d", static_cast<int>(nIP + 1));
    child.TextCircle(w.dOffset + 500.0, y, text, 3, 0, 0, 0.0);
  }
  Merge(pDom, child);
}
