// The ground-water level: copy, stream with the older layout, key list and the moves into the root.
#include "Ground/KsarGroundWaterLevel.h"

#include "Ground/GeologyKeys.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Member/ArchiveIo.h"
#include "Root/KsarDataStd.h"

#include "VxEntityObj.h"

#include <utility>

namespace
{
// Groups water cells into one level by listing their keys, while the cells themselves live in the
// root's water-cell map. Older records carried the cells inside the level, so loading fills an
// in-level map that GetCell does not search. After Serialize the level therefore needs its root
// set and then AddCellAfterSerialize called, which moves those cells to where the listed keys are
// looked up.
constexpr LONG kGroundWaterLevelVersion = 1;
} // namespace

CKsarGroundWaterLevel::CKsarGroundWaterLevel() : m_sKey(CVxEntityObj::CreateGUID()) {}

CKsarGroundWaterLevel::~CKsarGroundWaterLevel()
{
  DeleteSmartMap<CKsarGroundInfoWaterCell>(m_mapWaterCell);
}

// The target keeps its own key, so a copy remains a separate level. The in-level map is left out
// because it owns its cells.
CKsarGroundWaterLevel& CKsarGroundWaterLevel::operator=(const CKsarGroundWaterLevel& src)
{
  if (&src == this)
    return *this;
  m_nIndexLevel = src.m_nIndexLevel;
  m_sName = src.m_sName;
  m_pDataStd = src.m_pDataStd;
  CopyKeyList(m_listKeyCell, src.m_listKeyCell);
  return *this;
}

void CKsarGroundWaterLevel::Serialize(CArchive& ar)
{
  CKsarGroundWaterLevel loaded;
  CKsarGroundWaterLevel& t = ar.IsStoring() ? *this : loaded;
  int nVersion = kGroundWaterLevelVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kGroundWaterLevelVersion, "CKsarGroundWaterLevel");
  int nIndexLevel = t.m_nIndexLevel;
  IoAll(ar, t.m_sKey, t.m_sName, nIndexLevel);
  t.m_nIndexLevel = nIndexLevel;
  if (nVersion > 0)
    t.m_listKeyCell.Serialize(ar);
  // The map has its place in every version of the record and is written even when it is empty.
  SerializeSmartMap<CKsarGroundInfoWaterCell>(ar, t.m_mapWaterCell);
  if (ar.IsStoring())
    return;
  // Records without a key list, such as version 0, get it from the map. This has to happen before
  // the map is handed over.
  if (loaded.m_listKeyCell.IsEmpty())
    AppendMapKeys(loaded.m_listKeyCell, loaded.m_mapWaterCell);
  m_sKey = std::move(loaded.m_sKey);
  m_sName = std::move(loaded.m_sName);
  m_nIndexLevel = loaded.m_nIndexLevel;
  CopyKeyList(m_listKeyCell, loaded.m_listKeyCell);
  DeleteSmartMap<CKsarGroundInfoWaterCell>(m_mapWaterCell);
  SwapOwnedPointers(m_mapWaterCell, loaded.m_mapWaterCell);
}

void CKsarGroundWaterLevel::AddCellKey(const CString& strKey)
{
  AddKeyOnce(m_listKeyCell, strKey);
}

CKsarGroundInfoWaterCell* CKsarGroundWaterLevel::GetCell(const CString& strKey) const
{
  return GetListedSmartData<CKsarGroundInfoWaterCell>(m_listKeyCell, m_pDataStd ? &m_pDataStd->m_mapWaterCell : nullptr,
                                                      strKey);
}

LONG CKsarGroundWaterLevel::GetCellCount() const
{
  return CountListedSmartData<CKsarGroundInfoWaterCell>(m_listKeyCell,
                                                        m_pDataStd ? &m_pDataStd->m_mapWaterCell : nullptr);
}

void CKsarGroundWaterLevel::GetCellKeyArray(CStringArray& arrKey) const
{
  GetKeyArray(m_listKeyCell, arrKey);
}

void CKsarGroundWaterLevel::AddCellAfterSerialize()
{
  if (!m_pDataStd)
    return;
  // Each pass starts again at the first entry, so the loop ends because every move takes its entry
  // out of the map.
  while (const CMapStringToPtr::CPair* p = m_mapWaterCell.PGetFirstAssoc())
  {
    // The key is copied since the entry that p points to disappears during the move.
    const CString strKey = p->key;
    if (auto* pCell = MoveLegacyToRoot<CKsarGroundInfoWaterCell>(m_mapWaterCell, m_pDataStd->m_mapWaterCell, strKey))
      pCell->SetDataStd(m_pDataStd);
  }
}
