// The stratum cell: copy, stream, nodes and the lookups through the root.
#include "Ground/KsarGroundInfoStratumCell.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarStratum.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"

#include "BoringData.h"
#include "Numbers.h"
#include "VxEntityObj.h"

#include <limits>
#include <memory>
#include <set>
#include <utility>

namespace
{
// Ties a layer surface to the columns of its group by storing, per column key, the number of a
// layer boundary. Positions are not stored: they are looked up through the root, from the group
// key to the group and from the column key to the column, so a moved column moves the surface with
// it. The root pointer has to be set before these lookups find anything. Loading leaves that
// pointer alone, and the neighbour test and the nearest-column search build on the same lookups.
constexpr LONG kStratumCellVersion = 1;
constexpr double kSamePointTolerance = 0.00001;
} // namespace

CKsarGroundInfoStratumCell::CKsarGroundInfoStratumCell() : m_sKeyDataGroup("\xFF") {}

CKsarGroundInfoStratumCell& CKsarGroundInfoStratumCell::operator=(const CKsarGroundInfoStratumCell& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_pDataStd = src.m_pDataStd;
  m_nTypeStratum = src.m_nTypeStratum;
  m_sKeyDataGroup = src.m_sKeyDataGroup;
  m_vArrShape = src.m_vArrShape;
  m_mapNode = src.m_mapNode;
  return *this;
}

void CKsarGroundInfoStratumCell::CopyForModify(CKsarSmartData* pSrc)
{
  // A null source or one of another type fails the cast and leaves the cell unchanged.
  if (auto* p = dynamic_cast<CKsarGroundInfoStratumCell*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarGroundInfoStratumCell::CreateSmartData(CKsarSmartData* pSrc)
{
  // The result is a raw pointer the caller must take over; with an unsuitable source it is a cell
  // with default values.
  auto p = std::make_unique<CKsarGroundInfoStratumCell>();
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGroundInfoStratumCell::Serialize(CArchive& ar)
{
  CKsarGroundInfoStratumCell loaded;
  CKsarGroundInfoStratumCell& t = ar.IsStoring() ? *this : loaded;
  // The base record precedes the cell's own version number, so it is read before that version is
  // known.
  t.CKsarSmartData::Serialize(ar);
  int nVersion = kStratumCellVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kStratumCellVersion, "CKsarGroundInfoStratumCell");
  // The stratum type is a LONG member but travels as an int, hence the local that is filled before
  // the call and copied back after it.
  int nType = t.m_nTypeStratum;
  IoAll(ar, t.m_sKeyDataGroup, nType);
  t.m_nTypeStratum = nType;
  t.m_mapNode.Serialize(ar);
  // Storing uses the current version and so writes the shape. A version 0 record has none, and the
  // cell then ends up with the empty shape of the fresh one.
  if (nVersion > 0)
    t.m_vArrShape.Serialize(ar);
  if (ar.IsStoring())
    return;
  TakeStoredBase(loaded);
  m_nTypeStratum = loaded.m_nTypeStratum;
  m_sKeyDataGroup = std::move(loaded.m_sKeyDataGroup);
  m_vArrShape = std::move(loaded.m_vArrShape);
  m_mapNode = loaded.m_mapNode;
}

void CKsarGroundInfoStratumCell::AddGeoColSecNode(const CString& strKeyColSec, const CString& strNode)
{
  m_mapNode.SetAt(strKeyColSec, strNode);
}

LONG CKsarGroundInfoStratumCell::GetNode(const CString& strKeyColSec) const
{
  CString strNode;
  if (!m_mapNode.Lookup(strKeyColSec, strNode))
    return 0;
  // Text that does not start with a number converts to 0, the same result as a missing entry.
  return _ttoi(strNode);
}

CVector CKsarGroundInfoStratumCell::GetPosition(const CString& strKeyColSec) const
{
  const CKsarGeologicColSec* pColSec =
      m_pDataStd ? GetSmartData<CKsarGeologicColSec>(m_pDataStd->m_mapGeoColSec, strKeyColSec) : nullptr;
  return pColSec ? pColSec->GetPosition(GetNode(strKeyColSec)) : CVector();
}

CKsarGeologicColSecGroup* CKsarGroundInfoStratumCell::GetGroup() const
{
  return m_pDataStd ? GetSmartData<CKsarGeologicColSecGroup>(m_pDataStd->m_mapGeoColSecGroup, m_sKeyDataGroup)
                    : nullptr;
}

CKsarStratum* CKsarGroundInfoStratumCell::GetStratum() const
{
  if (!m_pDataStd)
    return nullptr;
  // The cell keeps no link to its stratum, so each call searches all strata until one resolves
  // this cell's key.
  for (CKsarStratum& stratum : SmartItems<CKsarStratum>(m_pDataStd->m_mapStratum))
    if (stratum.GetCell(GetKey()))
      return &stratum;
  return nullptr;
}

CKsarGeologicColSec* CKsarGroundInfoStratumCell::GetGeoColSecNear(const CVector& vPos, LONG nTypeStratum) const
{
  const CKsarGeologicColSecGroup* pGroup = GetGroup();
  if (!pGroup)
    return nullptr;
  CMapStringToDouble mapDist;
  pGroup->GetDistFrPosition(mapDist, vPos);
  CKsarGeologicColSec* pNear = nullptr;
  double dNear = std::numeric_limits<double>::max();
  for (const CMapStringToDouble::CPair* p = mapDist.PGetFirstAssoc(); p; p = mapDist.PGetNextAssoc(p))
  {
    CKsarGeologicColSec* pColSec = pGroup->GetGeoColSec(p->key);
    if (!pColSec)
      continue;
    // A node is a boundary and the layer above it has the index one lower: node 3 asks for layer
    // index 2.
    const CBoringData* pLayer = pColSec->GetBoringDataEx()->GetBoringByIndex(GetNode(p->key) - 1);
    if (!pLayer || pLayer->m_nType != nTypeStratum)
      continue;
    // The first qualifying column is taken whatever its distance. Later ones must be strictly
    // nearer, so equal distances keep the earlier one.
    if (!pNear || p->value < dNear)
    {
      pNear = pColSec;
      dNear = p->value;
    }
  }
  return pNear;
}

BOOL CKsarGroundInfoStratumCell::IsDuplicate(const CKsarGroundInfoStratumCell* pOther) const
{
  const CKsarGeologicColSecGroup* pGroup = GetGroup();
  const CKsarGeologicColSecGroup* pGroupOther = pOther ? pOther->GetGroup() : nullptr;
  if (!pGroup || !pGroupOther)
    return FALSE;
  CStringArray arrKey;
  CStringArray arrKeyOther;
  pGroup->GetArrKeyGeoColSec(arrKey);
  pGroupOther->GetArrKeyGeoColSec(arrKeyOther);
  // The set merges keys common to both groups, so its size tells how many are shared. Triangles
  // A-B-C and B-C-D give 4 keys, thus two shared; lines A-B and B-C give 3, thus one shared.
  std::set<CString> setKeys;
  for (const CStringArray* pArr : {&arrKey, &arrKeyOther})
    for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
      setKeys.insert(pArr->GetAt(i));
  const BOOL bLineMode = m_pDataStd && m_pDataStd->IsInputLineMode();
  if (setKeys.size() != (bLineMode ? 3U : 4U))
    return FALSE;
  // Every column of one group is compared with every column of the other by position, not by key.
  // The total must be exact: one meeting point for lines, two for triangles.
  int nSame = 0;
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
    for (INT_PTR j = 0; j < arrKeyOther.GetSize(); ++j)
      if (CVxEntityObj::EQUAL_Vec(GetPosition(arrKey[i]), pOther->GetPosition(arrKeyOther[j]), kSamePointTolerance))
        ++nSame;
  return nSame == (bLineMode ? 1 : 2) ? TRUE : FALSE;
}
