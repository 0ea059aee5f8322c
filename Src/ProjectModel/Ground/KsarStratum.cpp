// The stratum: copy, stream with the older layouts, key list and the moves into the root.
#include "Ground/KsarStratum.h"

#include "Ground/GeologyKeys.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Member/ArchiveIo.h"
#include "Root/KsarDataStd.h"

#include <memory>
#include <utility>

namespace
{
// Collects the cells of one soil stratum by key and resolves them through the root's stratum-cell
// map. IsSharedCell decides whether a further cell belongs to the stratum by comparing it with the
// cells already listed. Three record layouts can be read; cells found inside older ones wait in an
// owned in-level map until AddCellAfterSerialize moves them to the root, which needs the root
// pointer set first.
constexpr LONG kStratumVersion = 2;
} // namespace

CKsarStratum::CKsarStratum() = default;

CKsarStratum::~CKsarStratum()
{
  DeleteSmartMap<CKsarGroundInfoStratumCell>(m_mapCell);
}

// Cells in the in-level map are not copied, as they belong to the source; the copy shares cells
// through their keys alone.
CKsarStratum& CKsarStratum::operator=(const CKsarStratum& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_nStratumType = src.m_nStratumType;
  m_nIndexLevel = src.m_nIndexLevel;
  m_sName = src.m_sName;
  m_pDataStd = src.m_pDataStd;
  CopyKeyList(m_listKeyCell, src.m_listKeyCell);
  return *this;
}

void CKsarStratum::CopyForModify(CKsarSmartData* pSrc)
{
  if (auto* p = dynamic_cast<CKsarStratum*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarStratum::CreateSmartData(CKsarSmartData* pSrc)
{
  auto p = std::make_unique<CKsarStratum>();
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarStratum::Serialize(CArchive& ar)
{
  CKsarStratum loaded;
  CKsarStratum& t = ar.IsStoring() ? *this : loaded;
  int nVersion = kStratumVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kStratumVersion, "CKsarStratum");
  // Both texts hold their place in the layout. Storing writes them unfilled, and loading uses them
  // just for version 0.
  CString strOldKey;
  CString strOldKeyEtt;
  int nIndexLevel = t.m_nIndexLevel;
  int nType = t.m_nStratumType;
  IoAll(ar, strOldKey, t.m_sName, nIndexLevel, strOldKeyEtt, nType);
  t.m_nIndexLevel = nIndexLevel;
  t.m_nStratumType = nType;
  SerializeSmartMap<CKsarGroundInfoStratumCell>(ar, t.m_mapCell);
  // Version 0 has no base record, so key and entity key come from the two texts read above; later
  // versions take them from the base record.
  if (nVersion > 0)
    t.CKsarSmartData::Serialize(ar);
  else
  {
    t.SetKey(strOldKey);
    t.SetKeyEtt(strOldKeyEtt);
  }
  if (nVersion > 1)
    t.m_listKeyCell.Serialize(ar);
  if (ar.IsStoring())
    return;
  // Versions 0 and 1 have no key list, so it is rebuilt from the cells that came with the record.
  if (loaded.m_listKeyCell.IsEmpty())
    AppendMapKeys(loaded.m_listKeyCell, loaded.m_mapCell);
  TakeStoredBase(loaded);
  m_nStratumType = loaded.m_nStratumType;
  m_nIndexLevel = loaded.m_nIndexLevel;
  m_sName = std::move(loaded.m_sName);
  CopyKeyList(m_listKeyCell, loaded.m_listKeyCell);
  DeleteSmartMap<CKsarGroundInfoStratumCell>(m_mapCell);
  SwapOwnedPointers(m_mapCell, loaded.m_mapCell);
}

void CKsarStratum::AddCellKey(const CString& strKey)
{
  AddKeyOnce(m_listKeyCell, strKey);
}

void CKsarStratum::RemoveCellKey(const CString& strKey)
{
  // Find gives null for an unlisted key, and nothing happens then. Just the listing is dropped;
  // the cell stays in the root.
  if (POSITION pos = m_listKeyCell.Find(strKey))
    m_listKeyCell.RemoveAt(pos);
}

CKsarGroundInfoStratumCell* CKsarStratum::GetCell(const CString& strKey) const
{
  return GetListedSmartData<CKsarGroundInfoStratumCell>(m_listKeyCell,
                                                        m_pDataStd ? &m_pDataStd->m_mapStratumCell : nullptr, strKey);
}

LONG CKsarStratum::GetCellCount() const
{
  return CountListedSmartData<CKsarGroundInfoStratumCell>(m_listKeyCell,
                                                          m_pDataStd ? &m_pDataStd->m_mapStratumCell : nullptr);
}

void CKsarStratum::GetCellKeyArray(CStringArray& arrKey) const
{
  GetKeyArray(m_listKeyCell, arrKey);
}

BOOL CKsarStratum::IsSharedCell(const CKsarGroundInfoStratumCell* pCell) const
{
  if (!pCell || pCell->GetStratumType() != m_nStratumType)
    return FALSE;
  // A stratum without cells has nothing to compare with, so a first cell is accepted on its type
  // alone.
  if (GetCellCount() == 0)
    return TRUE;
  for (POSITION pos = m_listKeyCell.GetHeadPosition(); pos;)
  {
    const CKsarGroundInfoStratumCell* pOwn = GetCell(m_listKeyCell.GetNext(pos));
    // One listed cell that continues the new one is enough. Keys that resolve to no cell are
    // passed over.
    if (pOwn && pOwn->IsDuplicate(pCell))
      return TRUE;
  }
  return FALSE;
}

void CKsarStratum::AddCellAfterSerialize()
{
  if (!m_pDataStd)
    return;
  // The loop relies on each move removing the first entry. Where the move returns no cell, there
  // is none to give the root to.
  while (const CMapStringToPtr::CPair* p = m_mapCell.PGetFirstAssoc())
  {
    const CString strKey = p->key;
    if (auto* pCell = MoveLegacyToRoot<CKsarGroundInfoStratumCell>(m_mapCell, m_pDataStd->m_mapStratumCell, strKey))
      pCell->SetDataStd(m_pDataStd);
  }
}

CString CKsarStratum::GetName() const
{
  CString strLevel;
  // The level index counts from 0 and is shown from 1: name "Sand" with index 2 gives "Sand3".
  strLevel.Format("%d", static_cast<int>(m_nIndexLevel + 1));
  return m_sName + strLevel;
}
