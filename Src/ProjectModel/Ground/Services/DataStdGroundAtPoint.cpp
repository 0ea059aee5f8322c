// Ground at a plan point: the enclosing column group, a geological column built there from the
// group's stratum and water cells, the nearest column, the stratum cells a wall meets, and the
// stratum-type tests of the take-off.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/Services/TerrainSurfaces.h"
#include "Member/SmartContainers.h"

#include "BoringData.h"
#include "Layer/MeshLayer.h"
#include "Lists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Tolerance for cutting an outline edge with a cell's shape.
constexpr double kClashTolerance = 1e-9;
// Tolerance for deciding that such a crossing lies on the given line.
constexpr double kOnLineTolerance = 1e-6;
// Shifts both ends of the elevation band in GetCrossStratumCellWithVecArr downwards by the same
// small amount.
constexpr double kElevationTolerance = 0.00001;
} // namespace

CKsarGeologicColSecGroup* CKsarDataStd::GetGeoGroupEnclosePos(const CVector& vPos) const
{
  // The first enclosing group in map order is returned, so where groups overlap the order of the
  // map decides. The pointer refers to the root's own group; the caller must not delete it.
  for (CKsarGeologicColSecGroup& group : SmartItems<CKsarGeologicColSecGroup>(m_mapGeoColSecGroup))
  {
    CVector vCross;
    if (group.IsInside(vCross, vPos, CString()))
      return &group;
  }
  return nullptr;
}

void CKsarDataStd::GetArrGeoColSecGroupAsEachPoint(const CVectorArray& vArrPos, CStringList& listKey) const
{
  listKey.RemoveAll();
  for (INT_PTR i = 0; i < vArrPos.GetSize(); ++i)
    if (const CKsarGeologicColSecGroup* pGroup = GetGeoGroupEnclosePos(vArrPos[i]))
      if (!listKey.Find(pGroup->GetKey()))
        listKey.AddTail(pGroup->GetKey());
}

std::unique_ptr<CKsarGeologicColSec> CKsarDataStd::GetGeoColSecInfo(const CVector& vPos, LONG nMode,
                                                                    std::optional<double> dTopEL) const
{
  const CKsarGeologicColSecGroup* pGroup = GetGeoGroupEnclosePos(vPos);
  if (!pGroup)
    return nullptr;
  // The top is chosen in this order: the caller's dTopEL, the terrain elevation at the point, and
  // the point's own z when no terrain is met.
  double dTop = vPos.z;
  if (dTopEL)
    dTop = *dTopEL;
  else
  {
    CString strSurface;
    CVector vTerrain;
    if (GetTerrainCrossing(m_pMeshDataStd, vPos, vTerrain, strSurface))
      dTop = vTerrain.z;
  }

  auto pColSec = std::make_unique<CKsarGeologicColSec>();
  CBoringDataEx* pBoring = pColSec->GetBoringDataEx();
  pBoring->m_dELTop = dTop;
  pColSec->m_dX = vPos.x;
  pColSec->m_dY = vPos.y;
  // One layer per stratum cell is made in advance; the loop below fills them from index 0.
  pColSec->MakeBoring(pGroup->GetStratumCellCount());

  CStringArray arrKey;
  pGroup->GetSortedStratumCellKeyArray(arrKey);
  // Index of the next layer to fill. It runs apart from i and advances only after a cell has
  // supplied a layer, so a skipped cell leaves no gap between filled layers.
  LONG c = 0;
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
  {
    const CKsarGroundInfoStratumCell* pCell = pGroup->GetStratumCell(arrKey[i]);
    CVector vBottom;
    if (!pCell || !pGroup->IsInside(vBottom, vPos, arrKey[i]))
      continue;
    CBoringData* pLayer = pBoring->GetBoringByIndex(c);
    if (!pLayer)
      break;
    const LONG nType = pCell->GetStratumType();
    pLayer->m_nType = nType;
    // Depth counts down from the column top to where the cell is met: top 20 and cell at 12.5 give
    // 7.5.
    pLayer->m_dDepth = dTop - vBottom.z;
    if (pLayer->m_dDepth < 0.0)
    {
      // The cell lies above the top: its layer goes and the next cell fills the same place.
      pColSec->RemoveBoring(c);
      continue;
    }
    if (const CKsarGeologicColSec* pNear = pCell->GetGeoColSecNear(vPos, nType))
    {
      // Node numbers count from 1 and layers from 0, so node 3 reads layer 2 of the near column.
      const LONG nSource = pCell->GetNode(pNear->GetKey()) - 1;
      if (const CBoringData* pSource = pNear->GetBoringDataEx()->GetBoringByIndex(nSource))
      {
        // Each cell with a usable near column sets the name again, so the last one gives the
        // column its name.
        pBoring->m_strName = pNear->GetBoringDataEx()->m_strName;
        pLayer->m_nSoilCode = pSource->m_nSoilCode;
        // Mode 0 lets the group fill in the layer's values, mode 1 the near column. With another
        // mode the layer keeps just the type, depth and soil code set above.
        if (nMode == 0)
          pGroup->SetBoringDataAccordingDist(pColSec.get(), vPos, c, nType);
        else if (nMode == 1)
          pNear->SetBoringDataFrAnother(pColSec.get(), c, nSource);
      }
    }
    ++c;
  }

  // Each water cell met at the point overwrites the level, so the last one in the group's list
  // counts.
  for (POSITION pos = pGroup->GetListKeyWaterCell().GetHeadPosition(); pos;)
  {
    const CString& strKey = pGroup->GetListKeyWaterCell().GetNext(pos);
    CVector vWater;
    if (pGroup->IsInside(vWater, vPos, strKey))
    {
      pBoring->m_bWater = 1;
      pBoring->m_dELWater = vWater.z;
    }
  }
  return pColSec;
}

std::unique_ptr<CKsarGeologicColSec> CKsarDataStd::GetGeoColSecInfoArray(const CVector& vPos,
                                                                         LONG nMode) const
{
  return GetGeoColSecInfo(vPos, nMode);
}

CKsarGeologicColSec* CKsarDataStd::GetGeoColSecNearByPos(const CVector& vPos) const
{
  CKsarGeologicColSec* pBest = nullptr;
  double dBest = 0.0;
  for (CKsarGeologicColSec& col : SmartItems<CKsarGeologicColSec>(m_mapGeoColSec))
  {
    // A column without layers has no layer 0 whose position could be asked for.
    if (col.GetBoringDataEx()->GetBoringSize() <= 0)
      continue;
    const CVector vTop = col.GetPosition(0);
    // Distance is measured in plan only, so the height of vPos has no influence. On a tie the
    // column met first stays, because the test below is strict.
    const double dDist = std::hypot(vTop.x - vPos.x, vTop.y - vPos.y);
    if (!pBest || dDist < dBest)
    {
      pBest = &col;
      dBest = dDist;
    }
  }
  return pBest;
}

void CKsarDataStd::GetCrossStratumCellWithVecArr(CStringList& listKey, const CString& strKeyGroup,
                                                 const CVectorArray& vArrLine,
                                                 const CVectorArray& vArrOutline) const
{
  listKey.RemoveAll();
  const CKsarGeologicColSecGroup* pGroup = GetGeoColSecGroup(strKeyGroup);
  if (!pGroup)
    return;
  double dLow = 0.0;
  double dHigh = 0.0;
  for (INT_PTR i = 0; i < vArrOutline.GetSize(); ++i)
  {
    // The first point sets both limits. Starting from the zeros above would stretch an outline
    // between 12 and 20 down to 0.
    dLow = i == 0 ? vArrOutline[i].z : std::min(dLow, vArrOutline[i].z);
    dHigh = i == 0 ? vArrOutline[i].z : std::max(dHigh, vArrOutline[i].z);
  }

  CMap<CString, const CString&, double, double> mapZ; // cell key -> elevation of its last crossing
  CStringArray arrKey;
  pGroup->GetSortedStratumCellKeyArray(arrKey);
  const INT_PTR nEdges = vArrOutline.GetSize();
  for (INT_PTR k = 0; k < arrKey.GetSize(); ++k)
  {
    const CKsarGroundInfoStratumCell* pCell = pGroup->GetStratumCell(arrKey[k]);
    if (!pCell)
      continue;
    CVectorArray vArrShape;
    pCell->GetVecArrShape(vArrShape);
    if (vArrShape.GetSize() == 0)
      continue;
    for (INT_PTR i = 0; i < nEdges; ++i)
    {
      const CVector& a = vArrOutline[i];
      // The modulo closes the outline: with four points, edge 3 runs from point 3 back to point 0.
      const CVector& b = vArrOutline[(i + 1) % nEdges];
      CVector vCross;
      if (!CMeshLayer::GetTpCrossPolygonToLine(vCross, vArrShape, a, b, FALSE, CVector(), 0, kClashTolerance))
        continue;
      bool bOnLine = false;
      // A crossing on any segment of vArrLine is dropped. With fewer than two points there is no
      // segment, and every crossing counts.
      for (INT_PTR j = 0; j + 1 < vArrLine.GetSize() && !bOnLine; ++j)
        bOnLine = CMeshLayer::IsInLine(vCross, vArrLine[j], vArrLine[j + 1], kOnLineTolerance) != FALSE;
      if (!bOnLine)
        mapZ.SetAt(arrKey[k], vCross.z);
    }
  }

  // The band includes its lower end and excludes its upper one: for an outline from 10 to 20,
  // crossings at 10 and 9.999995 are taken and one at 20 is not. Keys are listed in map order, not
  // by elevation.
  for (const auto* p = mapZ.PGetFirstAssoc(); p; p = mapZ.PGetNextAssoc(p))
    if (dLow <= p->value + kElevationTolerance && p->value < dHigh - kElevationTolerance)
      listKey.AddTail(p->key);
  if (!listKey.IsEmpty())
    return;
  // Fallback when no crossing lies in the band: the cell whose crossing is closest at or below the
  // lower end. Crossings above the band are not considered, so the list can stay empty.
  const CString* pNearest = nullptr;
  double dNearest = std::numeric_limits<double>::max();
  for (const auto* p = mapZ.PGetFirstAssoc(); p; p = mapZ.PGetNextAssoc(p))
    if (p->value <= dLow && dLow - p->value < dNearest)
    {
      dNearest = dLow - p->value;
      pNearest = &p->key;
    }
  if (pNearest)
    listKey.AddTail(*pNearest);
}

BOOL CKsarDataStd::IsExistSameStratumType(const CMapStringToString& mapCell, const CString& strKeyGroup,
                                          const CString& strKeyCell) const
{
  const CKsarGeologicColSecGroup* pGroup = GetGeoColSecGroup(strKeyGroup);
  const CKsarGroundInfoStratumCell* pGiven = pGroup ? pGroup->GetStratumCell(strKeyCell) : nullptr;
  if (!pGiven)
    return FALSE;
  // The map holds cell keys with their group keys as values. Entries that no longer resolve are
  // skipped, and if the given cell is itself in the map under its group, it matches itself.
  for (POSITION pos = mapCell.GetStartPosition(); pos;)
  {
    CString strCell;
    CString strGroup;
    mapCell.GetNextAssoc(pos, strCell, strGroup);
    const CKsarGeologicColSecGroup* pOwner = GetGeoColSecGroup(strGroup);
    const CKsarGroundInfoStratumCell* pCell = pOwner ? pOwner->GetStratumCell(strCell) : nullptr;
    if (pCell && pCell->GetStratumType() == pGiven->GetStratumType())
      return TRUE;
  }
  return FALSE;
}

LONG CKsarDataStd::GetStratumTypeForBM(const CMapStringToString& mapCell) const
{
  if (mapCell.IsEmpty())
    return -1;
  // More than one cell gives 0 without looking at the types, even when they are all equal.
  if (mapCell.GetCount() > 1)
    return 0;
  POSITION pos = mapCell.GetStartPosition();
  CString strCell;
  CString strGroup;
  mapCell.GetNextAssoc(pos, strCell, strGroup);
  // The cell is looked up by its own key alone; the group key read with it is not needed.
  const CKsarGroundInfoStratumCell* pCell = GetStratumCell(strCell);
  return pCell ? pCell->GetStratumType() : -1;
}
