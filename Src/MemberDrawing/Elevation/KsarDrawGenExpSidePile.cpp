// CKsarDrawGen: the side piles, sheet piles, columns and lagging detail of the developed elevation,
// and the side-pile list they leave for the spacing chain.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Elevation/ElevationOptions.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Skedra/Skedra.h"

#include <algorithm>
#include <vector>

using namespace KsarDraw;

namespace
{

constexpr LONG kCIPEnv = 18;
constexpr LONG kSCWEnv = 19;
constexpr LONG kLaggingEnv = 16;
constexpr LONG kTextEnv = 40;
// The piles take the side-pile environment of the plans and sections, whatever the caller's canvas
// holds, in the line colour the elevation gives them.
constexpr LONG kSidePileEnv = 10;
constexpr int kPileColour = 6;
constexpr int kLaggingColour = 7;
// The lagging detail is drawn on walls longer than this (mm).
constexpr double kLaggingMinLength = 4000.0;
// Boards of the detail: ten each way from the centre level, this far apart (mm).
constexpr int kLaggingBoards = 10;
constexpr double kLaggingBoardPitch = 300.0;
// SCW columns overlap by this much (mm).
constexpr double kSCWOverlap = 100.0;

void SortUp(CDoubleArray& list)
{
  std::vector<double> v(static_cast<std::size_t>(list.GetSize()));
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    v[static_cast<std::size_t>(i)] = list[i];
  std::sort(v.begin(), v.end());
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    list[i] = v[static_cast<std::size_t>(i)];
}

// The H piles of a wall: each pile in use with both beam ends, then the wall's end.
void DrawHPiles(CKsarDrawMaterial& material, CSkedra& piles, const CDevelopedWall& w, CDBMatBeam* pSection,
                CDoubleArray& all, CDoubleArray& own)
{
  for (const CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(w.pWall->GetMapSidePile()))
  {
    CVector S, E;
    if (!pPile->IsUse() || !pPile->GetBeamPosStt(S) || !pPile->GetBeamPosEnd(E))
      continue;
    material.DrawHBeam_Vert(&piles, pSection, w.Point(S), w.Point(E), 0, 0, 0);
    all.Add(w.X(S));
    own.Add(w.X(S));
  }
  all.Add(w.X(w.L0));
  own.Add(w.X(w.L0));
}

// The sheet piles of a wall at its default distances; FALSE without the sheet-pile section.
bool DrawSheetPiles(CKsarDrawMaterial& material, CSkedra& piles, const CDevelopedWall& w,
                    CDBMatSheetPile* pSheet, CDoubleArray& all)
{
  if (!pSheet)
    return false;
  CDoubleArray dists;
  w.pWall->GetDefaultSidePileDistSheet(dists);
  for (INT_PTR i = 0; i < dists.GetSize(); ++i)
  {
    const CVector V1 = w.pWall->GetDistVector(dists[i] * kMPerMm, 1);
    const CVector V2 = w.pWall->GetDistVector(dists[i] * kMPerMm, 0);
    all.Add(w.X(V1));
    material.DrawSheetHBeam_Vert(&piles, pSheet,
                                 CDPoint(w.X(V1), V1.z * kMmPerM + w.pWall->GetTopExtension()),
                                 CDPoint(w.X(V2), V2.z * kMmPerM - w.pWall->GetBottomExtension()), 0);
  }
  return true;
}

// The CIP or SCW columns of a segment, side by side along the wall from its start.
void DrawColumns(const CKsarDBDrawStd* pStd, CSkedra& columns, const CDevelopedWall& w,
                 const CKsarRetainingWallBit& bit, const CKsarDBRetainingWall& record)
{
  const bool bSCW = record.m_nWallKind == kWallKindSCW;
  const double step = kMmPerM * record.m_dThick - (bSCW ? kSCWOverlap : 0.0);
  if (!(step > 0.0) || !IsUsableDivisor(step))
    return;
  SelectEnv(pStd, &columns, bSCW ? kSCWEnv : kCIPEnv);
  const double half = step / 2.0;
  const int n = CountOf(std::trunc((w.dLength - half) / step));
  for (int i = 0; i < n; ++i)
  {
    CVector U, W;
    if (!bit.GetDistVector(i * step * kMPerMm, U, W))
      continue;
    columns.Rectangle(w.X(U) - half, U.z * kMmPerM, w.X(W) + half, W.z * kMmPerM);
  }
}

} // namespace

void CKsarDrawGen::DrawLaggingDetail(CSkedra* pDom, CSkedra& lagging, CSkedra& text, CDoubleArray& piles,
                                     const CKsarRetainingWallBit& bit, const CKsarDBRetainingWall& record,
                                     const CDBMatBeam* pSection, double dScaleDim)
{
  SelectEnv(m_pDBDrawStd, &lagging, kLaggingEnv);
  const double CTC = kMmPerM * record.m_dSpace;
  const double t = kMmPerM * record.m_dThick;
  const double B = pSection ? pSection->m_dB : 0.0;
  SortUp(piles);
  const double cx = piles[piles.GetSize() / 2];
  CVector U, W;
  if (!bit.GetDistVector(0.0, U, W))
    return;
  const double cy = (U.z + W.z) * kMmPerM / 2.0;
  for (const double s1 : {-1.0, 1.0})
    for (const double s2 : {1.0, -1.0})
      for (int k = 0; k < kLaggingBoards; ++k)
      {
        const double y = cy + s2 * kLaggingBoardPitch * k;
        lagging.LineTo(cx + s1 * (CTC - B / 2.0), y, cx + s1 * B / 2.0, y);
      }
  const double R = CTC * 2.3 * 0.5;
  lagging.TrimByCircle(CDPoint(cx, cy), R, 1);
  lagging.Circle(cx, cy, R, 0, 0.0);
  CString strThick;
  strThick.Format("t = %.0fmm", t);
  const double w = pDom->GetTextWidth(strThick, 0);
  text.GiSiArrowExtend(cx + CTC / 2.0, cy, 15.0 * dScaleDim, w, 7, "토류판", strThick, 0);
}

void CKsarDrawGen::DrawSidePile_Exp(CSkedra* pDom, LONG, int)
{
  // The list belongs to this drawing: a chain drawn after it never shows piles of an earlier one.
  m_arrDistSidePile.RemoveAll();
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDrawMaterial || !pDom ||
      !IsElevationOptionOn(m_pDBDrawStd, kElevationSidePileOption))
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
  CSkedra collect = MakeChild(m_pDBDrawStd, pDom);
  CSkedra piles = MakeChild(m_pDBDrawStd, pDom, kSidePileEnv);
  piles.SetLineColor(kPileColour);
  CSkedra columns = MakeChild(m_pDBDrawStd, pDom);
  CSkedra lagging = MakeChild(m_pDBDrawStd, pDom);
  lagging.SetLineColor(kLaggingColour);
  CSkedra text = MakeChild(m_pDBDrawStd, pDom, kTextEnv);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    CDoubleArray own;
    piles.ClearEtt(1, 0);
    columns.ClearEtt(1, 0);
    lagging.ClearEtt(1, 0);
    const LONG nKind = w.pWall->GetSidePileBeamType();
    CObject* pSection = w.pWall->GetSidePileBeamOfRetWallDB();
    CDBMatBeam* pBeam = nKind == kSidePileH ? dynamic_cast<CDBMatBeam*>(pSection) : nullptr;
    if (nKind == kSidePileH)
      DrawHPiles(material, piles, w, pBeam, m_arrDistSidePile, own);
    else if (nKind == kSidePileSheet &&
             !DrawSheetPiles(material, piles, w, dynamic_cast<CDBMatSheetPile*>(pSection), m_arrDistSidePile))
      continue;
    for (const CKsarRetainingWallBit* pBit :
         ksar::site::MapMembers<CKsarRetainingWallBit>(w.pWall->GetMapBit()))
    {
      const CKsarDBRetainingWall* pRecord = w.pWall->GetDBDataBit(pBit->GetKey());
      if (!pRecord)
        continue;
      if (pRecord->m_nWallKind == kWallKindLagging && w.dLength > kLaggingMinLength && own.GetSize() > 0)
      {
        DrawLaggingDetail(pDom, lagging, text, own, *pBit, *pRecord, pBeam, collect.GetScaleDim());
        collect << lagging;
        collect << text;
      }
      else if (pRecord->m_nWallKind == kWallKindCIP || pRecord->m_nWallKind == kWallKindSCW)
        DrawColumns(m_pDBDrawStd, columns, w, *pBit, *pRecord);
    }
    TrimByCutOuts(piles, w.strKey);
    TrimByCutOuts(columns, w.strKey);
    TrimByCutOuts(lagging, w.strKey);
    collect << piles;
    collect << columns;
  }
  SortUp(m_arrDistSidePile);
  Merge(pDom, collect);
}

void CKsarDrawGen::DimSidePile_Exp(CSkedra* pDom, LONG nGroup, LONG& nRow)
{
  DimPositionChain(pDom, nGroup, nRow, m_arrDistSidePile, "SIDEPILE");
}
