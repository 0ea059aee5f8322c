// The retaining wall: destruction, copy, stream and the relinking after a load or a copy.
#include "Wall/KsarRetainingWall.h"

#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/MemberCopy.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "ObjectContainers.h"

#include <algorithm>
#include <utility>

namespace
{
// Raise this with each field block added to the record and read the new block behind its own
// version test, as IoTail and Serialize do. Otherwise older records would be read past their end.
constexpr int kVersion = 5;
// Smallest stored soil record: version, empty outline, two empty texts, kind.
constexpr std::size_t kSoilInfoBytes = 14;

// Owned objects loaded aside; deleted unless taken over.
struct LoadedMap
{
  // After the swap in Serialize this map holds the wall's former objects, so the destructor frees
  // either those or, when loading throws, the partly loaded ones.
  CMapStringToPtr map;
  ~LoadedMap() { DeleteSmartMap(map); }
};
struct LoadedArray
{
  CObArray array;
  ~LoadedArray() { DeleteObArrayEntries(array); }
};

// Serves both directions, on m_d when storing and on the local copy when loading. The argument
// order is the stored order, so moving or inserting one makes existing records unreadable.
void IoFixed(CArchive& ar, auto& f)
{
  IoAll(ar, f.m_nIdxDBLast, f.m_bExcavateDir, f.m_nReserved, f.m_strSidePileSection, f.m_dTopExtension,
        f.m_dBottomExtension, f.m_dSidePileSpace, f.m_dSidePileDistStt, f.m_dSidePileDistEnd,
        f.m_strGroupName, f.m_dSidePileTopOffset, f.m_strName, f.m_nSidePileReserved);
  for (double& d : f.m_dHeightDan)
    Io(ar, d);
  f.m_arrIP.Serialize(ar);
  f.m_arrMiddleIP.Serialize(ar);
}

// Version 1, for example, reads the ground and excavation points and leaves the basic and reserved
// points alone. Storing passes kVersion, so all four parts are written.
void IoTail(CArchive& ar, auto& f, int v)
{
  f.m_arrGroundPoint.Serialize(ar);
  if (v > 0)
    f.m_arrExcavePoint.Serialize(ar);
  if (v > 1)
  {
    f.m_arrBasicPosUpper.Serialize(ar);
    f.m_arrBasicPosLower.Serialize(ar);
  }
  if (v > 2)
    f.m_arrReservedPoint.Serialize(ar);
}
} // namespace

CKsarRetainingWall::~CKsarRetainingWall()
{
  DeleteMember();
  DeleteObArrayEntries(m_arrEarthInfo);
  DeleteObArrayEntries(m_arrWaterInfo);
}

// Leaves the earth and water records in place; the destructor deletes those two lists separately.
void CKsarRetainingWall::DeleteMember()
{
  DeleteSmartMap(m_mapBit);
  DeleteSmartMap(m_mapSidePile);
  DeleteObArrayEntries(m_arrSoilInfo);
}

// The target also keeps its own earth and water records, plan marks and working distance lists, as
// none of them is assigned here. A new field in CData must be added by hand, because the block is
// not copied whole.
CKsarRetainingWall& CKsarRetainingWall::operator=(const CKsarRetainingWall& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  const CData& s = src.m_d;
  m_d.m_bExcavateDir = s.m_bExcavateDir;
  m_d.m_arrIP = s.m_arrIP;
  m_d.m_arrMiddleIP = s.m_arrMiddleIP;
  std::copy(std::begin(s.m_dHeightDan), std::end(s.m_dHeightDan), std::begin(m_d.m_dHeightDan));
  m_d.m_strSidePileSection = s.m_strSidePileSection;
  m_d.m_dTopExtension = s.m_dTopExtension;
  m_d.m_dSidePileDistStt = s.m_dSidePileDistStt;
  m_d.m_dSidePileDistEnd = s.m_dSidePileDistEnd;
  m_d.m_dBottomExtension = s.m_dBottomExtension;
  m_d.m_dSidePileSpace = s.m_dSidePileSpace;
  m_d.m_strGroupName = s.m_strGroupName;
  m_d.m_nSidePileReserved = s.m_nSidePileReserved;
  m_d.m_strCornerPileType = s.m_strCornerPileType;
  m_d.m_dCornerPileAngle = s.m_dCornerPileAngle;
  // Stored data a copy would otherwise lose.
  m_d.m_nIdxDBLast = s.m_nIdxDBLast;
  m_d.m_strName = s.m_strName;
  m_d.m_arrBasicPosUpper = s.m_arrBasicPosUpper;
  m_d.m_arrBasicPosLower = s.m_arrBasicPosLower;
  m_d.m_arrExcavePoint = s.m_arrExcavePoint;
  CopyObArray<CKsarSoilInformatinAtRet>(m_arrSoilInfo, src.m_arrSoilInfo);
  CopySmartMap<CKsarRetainingWallBit>(m_mapBit, src.m_mapBit);
  CopySmartMap<CKsarSidePile>(m_mapSidePile, src.m_mapSidePile);
  return *this;
}

void CKsarRetainingWall::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRetainingWall::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRetainingWall>(pSrc);
}

// Both branches must keep the same sequence: base, version, fixed part, segments, side piles,
// tail, soil records, corner pile.
void CKsarRetainingWall::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    CKsarSmartData::Serialize(ar);
    int v = kVersion;
    Io(ar, v);
    IoFixed(ar, m_d);
    SerializeSmartMap<CKsarRetainingWallBit>(ar, m_mapBit);
    SerializeSmartMap<CKsarSidePile>(ar, m_mapSidePile);
    IoTail(ar, m_d, kVersion);
    SerializeObArray<CKsarSoilInformatinAtRet>(ar, m_arrSoilInfo, kSoilInfoBytes);
    IoAll(ar, m_d.m_strCornerPileType, m_d.m_dCornerPileAngle);
    return;
  }
  // The base part is read into a temporary too, since an exception further down must not leave
  // this wall with a new base and old members.
  CKsarSmartData base;
  base.CKsarSmartData::Serialize(ar);
  int v = 0;
  Io(ar, v);
  CheckStoredVersion(ar, v, kVersion, "CKsarRetainingWall");
  // Starts from the current values rather than the defaults, so fields missing from an older
  // record survive the move below. A version 4 record, for instance, leaves the corner-pile type
  // and angle as they were.
  CData loaded = m_d;
  IoFixed(ar, loaded);
  LoadedMap bits;
  LoadedMap piles;
  SerializeSmartMap<CKsarRetainingWallBit>(ar, bits.map);
  SerializeSmartMap<CKsarSidePile>(ar, piles.map);
  IoTail(ar, loaded, v);
  LoadedArray soil;
  if (v > 3)
    SerializeObArray<CKsarSoilInformatinAtRet>(ar, soil.array, kSoilInfoBytes);
  if (v > 4)
    IoAll(ar, loaded.m_strCornerPileType, loaded.m_dCornerPileAngle);

  // The archive is not read beyond this point; the results are now taken over together.
  TakeStoredBase(base);
  m_d = std::move(loaded);
  SwapOwnedPointers(m_mapBit, bits.map);
  SwapOwnedPointers(m_mapSidePile, piles.map);
  // Without this test a record of version 3 or lower would swap in the empty array, and the wall's
  // present soil records would be deleted with it.
  if (v > 3)
    SwapOwnedPointers(m_arrSoilInfo, soil.array);
  // Must follow the swaps: the members were loaded into local maps and now belong to the wall's
  // own maps.
  InitSmartData();
}

void CKsarRetainingWall::InitSmartData()
{
  SetMapParentAll(m_mapBit);
  SetMapParentAll(m_mapSidePile);
}

void CKsarRetainingWall::SetTempPointer()
{
  for (CMapStringToPtr* pMap : {&m_mapBit, &m_mapSidePile})
    for (CKsarSmartData& data : SmartItems<CKsarSmartData>(*pMap))
      data.SetTempObj(GetTempObj());
}

// Call it once the site pointer is set. If just one list is empty both are rebuilt, and without a
// site the filled one is lost as well.
void CKsarRetainingWall::SetBasicPosAfterSerialize()
{
  if (m_d.m_arrBasicPosUpper.GetSize() == 0 || m_d.m_arrBasicPosLower.GetSize() == 0)
    SetArrBasicPosByTempData();
}

namespace
{
// Also catches the -1 that GetSoilIP gives for an empty IP list.
CVector PointOrZero(const CVectorArray& arr, LONG i)
{
  return i >= 0 && i < arr.GetSize() ? arr.GetAt(i) : CVector();
}
} // namespace

// With a site, each list ends up with exactly two points, start then end, even if an index is out
// of range. IP indices 3, 4, 5 give the site's points 3 and 5.
void CKsarRetainingWall::SetArrBasicPosByTempData()
{
  m_d.m_arrBasicPosUpper.RemoveAll();
  m_d.m_arrBasicPosLower.RemoveAll();
  const CKsarObj* pObj = GetTempObj();
  if (!pObj)
    return;
  const LONG a = GetSoilIP(TRUE);
  const LONG b = GetSoilIP(FALSE);
  m_d.m_arrBasicPosUpper.Add(PointOrZero(pObj->m_arrIPUpper, a));
  m_d.m_arrBasicPosUpper.Add(PointOrZero(pObj->m_arrIPUpper, b));
  m_d.m_arrBasicPosLower.Add(PointOrZero(pObj->m_arrIPLower, a));
  m_d.m_arrBasicPosLower.Add(PointOrZero(pObj->m_arrIPLower, b));
}
