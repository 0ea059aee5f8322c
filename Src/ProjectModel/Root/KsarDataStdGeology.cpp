// The root's geology maps: creating, finding, naming, counting and removing columns, column groups,
// strata, ground-water levels and cells, and re-linking them after a load.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Member/SmartContainers.h"
#include "Support/RemovalRequest.h"

#include "BoringData.h"
#include "ObjectContainers.h"

#include <memory>

namespace
{
// The ground-water levels are plain objects, not members: their map holds CObject pointers.
CKsarGroundWaterLevel* GetWaterLevel(const CMapStringToPtr& map, const CString& strKey)
{
  return MapGet<CKsarGroundWaterLevel, CObject>(map, strKey);
}

CString ColumnName(const CKsarGeologicColSec& colSec)
{
  return colSec.GetBoringDataEx()->m_strName;
}
} // namespace

// ---- columns ------------------------------------------------------------------------------------

CKsarGeologicColSec* CKsarDataStd::AddGeoColSec()
{
  auto pNew = std::make_unique<CKsarGeologicColSec>();
  const CString strKey = pNew->GetKey();
  CKsarGeologicColSec* pColSec = SetSmartData<CKsarGeologicColSec>(m_mapGeoColSec, strKey, std::move(pNew));
  pColSec->MakeBoring(1);
  pColSec->SetDataStd(this);
  // Only the new column's candidate is tested against the others, so names two existing columns
  // share already cannot keep the count running.
  for (INT_PTR n = m_mapGeoColSec.GetCount();; ++n)
  {
    CString strName;
    strName.Format("TP-%d", static_cast<int>(n));
    bool bTaken = false;
    for (const CKsarGeologicColSec& other : SmartItems<const CKsarGeologicColSec>(m_mapGeoColSec))
    {
      bTaken = bTaken || (&other != pColSec && ColumnName(other) == strName);
    }
    if (!bTaken)
    {
      pColSec->GetBoringDataEx()->m_strName = strName;
      break;
    }
  }
  return pColSec;
}

BOOL CKsarDataStd::IsSameGeoColSecName() const
{
  for (const CMapStringToPtr::CPair* p = m_mapGeoColSec.PGetFirstAssoc(); p; p = m_mapGeoColSec.PGetNextAssoc(p))
  {
    const CKsarGeologicColSec* pA = GetSmartData<CKsarGeologicColSec>(m_mapGeoColSec, p->key);
    for (const CMapStringToPtr::CPair* q = m_mapGeoColSec.PGetNextAssoc(p); pA && q; q = m_mapGeoColSec.PGetNextAssoc(q))
    {
      const CKsarGeologicColSec* pB = GetSmartData<CKsarGeologicColSec>(m_mapGeoColSec, q->key);
      if (pB && ColumnName(*pA) == ColumnName(*pB))
        return TRUE;
    }
  }
  return FALSE;
}

CKsarGeologicColSec* CKsarDataStd::GetGeoColSec(const CString& strKey) const
{
  return GetSmartData<CKsarGeologicColSec>(m_mapGeoColSec, strKey);
}

void CKsarDataStd::RemoveGeoColSec(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapGeoColSec, strKey);
}

void CKsarDataStd::GetArrKeyGeoColSec(CStringArray& arrKey) const
{
  arrKey.RemoveAll();
  for (const CKsarSmartData& data : SmartItems<const CKsarSmartData>(m_mapGeoColSec))
    arrKey.Add(data.GetKey());
}

// ---- column groups --------------------------------------------------------------------------------

CKsarGeologicColSecGroup* CKsarDataStd::AddGeoColSecGroup()
{
  auto pNew = std::make_unique<CKsarGeologicColSecGroup>();
  const CString strKey = pNew->GetKey();
  CKsarGeologicColSecGroup* pGroup =
      SetSmartData<CKsarGeologicColSecGroup>(m_mapGeoColSecGroup, strKey, std::move(pNew));
  CString strName;
  for (INT_PTR n = m_mapGeoColSecGroup.GetCount();; ++n)
  {
    strName.Format("주상도그룹%d", static_cast<int>(n));
    if (!IsExistSameName(strName, m_mapGeoColSecGroup))
      break;
  }
  pGroup->SetDataStd(this);
  pGroup->SetName(strName);
  return pGroup;
}

BOOL CKsarDataStd::IsExistSameName(const CString& strName, const CMapStringToPtr& map) const
{
  for (const CKsarSmartData& data : SmartItems<const CKsarSmartData>(map))
    if (data.GetName() == strName)
      return TRUE;
  return FALSE;
}

CKsarGeologicColSecGroup* CKsarDataStd::GetGeoColSecGroup(const CString& strKey) const
{
  return GetSmartData<CKsarGeologicColSecGroup>(m_mapGeoColSecGroup, strKey);
}

void CKsarDataStd::RemoveGeoColSecGroup(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapGeoColSecGroup, strKey);
}

// ---- strata ---------------------------------------------------------------------------------------

CKsarStratum* CKsarDataStd::AddStratum()
{
  auto pNew = std::make_unique<CKsarStratum>();
  const CString strKey = pNew->GetKey();
  CKsarStratum* pStratum = SetSmartData<CKsarStratum>(m_mapStratum, strKey, std::move(pNew));
  pStratum->SetDataStd(this);
  return pStratum;
}

CKsarStratum* CKsarDataStd::GetStratum(const CString& strKey) const
{
  return GetSmartData<CKsarStratum>(m_mapStratum, strKey);
}

CKsarStratum* CKsarDataStd::GetStratumByName(const CString& strName) const
{
  CKsarStratum* pFound = nullptr;
  for (CKsarStratum& stratum : SmartItems<CKsarStratum>(m_mapStratum))
  {
    if (!pFound && stratum.GetName() == strName)
      pFound = &stratum;
  }
  return pFound;
}

LONG CKsarDataStd::GetStratumCount(LONG nTypeStratum) const
{
  LONG n = 0;
  for (const CKsarStratum& stratum : SmartItems<const CKsarStratum>(m_mapStratum))
  {
    if (stratum.GetStratumType() == nTypeStratum)
      ++n;
  }
  return n;
}

void CKsarDataStd::RemoveStratum(const CStringArray& arrKey)
{
  // The strata leave the map and are deleted (not only their keys), whether the shell took them.
  RemoveMembersThroughShell(m_mapStratum, arrKey, "토층 삭제");
}

// ---- ground water and cells -----------------------------------------------------------------------

CString CKsarDataStd::GetFirstKeyGroundWater() const
{
  const CMapStringToPtr::CPair* p = m_mapGroundWater.PGetFirstAssoc();
  return p ? p->key : CString();
}

CKsarGroundWaterLevel* CKsarDataStd::AddGroundWater()
{
  auto pNew = std::make_unique<CKsarGroundWaterLevel>();
  const CString strKey = pNew->GetKey();
  CKsarGroundWaterLevel* pLevel = MapSet<CKsarGroundWaterLevel, CObject>(m_mapGroundWater, strKey, std::move(pNew));
  pLevel->SetDataStd(this);
  return pLevel;
}

std::unique_ptr<CKsarGroundWaterLevel> CKsarDataStd::TakeOutGroundWater(const CString& strKey)
{
  void* pValue = nullptr;
  if (!m_mapGroundWater.Lookup(strKey, pValue))
    return nullptr;
  m_mapGroundWater.RemoveKey(strKey);
  return std::unique_ptr<CKsarGroundWaterLevel>(
      static_cast<CKsarGroundWaterLevel*>(static_cast<CObject*>(pValue)));
}

void CKsarDataStd::PutBackGroundWater(std::unique_ptr<CKsarGroundWaterLevel> pLevel)
{
  if (!pLevel || m_mapGroundWater.PLookup(pLevel->GetKey()))
    return;
  const CString strKey = pLevel->GetKey();
  m_mapGroundWater.SetAt(strKey, static_cast<CObject*>(pLevel.release()));
}

CKsarGroundWaterLevel* CKsarDataStd::GetGroundWater(const CString& strKey) const
{
  return GetWaterLevel(m_mapGroundWater, strKey);
}

CKsarGroundInfoStratumCell* CKsarDataStd::AddStratumCell(const CString& strKeyGroup)
{
  auto pNew = std::make_unique<CKsarGroundInfoStratumCell>();
  const CString strKey = pNew->GetKey();
  CKsarGroundInfoStratumCell* pCell =
      SetSmartData<CKsarGroundInfoStratumCell>(m_mapStratumCell, strKey, std::move(pNew));
  pCell->SetDataStd(this);
  pCell->SetTypeStratum(0);
  pCell->SetKeyDataGroup(strKeyGroup);
  return pCell;
}

CKsarGroundInfoWaterCell* CKsarDataStd::AddWaterCell(const CString& strKeyGroup)
{
  auto pNew = std::make_unique<CKsarGroundInfoWaterCell>();
  const CString strKey = pNew->GetKey();
  CKsarGroundInfoWaterCell* pCell = SetSmartData<CKsarGroundInfoWaterCell>(m_mapWaterCell, strKey, std::move(pNew));
  pCell->SetDataStd(this);
  pCell->SetKeyDataGroup(strKeyGroup);
  return pCell;
}

CKsarGroundInfoStratumCell* CKsarDataStd::GetStratumCell(const CString& strKey) const
{
  return GetSmartData<CKsarGroundInfoStratumCell>(m_mapStratumCell, strKey);
}

CKsarGroundInfoWaterCell* CKsarDataStd::GetWaterCell(const CString& strKey) const
{
  return GetSmartData<CKsarGroundInfoWaterCell>(m_mapWaterCell, strKey);
}

// ---- re-linking after a load ----------------------------------------------------------------------

void CKsarDataStd::InitDataStdGeoColSec()
{
  for (CKsarGeologicColSec& colSec : SmartItems<CKsarGeologicColSec>(m_mapGeoColSec))
  {
    colSec.SetDataStd(this);
  }
}

void CKsarDataStd::InitDataStdGeoColSecGroup()
{
  // Moving older in-group objects changes the column and cell maps, never the group map walked here.
  for (CKsarGeologicColSecGroup& group : SmartItems<CKsarGeologicColSecGroup>(m_mapGeoColSecGroup))
  {
    group.SetDataStd(this);
    group.AddGeoColSecKeyAfterSerialize();
    group.AddStratumCellAfterSerialize();
    group.AddWaterCellAfterSerialize();
    group.SetArrShapeAfterSerialize();
  }
}

void CKsarDataStd::InitDataStdStratum()
{
  for (CKsarStratum& stratum : SmartItems<CKsarStratum>(m_mapStratum))
  {
    stratum.SetDataStd(this);
    stratum.AddCellAfterSerialize();
  }
}

void CKsarDataStd::InitDataStdWater()
{
  for (const CMapStringToPtr::CPair* p = m_mapGroundWater.PGetFirstAssoc(); p; p = m_mapGroundWater.PGetNextAssoc(p))
    if (CKsarGroundWaterLevel* pLevel = GetWaterLevel(m_mapGroundWater, p->key))
    {
      pLevel->SetDataStd(this);
      pLevel->AddCellAfterSerialize();
    }
}

void CKsarDataStd::InitDataStdStratumCell()
{
  for (CKsarGroundInfoStratumCell& cell : SmartItems<CKsarGroundInfoStratumCell>(m_mapStratumCell))
  {
    cell.SetDataStd(this);
  }
}

void CKsarDataStd::InitDataStdWaterCell()
{
  for (CKsarGroundInfoWaterCell& cell : SmartItems<CKsarGroundInfoWaterCell>(m_mapWaterCell))
  {
    cell.SetDataStd(this);
  }
}
