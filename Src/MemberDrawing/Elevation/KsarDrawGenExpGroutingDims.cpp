// CKsarDrawGen: the dimensions of the grouting zones on the developed elevation: labels and level
// marks inside the zones, level chains at their ends through the wall tops and toes, and the zones'
// lengths and end heights.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedGrouting.h"
#include "Elevation/DevelopedWalls.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "ConcSymbol.h"
#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace KsarDraw;

namespace
{

constexpr LONG kDimEnv = 40;
// Zones shorter than this (mm) get neither label nor marks.
constexpr double kMarkedLength = 5000.0;
// A label needs a zone higher than this (mm) at its middle.
constexpr double kLabelHeight = 1000.0;
// Points closer than this (mm) in both coordinates are one.
constexpr double kSamePointTol = 1e-5;
// A zone ending closer than this (mm) to the elevation's end gets the right chain.
constexpr double kEndReach = 50.0;

const CDPoint kUp(0.0, 1.0);

bool SamePoint(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) < kSamePointTol && std::fabs(a.y - b.y) < kSamePointTol;
}

CDPoint Last(const CDPointArray& row)
{
  return row[row.GetSize() - 1];
}

CString LevelText(double level)
{
  CString text;
  text.Format("EL.%.3f m", level * kMPerMm);
  return text;
}

// A vertical chain from the first point through the others in order, each step the distance from
// the point before (the first one's to itself, 0).
void DimThrough(CSkedra& child, const CString& strSide, const std::vector<CDPoint>& points)
{
  child.SetDirection(strSide);
  child.DimMoveTo(points.front().x, points.front().y, 0, CString(), 0, 1, 0);
  CDPoint prev = points.front();
  for (const CDPoint& p : points)
  {
    const double d = (p - prev).GetLength();
    child.DimLineTo(d, 0, CProgramSettingMng::Comma(d), 1);
    prev = p;
  }
}

// Appends the boundary point and the meeting of the vertical through it with each segment of the
// wall line (developed) that it crosses.
void AddCrossings(std::vector<CDPoint>& out, const CDevelopedWall& w, const CVectorArray& line, double x,
                  const CDPoint& boundary)
{
  for (INT_PTR i = 0; i + 1 < line.GetSize(); ++i)
  {
    CDPoint hit;
    if (GetXyMatchSegAndLine(w.Point(line[i]), w.Point(line[i + 1]), CDPoint(x, 0.0), kUp, &hit))
    {
      out.push_back(boundary);
      out.push_back(hit);
    }
  }
}

void SortByLevel(std::vector<CDPoint>& points)
{
  std::stable_sort(points.begin(), points.end(),
                   [](const CDPoint& a, const CDPoint& b) { return a.y < b.y; });
}

} // namespace

void CKsarDrawGen::DimGroutingEL(CSkedra* pDom, LONG, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || m_arrKeyRetWall.GetSize() == 0)
    return;
  const CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kDimEnv);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  // The last upper and lower points of the zone marked before, for the joins.
  std::optional<std::pair<CDPoint, CDPoint>> previous;
  for (const CKsarGrouting* pZone : ksar::site::MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    const CKsarDBGrouting* pType = pCatalogue ? pCatalogue->GetGrouting(pZone->GetIdxDB()) : nullptr;
    if (!pType)
      continue;
    const std::optional<CDevelopedZone> zone = DevelopZone(*pSite, m_arrKeyRetWall, *pZone, true);
    if (!zone)
      continue;
    const CDPointArray& U = zone->upper;
    const CDPointArray& Lw = zone->lower;
    const double L = std::fabs(U[0].x - Last(U).x);
    if (L < kMarkedLength)
      continue;
    const CString strName = pZone->GetDBNameRWallBit();
    CString text;
    text.Format("  %s (Φ %.0f, C.T.C %.0f)  ", static_cast<const char*>(pType->m_strMethod),
                kMmPerM * pType->GetDia(strName), kMmPerM * pType->GetSpan(strName));
    const CDPoint mid(U[0].x + L / 2.0, 0.0);
    CDPoint Pu, Pl;
    if (GetXyMatchSegAndLine(U[0], Last(U), mid, kUp, &Pu) &&
        GetXyMatchSegAndLine(Lw[0], Last(Lw), mid, kUp, &Pl))
      if (const double h = (Pu - Pl).GetLength(); h > kLabelHeight)
        child.TextOut(Pu.x, Pl.y + h * 2.0 / 3.0, text);
    for (INT_PTR i = 0; i < U.GetSize(); ++i)
    {
      // The first marks of a zone that starts where the previous one ended are already there.
      const bool bJoinUpper = i == 0 && previous && SamePoint(U[0], previous->first);
      const bool bJoinLower = i == 0 && previous && SamePoint(Lw[0], previous->second);
      if (!bJoinUpper)
        symbol.ArrowElevation(&child, LevelText(U[i].y), CString(), U[i], 1, 1, CString());
      if (!bJoinLower)
        symbol.ArrowElevation(&child, LevelText(Lw[i].y), CString(), Lw[i], 1, 0, CString());
    }
    previous.emplace(Last(U), Last(Lw));
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimGroutingSide(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || m_arrKeyRetWall.GetSize() == 0)
    return;
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  const double T = walls.GetTotalLength();
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kDimEnv);
  child.SetDirection("LEFT");
  for (const CKsarGrouting* pZone : ksar::site::MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    const std::optional<CDevelopedZone> zone = DevelopZone(*pSite, m_arrKeyRetWall, *pZone);
    if (!zone)
      continue;
    const CDPoint U0 = zone->upper[0], Uk = Last(zone->upper);
    const CDPoint L0 = zone->lower[0], Lk = Last(zone->lower);
    std::vector<CDPoint> left, right;
    for (const CDevelopedWall& w : walls)
    {
      CVectorArray top, toe;
      w.pWall->GetSoilWallIpPoint_Exp_Gen(top, toe);
      AddCrossings(left, w, top, U0.x, U0);
      AddCrossings(right, w, top, Uk.x, Uk);
      AddCrossings(left, w, toe, U0.x, L0);
      AddCrossings(right, w, toe, Uk.x, Lk);
      SortByLevel(left);
      SortByLevel(right);
    }
    if (left.empty())
      continue;
    DimThrough(child, "LEFT", left);
    if (!right.empty() && std::fabs(right.front().x - T) < kEndReach)
      DimThrough(child, "RIGHT", right);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimGrouting(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || m_arrKeyRetWall.GetSize() == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kDimEnv);
  child.SetDirection("TOP");
  // The zones' end points with their heights.
  std::vector<std::pair<CDPoint, double>> ends;
  for (const CKsarGrouting* pZone : ksar::site::MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    const std::optional<CDevelopedZone> zone = DevelopZone(*pSite, m_arrKeyRetWall, *pZone);
    if (!zone)
      continue;
    const CDPointArray& U = zone->upper;
    const CDPointArray& Lw = zone->lower;
    double ymin = U[0].y;
    for (INT_PTR i = 1; i < U.GetSize(); ++i)
      ymin = std::min(ymin, U[i].y);
    const double L = std::fabs(U[0].x - Last(U).x);
    child.SetDirection("TOP");
    child.DimMoveTo(U[0].x, ymin, 0, CString(), 0, 1, 0);
    child.DimLineTo(L, 0, CProgramSettingMng::Comma(L), 1);
    ends.emplace_back(Lw[0], (U[0] - Lw[0]).GetLength());
    ends.emplace_back(Last(Lw), (Last(U) - Last(Lw)).GetLength());
  }
  if (!ends.empty())
  {
    // The leftmost end (on a tie the later) and the rightmost (on a tie the earlier).
    std::size_t nLeft = 0, nRight = 0;
    for (std::size_t i = 1; i < ends.size(); ++i)
    {
      if (ends[i].first.x <= ends[nLeft].first.x)
        nLeft = i;
      if (ends[i].first.x > ends[nRight].first.x)
        nRight = i;
    }
    for (const auto& [strSide, n] : {std::pair<const char*, std::size_t>{"LEFT", nLeft}, {"RIGHT", nRight}})
    {
      const auto& [p, h] = ends[n];
      child.SetDirection(strSide);
      child.DimMoveTo(p.x, p.y, 0, CString(), 0, 1, 0);
      child.DimLineTo(h, 0, CProgramSettingMng::Comma(h), 1);
    }
  }
  Merge(pDom, child);
}
