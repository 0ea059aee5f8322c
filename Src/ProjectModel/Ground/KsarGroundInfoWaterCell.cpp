// The ground-water cell: copy, stream, points and the group lookup through the root.
#include "Ground/KsarGroundInfoWaterCell.h"

#include "Ground/KsarGeologicColSecGroup.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"

#include <memory>
#include <utility>

namespace
{
// Stores a ground-water surface as one point per column key, each a heap-allocated CVector owned
// by the cell's map. Unlike a surface that refers to column boundaries, its points are kept by
// value and can be read without the root; just the group lookup needs it. New points enter through
// AddGeoColSecPosition, which copying and loading use as well, and DeletePositions frees them
// before the map is refilled or destroyed.
constexpr LONG kWaterCellVersion = 1;
// Smallest stored point entry: an empty key and three doubles.
constexpr std::size_t kPointEntryBytes = 1 + 24;
} // namespace

CKsarGroundInfoWaterCell::CKsarGroundInfoWaterCell() : m_sKeyDataGroup("\xFF") {}

CKsarGroundInfoWaterCell::~CKsarGroundInfoWaterCell()
{
  DeletePositions();
}

void CKsarGroundInfoWaterCell::DeletePositions()
{
  for (CMapStringToPtr::CPair* p = m_mapPosition.PGetFirstAssoc(); p; p = m_mapPosition.PGetNextAssoc(p))
  {
    delete static_cast<CVector*>(p->value);
    p->value = nullptr;
  }
  m_mapPosition.RemoveAll();
}

CKsarGroundInfoWaterCell& CKsarGroundInfoWaterCell::operator=(const CKsarGroundInfoWaterCell& src)
{
  // Without this test a self-assignment would delete the points below before copying them.
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_pDataStd = src.m_pDataStd;
  m_sKeyDataGroup = src.m_sKeyDataGroup;
  m_vArrShape = src.m_vArrShape;
  DeletePositions();
  for (const CMapStringToPtr::CPair* p = src.m_mapPosition.PGetFirstAssoc(); p; p = src.m_mapPosition.PGetNextAssoc(p))
    if (p->value)
      AddGeoColSecPosition(p->key, *static_cast<const CVector*>(p->value));
  return *this;
}

void CKsarGroundInfoWaterCell::CopyForModify(CKsarSmartData* pSrc)
{
  if (auto* p = dynamic_cast<CKsarGroundInfoWaterCell*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarGroundInfoWaterCell::CreateSmartData(CKsarSmartData* pSrc)
{
  auto p = std::make_unique<CKsarGroundInfoWaterCell>();
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGroundInfoWaterCell::AddGeoColSecPosition(const CString& strKeyColSec, const CVector& vPos)
{
  // The copy is made before the map is touched: vPos may refer to the very point being replaced,
  // and a failed allocation leaves the old point in place.
  auto pNew = std::make_unique<CVector>(vPos);
  // For a new key the map creates a null slot, and deleting null does nothing, so adding and
  // replacing share one path.
  void*& slot = m_mapPosition[strKeyColSec];
  delete static_cast<CVector*>(slot);
  slot = pNew.release();
}

CVector CKsarGroundInfoWaterCell::GetPosition(const CString& strKeyColSec) const
{
  void* p = nullptr;
  if (!m_mapPosition.Lookup(strKeyColSec, p) || !p)
    return CVector();
  return *static_cast<const CVector*>(p);
}

CKsarGeologicColSecGroup* CKsarGroundInfoWaterCell::GetGroup() const
{
  return m_pDataStd ? GetSmartData<CKsarGeologicColSecGroup>(m_pDataStd->m_mapGeoColSecGroup, m_sKeyDataGroup)
                    : nullptr;
}

void CKsarGroundInfoWaterCell::Serialize(CArchive& ar)
{
  CKsarGroundInfoWaterCell loaded;
  CKsarGroundInfoWaterCell& t = ar.IsStoring() ? *this : loaded;
  t.CKsarSmartData::Serialize(ar);
  int nVersion = kWaterCellVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kWaterCellVersion, "CKsarGroundInfoWaterCell");
  Io(ar, t.m_sKeyDataGroup);
  // Version 0 records go straight from the group key to the points.
  if (nVersion > 0)
    t.m_vArrShape.Serialize(ar);
  if (ar.IsStoring())
  {
    ar << static_cast<int>(m_mapPosition.GetCount());
    for (const CMapStringToPtr::CPair* p = m_mapPosition.PGetFirstAssoc(); p; p = m_mapPosition.PGetNextAssoc(p))
    {
      // An entry without a point is written as a zero vector, which keeps the number of entries
      // equal to the count written above.
      const CVector v = p->value ? *static_cast<const CVector*>(p->value) : CVector();
      ar << p->key << v.x << v.y << v.z;
    }
    return;
  }
  const LONG nPoints = ar.ReadObjectCount(kPointEntryBytes);
  for (LONG i = 0; i < nPoints; ++i)
  {
    CString strKey;
    CVector v;
    ar >> strKey >> v.x >> v.y >> v.z;
    // A key that occurs twice in the stream keeps its last point; the earlier one is freed.
    loaded.AddGeoColSecPosition(strKey, v);
  }
  TakeStoredBase(loaded);
  m_sKeyDataGroup = std::move(loaded.m_sKeyDataGroup);
  m_vArrShape = std::move(loaded.m_vArrShape);
  // The own points go first, once reading has succeeded. The new ones then change hands as
  // pointers, without being copied, and loaded's destructor frees whatever loaded still holds.
  DeletePositions();
  SwapOwnedPointers(m_mapPosition, loaded.m_mapPosition);
}
