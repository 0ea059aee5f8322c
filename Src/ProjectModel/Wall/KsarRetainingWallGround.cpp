// The ground a retaining wall passes through: along-wall order of face points, the soil layer named
// at a point from the geological column there, the take-off label, and the wall's soil,
// earth-pressure and water record lists.
#include "Wall/KsarRetainingWallGround.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSoilInformatinAtRet.h"
#include "Wall/WallPointLists.h"

#include "BoringData.h"
#include "Layer/MeshLayer.h"
#include "Lists.h"
#include "Maps.h"
#include "ObjectContainers.h"
#include "SoilNameTable.h"

#include <cmath>
#include <memory>

namespace
{
// The project root of the wall's site; null without either.
const CKsarDataStd* RootOf(const CKsarRetainingWall& wall)
{
  const CKsarObj* pSite = wall.GetTempObj();
  return pSite ? pSite->GetDataStd() : nullptr;
}
} // namespace

// Orders the points by repeatedly moving the one with the smallest abscissa from the copy to the
// output, measured from the wall's start or end IP. The comparison is strict, so points at equal
// distance keep their input order. Repeated points are dropped first.
void GetArraySort(const CKsarRetainingWall& wall, CVectorArray points, CVectorArray& out, int bFromStart)
{
  out.RemoveAll();
  ksar::wall::RemoveRepeatedPoints(points);
  const CVector vRef = wall.GetIPUpper(bFromStart ? 1 : 0);
  while (points.GetSize() > 0)
  {
    INT_PTR nBest = 0;
    double dBest = ksar::wall::Abscissa(vRef, points[0]);
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
    {
      const double d = ksar::wall::Abscissa(vRef, points[i]);
      if (d < dBest)
      {
        dBest = d;
        nBest = i;
      }
    }
    out.Add(points[nBest]);
    points.RemoveAt(nBest);
  }
}

namespace
{
// The crossings of the band with the shapes of the cells named by the keys (missing cells skipped),
// sorted along the wall.
template <class Level>
void CrossCells(const CKsarRetainingWall& wall, const Level& level, const CVectorArray& vArrBand, int bFromStart,
                CVectorArray& out)
{
  // Works for any level type with GetCellKeyArray and GetCell whose cells offer GetVecArrShape,
  // which lets strata and water levels share it.
  CStringArray arrKey;
  level.GetCellKeyArray(arrKey);
  CVectorArray vArrAll;
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
  {
    const auto* pCell = level.GetCell(arrKey[i]);
    if (!pCell)
      continue;
    CVectorArray vArrShape;
    pCell->GetVecArrShape(vArrShape);
    CVectorArray vArrClash;
    CMeshLayer::GetClashArrayPolygonAndPolygon(vArrClash, vArrBand, vArrShape, 1e-9);
    // Crossings of all cells are pooled before sorting, so a point found on the border of two
    // neighbouring cells is reduced to one by GetArraySort.
    vArrAll += vArrClash;
  }
  GetArraySort(wall, vArrAll, out, bFromStart);
}
} // namespace

namespace
{
// One record per level of the ground model that the band meets, with its crossings as outline.
template <class Level, class Map, class Lookup>
void AddCrossedLevels(const CKsarRetainingWall& wall, const Map& map, Lookup lookup, LONG nKind,
                      const CVectorArray& vArrBand, int bFromStart, CWallGroundRecords& out)
{
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    // The map supplies just the key; the typed object comes from the lookup, so the untyped
    // pointer in the map is never cast here.
    const Level* pLevel = lookup(p->key);
    CVectorArray vArrPoints;
    if (pLevel)
      CrossCells(wall, *pLevel, vArrBand, bFromStart, vArrPoints);
    // A level that is missing or not met by the band leaves no record, so each record has a
    // non-empty outline. Records follow the map's order, not elevation.
    if (vArrPoints.GetSize() == 0)
      continue;
    auto pRecord = std::make_unique<CKsarSoilInformatinAtRet>();
    pRecord->m_arrOutline = vArrPoints;
    pRecord->m_strKey = p->key;
    pRecord->m_nKind = nKind;
    out.push_back(std::move(pRecord));
  }
}

// Replaces the records of one list of the wall by copies of the built ones.
template <class Make, class Add>
void StoreRecords(const CWallGroundRecords& records, Make make, Add add)
{
  // The list must be emptied first, or the new records would join the old ones. The wall gets
  // copies; the built records stay with the caller.
  make();
  for (const auto& pRecord : records)
    *add() = *pRecord;
}
} // namespace

BOOL BuildRetaingWallSoilOrWater(const CKsarRetainingWall& wall, LONG nKind, int bFromStart,
                                 CWallGroundRecords& out)
{
  out.clear();
  CVectorArray vArrTop;
  // The upper plan points of all segments go into one pool, so the band spans the whole wall and
  // not a single tier.
  for (const CMapStringToPtr::CPair* p = wall.GetMapBit().PGetFirstAssoc(); p; p = wall.GetMapBit().PGetNextAssoc(p))
  {
    CVectorArray upper;
    CVectorArray lower;
    wall.GetSoilWallIpPoint_Exp_Plan(upper, lower, p->key);
    vArrTop += upper;
  }
  CVectorArray vArrSorted;
  GetArraySort(wall, vArrTop, vArrSorted, bFromStart);
  if (vArrSorted.GetSize() == 0)
    return FALSE;
  const CVector F = vArrSorted[0];
  const CVector G = vArrSorted[vArrSorted.GetSize() - 1];
  // The band is an upright four-cornered face through the first and last sorted points, reaching
  // 1000 above and below each: an end at z = 5 gives corners at 1005 and -995. The corners are
  // added in ring order, as the polygon crossing needs an outline.
  const CVector vUp(0, 0, 1000);
  CVectorArray vArrBand;
  vArrBand.Add(F + vUp);
  vArrBand.Add(G + vUp);
  vArrBand.Add(G - vUp);
  vArrBand.Add(F - vUp);

  const CKsarDataStd* pRoot = RootOf(wall);
  // Kind 1 builds no records, and a wall without a root has no ground model to cross. Both still
  // return TRUE with an empty list, which makes the caller clear the wall's list.
  if (!pRoot || nKind == 1)
    return TRUE;
  // Any kind other than 0 and 1 is handled as water, and its records are marked with kind 2.
  if (nKind == 0)
    AddCrossedLevels<CKsarStratum>(
        wall, pRoot->m_mapStratum, [pRoot](const CString& key) { return pRoot->GetStratum(key); }, 0, vArrBand,
        bFromStart, out);
  else
    AddCrossedLevels<CKsarGroundWaterLevel>(
        wall, pRoot->m_mapGroundWater, [pRoot](const CString& key) { return pRoot->GetGroundWater(key); }, 2,
        vArrBand, bFromStart, out);
  return TRUE;
}

BOOL GetRetaingWallSoilOrWater(CKsarRetainingWall& wall, LONG nKind, int bFromStart)
{
  CWallGroundRecords records;
  // On failure the wall's existing lists stay as they were.
  if (!BuildRetaingWallSoilOrWater(wall, nKind, bFromStart, records))
    return FALSE;
  // Kind 0 replaces the soil list and kind 1 just empties the earth-pressure list; all other kinds
  // replace the water list.
  if (nKind == 0)
    StoreRecords(records, [&] { wall.MakeSoilInformatinAtRet(0); }, [&] { return wall.AddSoilInformatinAtRet(-1); });
  else if (nKind == 1)
    wall.MakeEarthInformatinAtRet(0);
  else
    StoreRecords(records, [&] { wall.MakeWaterInformatinAtRet(0); },
                 [&] { return wall.AddWaterInformatinAtRet(-1); });
  return TRUE;
}

// Picks the layer whose top is nearest to dEL, which need not be the layer containing it. With the
// boring top at 10 and layer depths of 3 and 7, the tops are 10 and 7; dEL = 8 lies 2 from the
// first and 1 from the second, so the second layer is named and dElevation is 7.
BOOL GetSoilLayerNearestTop(const CBoringDataEx& boring, double dEL, CString& strName, double& dElevation)
{
  const CBoringData* pBest = nullptr;
  double dBestTop = 0.0;
  double dTop = boring.m_dELTop;
  for (INT_PTR i = 0; i < boring.GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = boring.GetBoringByIndex(i);
    // A missing layer leaves dTop alone, so the next one is measured from the last known bottom.
    if (!pLayer)
      continue;
    // The strict comparison keeps the upper layer on a tie, such as 8.5 between tops at 10 and 7.
    if (!pBest || std::fabs(dTop - dEL) < std::fabs(dBestTop - dEL))
    {
      pBest = pLayer;
      dBestTop = dTop;
    }
    // m_dDepth counts from the boring top, not from the layer's own top, so it is subtracted from
    // m_dELTop each time and not accumulated.
    dTop = boring.m_dELTop - pLayer->m_dDepth; // the next layer starts at this one's bottom
  }
  if (!pBest)
    return FALSE;
  strName = GetSoilNameOfCode(pBest->m_nSoilCode);
  dElevation = dBestTop;
  return TRUE;
}

BOOL GetSoilInformationAtPoint(const CKsarRetainingWall& wall, const CVector& vPoint, CString& strName,
                               double& dElevation)
{
  const CKsarDataStd* pRoot = RootOf(wall);
  if (!pRoot)
    return FALSE;
  // The column is owned here and stays alive until the layer search on its boring data has
  // finished.
  const std::unique_ptr<CKsarGeologicColSec> pColumn = pRoot->GetGeoColSecInfo(vPoint, 1);
  if (!pColumn || !pColumn->GetBoringDataEx())
    return FALSE;
  return GetSoilLayerNearestTop(*pColumn->GetBoringDataEx(), vPoint.z, strName, dElevation);
}

void GetCrossStratumCellWithBit(const CKsarRetainingWall& wall, CStringList& listCell, const CString& strKeyGroup,
                                const CString& strKeyBit)
{
  // Emptied before the checks, so the caller gets an empty list instead of leftovers when the
  // root, the segment or its upper row is missing.
  listCell.RemoveAll();
  const CKsarDataStd* pRoot = RootOf(wall);
  const CKsarRetainingWallBit* pBit = wall.GetBit(strKeyBit);
  if (!pRoot || !pBit)
    return;
  CVectorArray vArrTop;
  pBit->GetVecArrUpperApplyDepth(vArrTop);
  if (vArrTop.GetSize() == 0)
    return;
  // Without protrusion and under depth the excavation-side outline bounds the search; otherwise
  // the top line is taken again, so the search spans the top line's elevations.
  const CVectorArray vArrOutline = pBit->GetProtrusion() == 0.0 && pBit->GetUnderDepth() == 0.0
                                       ? pBit->GetBoundaryExcvWall()
                                       : vArrTop;
  // A segment without a stored excavation-side boundary can reach this point with an empty
  // outline; the list then stays empty.
  if (vArrOutline.GetSize() > 0)
    pRoot->GetCrossStratumCellWithVecArr(listCell, strKeyGroup, vArrTop, vArrOutline);
}

// Collects stratum cells met by the segment, group by group, and lets the root derive one type
// from them. Gives -1 without root, segment or outline.
LONG GetStratumTypeAmongRetWallBit(const CKsarRetainingWall& wall, const CString& strKeyBit)
{
  const CKsarDataStd* pRoot = RootOf(wall);
  const CKsarRetainingWallBit* pBit = wall.GetBit(strKeyBit);
  if (!pRoot || !pBit)
    return -1;
  CVectorArray vArrOutline;
  pBit->GetBoundary(vArrOutline);
  if (vArrOutline.GetSize() == 0)
    return -1;
  CStringList listGroup;
  // The groups are looked up from the plain outline, without protrusion or under depth, while the
  // cell search below starts from the depth-applied upper row.
  pRoot->GetArrGeoColSecGroupAsEachPoint(vArrOutline, listGroup);
  CMapStringToString mapCell;
  for (POSITION pos = listGroup.GetHeadPosition(); pos;)
  {
    const CString& strGroup = listGroup.GetNext(pos);
    CStringList listCell;
    GetCrossStratumCellWithBit(wall, listCell, strGroup, strKeyBit);
    for (POSITION q = listCell.GetHeadPosition(); q;)
    {
      const CString& strCell = listCell.GetNext(q);
      // A cell is added only if its stratum type is not yet represented, so a type spread over
      // many cells enters once. The map leads from cell key to group key.
      if (!pRoot->IsExistSameStratumType(mapCell, strGroup, strCell))
        mapCell.SetAt(strCell, strGroup);
    }
  }
  return pRoot->GetStratumTypeForBM(mapCell);
}

CString GetSoilNameBM(const CKsarRetainingWall& wall)
{
  CString strLabel;
  // The label is the wall's name and a colon, so a wall named W1 gives "W1:".
  strLabel.Format("%s:", wall.GetWallName());
  return strLabel;
}

// ---- the wall's three record lists ----------------------------------------------------------------

namespace
{
using Record = CKsarSoilInformatinAtRet;

// A negative count leaves the list as it is, while 0 empties it.
void MakeRecords(CObArray& arr, LONG n)
{
  if (n >= 0)
    ResizeObArray<Record>(arr, n);
}

// A position below 0 or at or past the end appends, which is why callers pass -1. The list owns
// the record; the returned pointer is for filling it in and must not be deleted by the caller.
Record* AddRecord(CObArray& arr, LONG nPos)
{
  // Held by a unique_ptr until the array has taken the pointer, so a failing insertion does not
  // leak the record.
  auto p = std::make_unique<Record>();
  if (nPos < 0 || nPos >= arr.GetSize())
    arr.Add(p.get());
  else
    arr.InsertAt(nPos, p.get());
  return p.release();
}

void RemoveRecord(CObArray& arr, LONG i)
{
  if (i < 0 || i >= arr.GetSize())
    return;
  // The array holds plain pointers and RemoveAt does not delete, so the record is freed first.
  // Later records move down by one index.
  delete static_cast<Record*>(arr[i]);
  arr.RemoveAt(i);
}

// An index out of range gives null, so callers can probe without checking the size. The cast
// relies on the three lists holding nothing but Record objects.
Record* GetRecord(const CObArray& arr, INT_PTR i)
{
  return i >= 0 && i < arr.GetSize() ? static_cast<Record*>(arr[i]) : nullptr;
}
} // namespace

// The soil, earth-pressure and water lists share the helpers above and thus the same index and
// ownership rules. A pointer from an Add or Get method is valid only until its record is removed
// or the list is emptied.
void CKsarRetainingWall::MakeSoilInformatinAtRet(LONG n) { MakeRecords(m_arrSoilInfo, n); }
Record* CKsarRetainingWall::AddSoilInformatinAtRet(LONG nPos) { return AddRecord(m_arrSoilInfo, nPos); }
void CKsarRetainingWall::RemoveSoilInformatinAtRet(LONG i) { RemoveRecord(m_arrSoilInfo, i); }
Record* CKsarRetainingWall::GetSoilInformatinAtRet(INT_PTR i) const { return GetRecord(m_arrSoilInfo, i); }
void CKsarRetainingWall::MakeEarthInformatinAtRet(LONG n) { MakeRecords(m_arrEarthInfo, n); }
Record* CKsarRetainingWall::AddEarthInformatinAtRet(LONG nPos) { return AddRecord(m_arrEarthInfo, nPos); }
void CKsarRetainingWall::RemoveEarthInformatinAtRet(LONG i) { RemoveRecord(m_arrEarthInfo, i); }
Record* CKsarRetainingWall::GetEarthInformatinAtRet(INT_PTR i) const { return GetRecord(m_arrEarthInfo, i); }
void CKsarRetainingWall::MakeWaterInformatinAtRet(LONG n) { MakeRecords(m_arrWaterInfo, n); }
Record* CKsarRetainingWall::AddWaterInformatinAtRet(LONG nPos) { return AddRecord(m_arrWaterInfo, nPos); }
void CKsarRetainingWall::RemoveWaterInformatinAtRet(LONG i) { RemoveRecord(m_arrWaterInfo, i); }
Record* CKsarRetainingWall::GetWaterInformatinAtRet(INT_PTR i) const { return GetRecord(m_arrWaterInfo, i); }
