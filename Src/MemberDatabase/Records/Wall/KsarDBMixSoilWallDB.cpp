// CKsarDBMixSoilWallDB members.
#include "Records/Wall/KsarDBMixSoilWallDB.h"

#include "Catalogue/KsarDBDefault.h"
#include "Catalogue/SectionLookup.h"

#include "Archive.h"

namespace {

// Version 1 added the layer values at the end of the record; version 0 archives are still read.
constexpr LONG kMixSoilWallVersion = 1;

} // namespace

CKsarDBMixSoilWallDB& CKsarDBMixSoilWallDB::operator=(const CKsarDBMixSoilWallDB& src)
{
  if (this == &src)
    return *this;
  CopyObArray<CKsarDBRetainingWall>(m_arrSoilWall, src.m_arrSoilWall);
  m_arrLayerValue = src.m_arrLayerValue;
  m_strName = src.m_strName;
  m_strLayer = src.m_strLayer;
  m_nPlanWallIndex = src.m_nPlanWallIndex;
  m_nMixOpt2 = src.m_nMixOpt2;
  m_nMixOpt3 = src.m_nMixOpt3;
  return *this;
}

void CKsarDBMixSoilWallDB::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kMixSoilWallVersion;
    SerializeObArray<CKsarDBRetainingWall>(ar, m_arrSoilWall);
    ar << m_nLayerCount << m_strName << m_strLayer << m_nPlanWallIndex << m_nMixOpt2 << m_nMixOpt3;
    m_arrLayerValue.Serialize(ar);
    return;
  }
  CKsarDBMixSoilWallDB loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kMixSoilWallVersion, "CKsarDBMixSoilWallDB");
  SerializeObArray<CKsarDBRetainingWall>(ar, loaded.m_arrSoilWall);
  ar >> loaded.m_nLayerCount >> loaded.m_strName >> loaded.m_strLayer >> loaded.m_nPlanWallIndex >>
      loaded.m_nMixOpt2 >> loaded.m_nMixOpt3;
  // A version 0 record ends before the layer values, so reading them would consume the data that
  // follows. The values this object already holds are kept instead.
  if (version > 0)
    loaded.m_arrLayerValue.Serialize(ar);
  else
    loaded.m_arrLayerValue = std::move(m_arrLayerValue);
  // These members are not in the archive, so they are carried into the temporary before it
  // replaces this object.
  loaded.m_pOwner = m_pOwner;
  loaded.m_pTempBeam = std::move(m_pTempBeam);
  loaded.m_strValue = m_strValue;
  *this = std::move(loaded);
}

// Only the wall list is resized here; m_arrLayerValue keeps its length.
void CKsarDBMixSoilWallDB::MakeTempSoilWall(LONG n)
{
  if (n >= 0)
    ResizeObArray<CKsarDBRetainingWall>(m_arrSoilWall, n);
}

void CKsarDBMixSoilWallDB::RemoveTempSoilWall(LONG nIndex)
{
  CKsarDBRetainingWall* wall = GetRetainingWall(nIndex);
  if (!wall)
    return;
  m_arrSoilWall.RemoveAt(nIndex);
  delete wall;
  // The layer list can be shorter than the wall list, so its element is removed only if it exists.
  if (nIndex < m_arrLayerValue.GetSize())
    m_arrLayerValue.RemoveAt(nIndex);
}

// A position equal to the current size appends. The array owns the new wall, and the returned
// pointer is for filling it in. The local owner lets go only after InsertAt, so an exception there
// does not leak the wall.
CKsarDBRetainingWall* CKsarDBMixSoilWallDB::AddTempSoilWall(LONG nPosition)
{
  if (nPosition < 0 || nPosition > GetSoilWallSize())
    return nullptr;
  auto wall = std::make_unique<CKsarDBRetainingWall>();
  m_arrSoilWall.InsertAt(nPosition, wall.get());
  return wall.release();
}

void CKsarDBMixSoilWallDB::SetDataMixSuInOrdecrese(LONG n)
{
  if (n < 0)
    return;
  // Removing from the end keeps the remaining indexes valid: going from 3 walls to 1 removes index
  // 2, then 1.
  while (GetSoilWallSize() > n)
    RemoveTempSoilWall(GetSoilWallSize() - 1);
  for (LONG i = GetSoilWallSize(); i < n; ++i)
  {
    // The position equals the current size on each pass, so it is in range and the result is not
    // null.
    CKsarDBRetainingWall* wall = AddTempSoilWall(i);
    m_arrLayerValue.Add(500.0);
    m_nPlanWallIndex = 0;
    m_nMixOpt2 = 0;
    m_nMixOpt3 = 0;
    wall->m_strName = "토류판";
    wall->m_pBeam->m_nType = 0;
    *wall->m_pBeam = *SetCalcData(0, "H-250x250x9x14");
    // The name is set after the section copy, so it holds whatever name the scratch section
    // carried.
    wall->m_pBeam->m_strName = "H-250x250x9x14";
    wall->m_nWallKind = 0;
    wall->m_nSectionKind = 0;
    wall->m_dSpace = 2.0;
    wall->m_dThick = 0.8;
  }
}

// Returns the shared scratch section, still owned by this object, so callers copy from it before
// the next call. Without a catalogue, or with a type outside 0 to 4, no lookup runs and it keeps
// its previous contents.
CDBMatBeam* CKsarDBMixSoilWallDB::SetCalcData(LONG nType, const CString& strName)
{
  if (m_pOwner && nType >= 0 && nType <= 4)
    LookUpRolledSection(m_pOwner->m_DBControl, nType, strName, *m_pTempBeam);
  return m_pTempBeam.get();
}
