// The drawing-section fixture piece.
#include "Fixture/DrawingSectionFixture.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "BoringData.h"
#include "SmartEntity.h"
#include "Plane/LineMatch.h"

#include <algorithm>
#include <vector>

namespace ksar::test
{

namespace
{

// The columns' layers: sand, weathered rock, soft rock, their bottoms below the top (m), and the
// ground water below the top (m).
constexpr LONG kLayerSoil[] = {0, 8, 9};
// Bottoms are depths from the column top, not thicknesses, so the layers are 3, 3 and 4 m thick.
// The index matches kLayerSoil, and another layer needs an entry in both arrays as well as a
// higher count in MakeBoring and in the stratum loop of AddColumnsAround.
constexpr double kLayerBottom[] = {3.0, 6.0, 10.0};
constexpr double kWaterDepth = 1.5;

// Gives a beam entity from top to toe to each side pile the wall can place; a pile for which
// GetVPosSidePile returns false is passed over.
void AddBuiltSidePiles(CTinyProject& project, CKsarRetainingWall& wall)
{
  for (CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(wall.GetMapSidePile()))
  {
    CVector top, toe;
    if (wall.GetVPosSidePile(pPile->GetKey(), top, toe))
      project.AddBeam(pPile, top, toe);
  }
}

// Builds the ground model in dependency order: the columns first, then the stratum cells and the
// water cell, which refer to the columns by key. x0 to y1 and dTop are in metres.
void AddColumnsAround(CKsarDataStd& root, double x0, double y0, double x1, double y1, double dTop)
{
  CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
  // The corners run round the rectangle. columns is filled in the same order, so corners[i] is
  // still the plan point of columns[i] when the water cell is made.
  const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  std::vector<CString> columns;
  for (int i = 0; i < 4; ++i)
  {
    CKsarGeologicColSec* pColumn = root.AddGeoColSec();
    pColumn->MakeBoring(3);
    pColumn->m_dX = corners[i][0];
    pColumn->m_dY = corners[i][1];
    CBoringDataEx* pLog = pColumn->GetBoringDataEx();
    pLog->m_strName.Format("BH-%d", i + 1);
    pLog->m_dELTop = dTop;
    // Each layer takes its values by index: the N values come out as 10, 30 and 50, and the depths
    // as 3, 6 and 10 m. The loop must not pass three layers, the length of the constant arrays.
    for (INT_PTR j = 0; j < pLog->GetBoringSize(); ++j)
    {
      CBoringData* pLayer = pLog->GetBoringByIndex(j);
      pLayer->m_nSoilCode = kLayerSoil[j];
      pLayer->m_nType = static_cast<LONG>(j);
      pLayer->m_nNValue = static_cast<LONG>(10 + 20 * j);
      pLayer->m_dDepth = kLayerBottom[j];
    }
    columns.push_back(pColumn->GetKey());
    pGroup->AddGeoColSecKey(pColumn->GetKey());
  }
  CVectorArray shape;
  pGroup->GetDefaultShapeArray(shape, CString());
  pGroup->SetVecArrShape(shape);
  // One stratum cell per layer, through the bottoms of that layer of every column.
  for (LONG j = 0; j < 3; ++j)
  {
    CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(pGroup->GetKey());
    pCell->SetTypeStratum(j);
    pGroup->AddStratumCellKey(pCell->GetKey());
    CString strNode;
    // Node names count from 1 while the stratum type counts from 0, so the top layer is type 0
    // with node "1" in every column.
    strNode.Format("%d", static_cast<int>(j + 1));
    for (const CString& strColumn : columns)
      pCell->AddGeoColSecNode(strColumn, strNode);
    // The default shape is asked for only once the cell is in the group and holds its node of
    // every column.
    pGroup->GetDefaultShapeArray(shape, pCell->GetKey());
    pCell->SetVecArrShape(shape);
  }
  CKsarGroundInfoWaterCell* pWater = root.AddWaterCell(pGroup->GetKey());
  pGroup->AddWaterCellKey(pWater->GetKey());
  // The water point is an absolute level, not a depth: a top at 7.0 m gives 7.0 - 1.5 = 5.5 m at
  // each corner.
  for (int i = 0; i < 4; ++i)
    pWater->AddGeoColSecPosition(columns[i], CVector(corners[i][0], corners[i][1], dTop - kWaterDepth));
  pGroup->GetDefaultShapeArray(shape, pWater->GetKey());
  pWater->SetVecArrShape(shape);
}

} // namespace

CDrawingSection AddDrawingSection(CTinyProject& project, LONG nSite)
{
  // Both early returns hand this back with null pointers and nDesignSec -1; the functions that add
  // members test pSection to recognise it.
  CDrawingSection out;
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite)
    return out;
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  if (walls.GetSize() < 4)
    return out;
  // The long walls: the first and the third (20 m).
  std::vector<CKsarRetainingWall*> w;
  for (INT_PTR i = 0; i < 4; ++i)
    w.push_back(pSite->GetRetainingWall(walls[i]));
  // The walls follow one another round the pit, so long and short ones alternate. If the first is
  // the shorter, moving it to the back turns 0, 1, 2, 3 into 1, 2, 3, 0 and puts the long pair at
  // indices 0 and 2.
  if (w[0]->GetLength(1) < w[1]->GetLength(1))
    std::rotate(w.begin(), w.begin() + 1, w.end());
  out.pWallLeft = w[0];
  out.pWallRight = w[2];
  AddBuiltSidePiles(project, *out.pWallLeft);
  AddBuiltSidePiles(project, *out.pWallRight);

  // The cut: from the middle of the left wall square across to the right wall.
  const CVector a0 = out.pWallLeft->GetIPUpper(1);
  const CVector a1 = out.pWallLeft->GetIPUpper(0);
  const CVector b0 = out.pWallRight->GetIPUpper(1);
  const CVector b1 = out.pWallRight->GetIPUpper(0);
  const CDPoint mid((a0.x + a1.x) / 2.0, (a0.y + a1.y) / 2.0);
  const CDPoint along = CDPoint(a1.x - a0.x, a1.y - a0.y).GetUnitVector();
  CDPoint foot = mid;
  // Crosses the line through mid, square to the left wall, with the line of the right wall. The
  // second and fourth arguments are directions, not end points; a wall along (0, 1) gives the cut
  // direction (-1, 0).
  GetXyMatchLineAndLine(mid, CDPoint(-along.y, along.x), CDPoint(b0.x, b0.y),
                        CDPoint(b1.x - b0.x, b1.y - b0.y), &foot);

  out.pSection = pSite->AddDesignSec();
  out.pSection->m_strSectionName = "A-A";
  // The index is read straight after the add, while the new section is the last one in the site's
  // list.
  out.nDesignSec = pSite->GetDesignSecSize() - 1;
  CKsarDanmyun* pDanmyun = out.pSection->GetDanmyun();
  pDanmyun->m_vOrigin = CVector(mid.x, mid.y, 0.0);
  pDanmyun->m_arrVecPoint.Add(CVector(mid.x, mid.y, kDrawingSectionGround / 1000.0));
  pDanmyun->m_arrVecPoint.Add(CVector(foot.x, foot.y, kDrawingSectionGround / 1000.0));
  // Plan points are in metres but the section's own coordinates are in mm, so a foot 15 m from mid
  // gives a span of 15000.
  const double span = (foot - mid).GetLength() * 1000.0;
  // The row order fixes the side numbers: the member fixtures read side 0 as the left wall and
  // side 1 as the right. dFacing is the sign of the section's x that points into the pit.
  const struct
  {
    CKsarRetainingWall* pWall;
    CDPoint point;
    double dFacing;
    bool bKey;
  } sides[] = {{out.pWallLeft, mid, 1.0, true}, {out.pWallRight, foot, -1.0, false}};
  for (const auto& s : sides)
  {
    CKsarAnalysisSoilInfo* pInfo = pDanmyun->AddAnalysisSoilInfo(-1);
    pInfo->SetGUID(s.pWall->GetKey());
    pInfo->m_vPos = CVector(s.point.x, s.point.y, kDrawingSectionGround / 1000.0);
    pInfo->m_ptSideDir = CDPoint(s.dFacing, 0.0);
    pInfo->m_dGroundLevel = kDrawingSectionGround;
    // The side pile is looked up at m_vPos, so the position has to be set before this.
    if (s.bKey)
      pInfo->SetSidePileKey(s.pWall->GetSidePileSkeyAtPoint(pInfo->m_vPos));
  }
  pDanmyun->m_arrPoint.Add(CDPoint(0.0, kDrawingSectionBottom));
  pDanmyun->m_arrPoint.Add(CDPoint(span, kDrawingSectionBottom));

  // The grouting zone along the whole left wall.
  out.pGrouting = pSite->AddGrouting();
  project.AddPiece(out.pGrouting)->SetEttKeyRef(out.pWallLeft->GetKeyEtt(), CString());
  out.pGrouting->SetIdxDB(0);
  const CKsarDBGrouting* pType = project.Catalogue().m_pDBDefault->GetGrouting(0);
  if (pType)
    out.pGrouting->SetDBNameRWallBit(pType->m_strSoilWall);
  CVectorArray upper, lower;
  // Upper and lower edges use the same plan points in the same order, so they pair up into an
  // upright band 5 m high.
  upper.Add(CVector(a0.x, a0.y, 6.0));
  upper.Add(CVector(a1.x, a1.y, 6.0));
  lower.Add(CVector(a0.x, a0.y, 1.0));
  lower.Add(CVector(a1.x, a1.y, 1.0));
  out.pGrouting->SetVecArrayUpper(upper);
  out.pGrouting->SetVecArrayLower(lower);

  // Boring columns on a square 10 m outside the pit's corners.
  double x0 = a0.x, x1 = a0.x, y0 = a0.y, y1 = a0.y;
  // The ends of the two long walls are also the corners of the pit, so their extremes bound it. A
  // pit from x = 0 to 15 puts the columns at x = -10 and 25.
  for (const CVector& v : {a0, a1, b0, b1})
  {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  AddColumnsAround(project.Root(), x0 - 10.0, y0 - 10.0, x1 + 10.0, y1 + 10.0,
                   kDrawingSectionGround / 1000.0);
  pSite->m_bCheckDrain = 1;
  pSite->m_bCheckRock = 1;
  return out;
}

} // namespace ksar::test
