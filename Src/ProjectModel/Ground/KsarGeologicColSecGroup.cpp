// The column group: copy, stream with the older in-group maps, key lists and the relinking after
// a load.
#include "Ground/KsarGeologicColSecGroup.h"

#include "Ground/GeologyKeys.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Member/ArchiveIo.h"
#include "Root/KsarDataStd.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Keeps a group as lists of keys and resolves them through the root's maps, so the root pointer
// must be set before a lookup finds anything. Records older than version 2 carry no key lists,
// only objects in the in-group maps. Serialize reads those maps, and the methods ending in
// AfterSerialize then hand the objects to the root and list their keys. Columns have to go first,
// because the default shapes of cells and group are built from the listed columns.
constexpr LONG kGeologicColSecGroupVersion = 2;
} // namespace

CKsarGeologicColSecGroup::CKsarGeologicColSecGroup() = default;

CKsarGeologicColSecGroup::~CKsarGeologicColSecGroup()
{
  DeleteLegacyMaps();
}

// The maps store plain pointers and do not delete what these point to, so the objects have to be
// freed here by their real types.
void CKsarGeologicColSecGroup::DeleteLegacyMaps()
{
  DeleteSmartMap<CKsarGeologicColSec>(m_mapGeoColSec);
  DeleteSmartMap<CKsarGroundInfoStratumCell>(m_mapStratumCell);
  DeleteSmartMap<CKsarGroundInfoWaterCell>(m_mapWaterCell);
}

void CKsarGeologicColSecGroup::CopyStringList(CStringList& target, const CStringList& source)
{
  CopyKeyList(target, source);
}

CKsarGeologicColSecGroup& CKsarGeologicColSecGroup::operator=(const CKsarGeologicColSecGroup& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The in-group maps are left out on purpose of ownership: two groups holding the same pointers
  // would both delete the objects. A copy therefore lacks whatever has not been relinked yet.
  m_pDataStd = src.m_pDataStd;
  m_vArrShape = src.m_vArrShape;
  CopyStringList(m_listKeyGeoColSec, src.m_listKeyGeoColSec);
  CopyStringList(m_listKeyStratumCell, src.m_listKeyStratumCell);
  CopyStringList(m_listKeyWaterCell, src.m_listKeyWaterCell);
  return *this;
}

void CKsarGeologicColSecGroup::CopyForModify(CKsarSmartData* pSrc)
{
  if (auto* p = dynamic_cast<CKsarGeologicColSecGroup*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarGeologicColSecGroup::CreateSmartData(CKsarSmartData* pSrc)
{
  auto p = std::make_unique<CKsarGeologicColSecGroup>();
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGeologicColSecGroup::Serialize(CArchive& ar)
{
  CKsarGeologicColSecGroup loaded;
  // One sequence of calls serves both directions: storing works on this group, loading on the
  // temporary, so the order of fields cannot drift apart.
  CKsarGeologicColSecGroup& t = ar.IsStoring() ? *this : loaded;
  t.CKsarSmartData::Serialize(ar);
  // When storing, this value makes both version blocks below run; when loading, the stored number
  // replaces it.
  int nVersion = kGeologicColSecGroupVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kGeologicColSecGroupVersion, "CKsarGeologicColSecGroup");
  IoDiscardText(ar);
  if (nVersion > 0)
    t.m_vArrShape.Serialize(ar);
  // For a version 0 or 1 record the lists stay empty, and that emptiness is what later makes the
  // relinking methods act.
  if (nVersion > 1)
  {
    t.m_listKeyGeoColSec.Serialize(ar);
    t.m_listKeyStratumCell.Serialize(ar);
    t.m_listKeyWaterCell.Serialize(ar);
  }
  // Written and read in every version, even when the maps are empty, so these calls must stay
  // outside the version blocks.
  SerializeSmartMap<CKsarGeologicColSec>(ar, t.m_mapGeoColSec);
  SerializeSmartMap<CKsarGroundInfoStratumCell>(ar, t.m_mapStratumCell);
  SerializeSmartMap<CKsarGroundInfoWaterCell>(ar, t.m_mapWaterCell);
  if (ar.IsStoring())
    return;
  TakeStoredBase(loaded);
  m_vArrShape = std::move(loaded.m_vArrShape);
  CopyStringList(m_listKeyGeoColSec, loaded.m_listKeyGeoColSec);
  CopyStringList(m_listKeyStratumCell, loaded.m_listKeyStratumCell);
  CopyStringList(m_listKeyWaterCell, loaded.m_listKeyWaterCell);
  // Objects held from before the load are freed first. The maps read then change owner, because
  // the destructor of the temporary deletes whatever it still holds.
  DeleteLegacyMaps();
  SwapOwnedPointers(m_mapGeoColSec, loaded.m_mapGeoColSec);
  SwapOwnedPointers(m_mapStratumCell, loaded.m_mapStratumCell);
  SwapOwnedPointers(m_mapWaterCell, loaded.m_mapWaterCell);
}

void CKsarGeologicColSecGroup::AddGeoColSecKey(const CString& strKey)
{
  // No check for duplicates: a key listed twice would put its column into the default shape twice.
  m_listKeyGeoColSec.AddTail(strKey);
}

void CKsarGeologicColSecGroup::AddStratumCellKey(const CString& strKey)
{
  AddKeyOnce(m_listKeyStratumCell, strKey);
}

void CKsarGeologicColSecGroup::AddWaterCellKey(const CString& strKey)
{
  AddKeyOnce(m_listKeyWaterCell, strKey);
}

CKsarGeologicColSec* CKsarGeologicColSecGroup::GetGeoColSec(const CString& strKey) const
{
  // Only the root's map is searched, so a column still in the in-group map is not found before
  // relinking.
  return GetListedSmartData<CKsarGeologicColSec>(m_listKeyGeoColSec, m_pDataStd ? &m_pDataStd->m_mapGeoColSec : nullptr,
                                                 strKey);
}

CKsarGroundInfoStratumCell* CKsarGeologicColSecGroup::GetStratumCell(const CString& strKey) const
{
  return GetListedSmartData<CKsarGroundInfoStratumCell>(
      m_listKeyStratumCell, m_pDataStd ? &m_pDataStd->m_mapStratumCell : nullptr, strKey);
}

CKsarGroundInfoWaterCell* CKsarGeologicColSecGroup::GetGroundWaterCell(const CString& strKey) const
{
  return GetListedSmartData<CKsarGroundInfoWaterCell>(m_listKeyWaterCell,
                                                      m_pDataStd ? &m_pDataStd->m_mapWaterCell : nullptr, strKey);
}

LONG CKsarGeologicColSecGroup::GetGeoColSecCount() const
{
  // Can be smaller than the length of the list, when a listed column is no longer in the root. The
  // geometry tests this count, not the list length, for its two-column case.
  return CountListedSmartData<CKsarGeologicColSec>(m_listKeyGeoColSec,
                                                   m_pDataStd ? &m_pDataStd->m_mapGeoColSec : nullptr);
}

LONG CKsarGeologicColSecGroup::GetStratumCellCount() const
{
  return CountListedSmartData<CKsarGroundInfoStratumCell>(m_listKeyStratumCell,
                                                          m_pDataStd ? &m_pDataStd->m_mapStratumCell : nullptr);
}

LONG CKsarGeologicColSecGroup::GetGroundWaterCellCount() const
{
  return CountListedSmartData<CKsarGroundInfoWaterCell>(m_listKeyWaterCell,
                                                        m_pDataStd ? &m_pDataStd->m_mapWaterCell : nullptr);
}

void CKsarGeologicColSecGroup::GetArrKeyGeoColSec(CStringArray& arrKey) const
{
  GetKeyArray(m_listKeyGeoColSec, arrKey);
}

CString CKsarGeologicColSecGroup::GetGeoColSecFirstKey() const
{
  // Returns the key as listed, without checking that it resolves to a column.
  return m_listKeyGeoColSec.IsEmpty() ? CString() : m_listKeyGeoColSec.GetHead();
}

BOOL CKsarGeologicColSecGroup::IsSameGeoColSecs(const CKsarGeologicColSecGroup* pOther) const
{
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
  {
    const CString& strKey = m_listKeyGeoColSec.GetNext(pos);
    // The test runs one way: a group of A and B passes against one of A, B and C, but not the
    // reverse. Keys that do not resolve here are skipped, and a null other group fails at the
    // first one that does.
    if (GetGeoColSec(strKey) && (!pOther || !pOther->GetGeoColSec(strKey)))
      return FALSE;
  }
  return TRUE;
}

void CKsarGeologicColSecGroup::GetArrKeyGeoColSecByBoringCount(CStringArray& arrKey) const
{
  arrKey.RemoveAll();
  std::vector<std::pair<CString, LONG>> items;
  for (const CMapStringToPtr::CPair* p = m_mapGeoColSec.PGetFirstAssoc(); p; p = m_mapGeoColSec.PGetNextAssoc(p))
    if (const auto* pColSec = GetSmartData<CKsarGeologicColSec>(m_mapGeoColSec, p->key))
      items.emplace_back(p->key, pColSec->GetSizeBoring());
  // Neighbours change places only when the later one has strictly more layers.
  for (bool bSwapped = true; bSwapped;)
  {
    bSwapped = false;
    // The strict comparison also ends the loop, since equal neighbours would otherwise be swapped
    // on every pass. Layer counts 3, 5, 5 become 5, 3, 5 and then 5, 5, 3 in the first pass, with
    // the two fives in their old order; the second pass swaps nothing.
    for (std::size_t i = 1; i < items.size(); ++i)
      if (items[i].second > items[i - 1].second)
      {
        std::swap(items[i], items[i - 1]);
        bSwapped = true;
      }
  }
  for (const auto& item : items)
    arrKey.Add(item.first);
}

void CKsarGeologicColSecGroup::AddGeoColSecKeyAfterSerialize()
{
  // A filled list means that the record brought its own keys or that relinking is done.
  if (!m_listKeyGeoColSec.IsEmpty())
    return;
  // Set the root before this call: without it the keys are listed but the columns stay in the
  // in-group map, and a second call stops at the filled list.
  AppendMapKeys(m_listKeyGeoColSec, m_mapGeoColSec);
  if (!m_pDataStd)
    return;
  // Walks the list rather than the map, because moving a column changes the map. Each column gets
  // the root pointer here, as its own record does not store it.
  for (POSITION pos = m_listKeyGeoColSec.GetHeadPosition(); pos;)
    if (auto* pColSec = MoveLegacyToRoot<CKsarGeologicColSec>(m_mapGeoColSec, m_pDataStd->m_mapGeoColSec,
                                                              m_listKeyGeoColSec.GetNext(pos)))
      pColSec->SetDataStd(m_pDataStd);
}

void CKsarGeologicColSecGroup::AddStratumCellAfterSerialize()
{
  if (!m_listKeyStratumCell.IsEmpty() || !m_pDataStd)
    return;
  // Starts again from the first entry on each turn, since the move alters the map. The move has to
  // take the entry out even when it returns null, or the loop would not end.
  while (const CMapStringToPtr::CPair* p = m_mapStratumCell.PGetFirstAssoc())
  {
    // Copied, because the map's pair may be gone after the move while the key is still needed.
    const CString strKey = p->key;
    // Has to be asked before the move; afterwards the root holds a cell under this key in either
    // case.
    const bool bRootHeld = GetSmartData<CKsarGroundInfoStratumCell>(m_pDataStd->m_mapStratumCell, strKey) != nullptr;
    auto* pCell = MoveLegacyToRoot<CKsarGroundInfoStratumCell>(m_mapStratumCell, m_pDataStd->m_mapStratumCell, strKey);
    if (!pCell)
      continue;
    pCell->SetDataStd(m_pDataStd);
    // Must come before GetDefaultShapeArray, which finds the cell through this list and returns an
    // empty shape for an unlisted key.
    m_listKeyStratumCell.AddTail(strKey);
    if (bRootHeld)
      continue; // the root's own cell keeps its shape
    CVectorArray vArrShape;
    GetDefaultShapeArray(vArrShape, strKey);
    pCell->SetVecArrShape(vArrShape);
  }
}

void CKsarGeologicColSecGroup::AddWaterCellAfterSerialize()
{
  if (!m_listKeyWaterCell.IsEmpty() || !m_pDataStd)
    return;
  // Follows the same steps as the stratum cells, with the same need for the move to empty the map.
  while (const CMapStringToPtr::CPair* p = m_mapWaterCell.PGetFirstAssoc())
  {
    const CString strKey = p->key;
    const bool bRootHeld = GetSmartData<CKsarGroundInfoWaterCell>(m_pDataStd->m_mapWaterCell, strKey) != nullptr;
    auto* pCell = MoveLegacyToRoot<CKsarGroundInfoWaterCell>(m_mapWaterCell, m_pDataStd->m_mapWaterCell, strKey);
    if (!pCell)
      continue;
    pCell->SetDataStd(m_pDataStd);
    // Listed before the shape is built, because the lookup of the water cell goes through this
    // list.
    m_listKeyWaterCell.AddTail(strKey);
    if (bRootHeld)
      continue; // the root's own cell keeps its shape
    CVectorArray vArrShape;
    GetDefaultShapeArray(vArrShape, strKey);
    pCell->SetVecArrShape(vArrShape);
  }
}

void CKsarGeologicColSecGroup::SetArrShapeAfterSerialize()
{
  // A stored shape is kept. The default needs columns that resolve through the root, so it is
  // built after they have moved; the empty key asks for the group's own outline.
  if (m_vArrShape.GetSize() == 0)
    GetDefaultShapeArray(m_vArrShape, CString());
}
