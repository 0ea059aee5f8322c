// The retaining wall's lookups: IP indices, tiers, segments and side piles, catalogue records and
// the texts of the wall kinds.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/RemovalRequest.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace
{
LONG WholeNumber(double d)
{
  return static_cast<LONG>(std::lround(d));
}
} // namespace

LONG CKsarRetainingWall::GetSoilIP(int bFirst) const
{
  const INT_PTR n = m_d.m_arrIP.GetSize();
  if (n == 0)
    return -1;
  return WholeNumber(m_d.m_arrIP[bFirst ? 0 : n - 1]);
}

LONG CKsarRetainingWall::GetIP(LONG i) const
{
  return i >= 0 && i < m_d.m_arrIP.GetSize() ? WholeNumber(m_d.m_arrIP[i]) : -1;
}

BOOL CKsarRetainingWall::IsUseIP(LONG nIndex) const
{
  return nIndex == GetSoilIP(TRUE) || nIndex == GetSoilIP(FALSE);
}

BOOL CKsarRetainingWall::IsUseIP(LONG nIndex1, LONG nIndex2) const
{
  const LONG a = GetSoilIP(TRUE);
  const LONG b = GetSoilIP(FALSE);
  return (nIndex1 == a && nIndex2 == b) || (nIndex1 == b && nIndex2 == a);
}

LONG CKsarRetainingWall::GetDanSize() const
{
  const CKsarObj* pObj = GetTempObj();
  if (!pObj || !pObj->GetDataStd())
    return 0;
  return static_cast<LONG>(m_mapBit.GetCount());
}

double CKsarRetainingWall::GetHeightOfDan(int i) const
{
  return i >= 0 && i < kMaxDan ? m_d.m_dHeightDan[i] : 0.0;
}

void CKsarRetainingWall::SetHeightDan(int i, double dHeight)
{
  if (i >= 0 && i < kMaxDan)
    m_d.m_dHeightDan[i] = dHeight;
}

int CKsarRetainingWall::GetPlanMark(int i) const
{
  return i >= 0 && i < kPlanMarks ? m_nPlanMark[i] : 0;
}

void CKsarRetainingWall::SetPlanMark(int i, int nMark)
{
  if (i >= 0 && i < kPlanMarks)
    m_nPlanMark[i] = nMark;
}

void CKsarRetainingWall::ResetPlanMarks()
{
  std::fill(std::begin(m_nPlanMark), std::end(m_nPlanMark), 0);
}

// ---- segments and side piles ----------------------------------------------------------------------

CKsarRetainingWallBit* CKsarRetainingWall::AddBit()
{
  auto p = std::make_unique<CKsarRetainingWallBit>();
  const CString strKey = p->GetKey();
  CKsarRetainingWallBit* pBit = SetSmartData(m_mapBit, strKey, std::move(p));
  pBit->SetTempObj(GetTempObj());
  pBit->SetKeyDataRWall(GetKey());
  return pBit;
}

CKsarRetainingWallBit* CKsarRetainingWall::GetBit(const CString& strKey) const
{
  return GetSmartData<CKsarRetainingWallBit>(m_mapBit, strKey);
}

void CKsarRetainingWall::SetBitDBIndex(const CString& strKey, LONG nIndex)
{
  if (CKsarRetainingWallBit* pBit = GetBit(strKey))
    pBit->SetIdxDB(nIndex);
}

LONG CKsarRetainingWall::GetBitDBIndex(const CString& strKey) const
{
  const CKsarRetainingWallBit* pBit = GetBit(strKey);
  return pBit ? pBit->GetIdxDB() : -1;
}

void CKsarRetainingWall::GetSortedBitKeyArray(CStringArray& keys) const
{
  keys.RemoveAll();
  CArray<double, double> tops;
  for (const CMapStringToPtr::CPair* p = m_mapBit.PGetFirstAssoc(); p; p = m_mapBit.PGetNextAssoc(p))
  {
    const auto* pBit = GetSmartData<CKsarRetainingWallBit>(m_mapBit, p->key);
    if (!pBit)
      continue;
    const double t = pBit->GetMaxMinElev(TRUE);
    INT_PTR at = 0;
    while (at < tops.GetSize() && tops[at] >= t)
      ++at;
    keys.InsertAt(at, p->key);
    tops.InsertAt(at, t);
  }
}

CString CKsarRetainingWall::GetBitKeyOfTopElev() const
{
  CStringArray keys;
  GetSortedBitKeyArray(keys);
  return keys.GetSize() ? keys[0] : CString();
}

LONG CKsarRetainingWall::GetSeqNumberOfMaps(const CMapStringToPtr* pMap) const
{
  if (pMap == &m_mapBit)
    return 0;
  return pMap == &m_mapSidePile ? 1 : -1;
}

CMapStringToPtr* CKsarRetainingWall::GetMapsBySeqNumber(LONG nSeq)
{
  if (nSeq == 0)
    return &m_mapBit;
  return nSeq == 1 ? &m_mapSidePile : nullptr;
}

CKsarSidePile* CKsarRetainingWall::AddSidePile()
{
  auto p = std::make_unique<CKsarSidePile>();
  const CString strKey = p->GetKey();
  CKsarSidePile* pPile = SetSmartData(m_mapSidePile, strKey, std::move(p));
  pPile->SetTempObj(GetTempObj());
  return pPile;
}

CKsarSidePile* CKsarRetainingWall::GetSidePile(const CString& strKey) const
{
  return GetSmartData<CKsarSidePile>(m_mapSidePile, strKey);
}

LONG CKsarRetainingWall::GetSidePileSize(int bUsedOnly) const
{
  LONG n = 0;
  for (const CKsarSidePile& pile : SmartItems<const CKsarSidePile>(m_mapSidePile))
    if (!bUsedOnly || pile.IsUse())
      ++n;
  return n;
}

void CKsarRetainingWall::RemoveSidePile(const CStringArray& keys)
{
  RemoveMembersThroughShell(m_mapSidePile, keys, "측면파일 삭제");
}

void CKsarRetainingWall::SetDataDefaultSidePile()
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB)
    return;
  m_d.m_nSidePileReserved = 0;
  m_d.m_dBottomExtension = 1500.0;
  m_d.m_dTopExtension = 0.0;
  m_d.m_dSidePileSpace = pDB->m_dSpace * kMmPerM;
  m_d.m_strSidePileSection = pDB->GetSidePileBeamSection();
}

// ---- catalogue records ------------------------------------------------------------------------------

CKsarDBRetainingWall* CKsarRetainingWall::GetDBDataLast() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetRetainingWall(m_d.m_nIdxDBLast, 0) : nullptr;
}

CKsarDBRetainingWall* CKsarRetainingWall::GetDBDataLast(LONG nKind) const
{
  CStringArray keys;
  GetSortedBitKeyArray(keys);
  for (INT_PTR i = keys.GetSize(); i-- > 0;)
  {
    const CKsarRetainingWallBit* pBit = GetBit(keys[i]);
    CKsarDBRetainingWall* pDB = pBit ? pBit->GetDBDataBit() : nullptr;
    if (pDB && pDB->m_nWallKind == nKind)
      return pDB;
  }
  return nullptr;
}

CKsarDBRetainingWall* CKsarRetainingWall::GetDBDataBit(const CString& strKey) const
{
  const CKsarRetainingWallBit* pBit = GetBit(strKey);
  return pBit ? pBit->GetDBDataBit() : nullptr;
}

CObject* CKsarRetainingWall::GetSidePileBeamOfRetWallDB() const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB)
    return nullptr;
  switch (pDB->m_nSectionKind)
  {
  case 0:
    return pDB->m_pBeam.get();
  case 1:
    return pDB->m_pPipe.get();
  case 2:
    return pDB->m_pSheetPile.get();
  case 3:
    return pDB->m_pSlurryWall.get();
  default:
    return nullptr;
  }
}

BOOL CKsarRetainingWall::IsSidePile() const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  return pDB && pDB->m_nSectionKind >= kSidePileH && pDB->m_nSectionKind <= kSidePileSheet;
}

LONG CKsarRetainingWall::GetSidePileBeamType() const
{
  return IsSidePile() ? GetDBDataLast()->m_nSectionKind : -1;
}

// ---- texts ----------------------------------------------------------------------------------------------

namespace
{
CString KindText(const CKsarObj* pObj, LONG nKind)
{
  const CKsarDataStd* pDataStd = pObj ? pObj->GetDataStd() : nullptr;
  const CKsarDBDataStd* pDBDataStd = pDataStd ? pDataStd->m_pDBDataStd : nullptr;
  return pDBDataStd ? pDBDataStd->GetStrSoilWall(nKind) : CString();
}

bool IsColumnWall(LONG nKind)
{
  return nKind == kWallKindCIP || nKind == kWallKindSCW; // the thickness is a column diameter
}
} // namespace

CString CKsarRetainingWall::GetStrSoilWallType(const CString& strKeyBit, int bDetail) const
{
  const CKsarDBRetainingWall* pDB = GetDBDataBit(strKeyBit);
  if (!pDB)
    return CString();
  const CString strKind = KindText(GetTempObj(), pDB->m_nWallKind);
  if (!bDetail)
    return strKind;
  CString s;
  if (IsColumnWall(pDB->m_nWallKind))
    s.Format("%s(Φ=%g mm)", strKind, pDB->m_dThick * kMmPerM);
  else
    s.Format("%s(T=%g mm)", strKind, pDB->m_dThick * kMmPerM);
  return s;
}

CString CKsarRetainingWall::GetStrSoilWallType2(const CString& strKeyBit, int bDetail) const
{
  const CKsarDBRetainingWall* pDB = GetDBDataBit(strKeyBit);
  if (!pDB)
    return CString();
  if (!bDetail)
    return KindText(GetTempObj(), pDB->m_nWallKind);
  CString s;
  s.Format("C.T.C %g", (IsColumnWall(pDB->m_nWallKind) ? pDB->m_dThick : pDB->m_dSpace) * kMmPerM);
  return s;
}

// ---- support members serving the wall ------------------------------------------------------------------

BOOL CKsarRetainingWall::IsAnchor() const
{
  const CKsarObj* pObj = GetTempObj();
  if (!pObj)
    return FALSE;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pObj->m_mapSppStep))
    for (const CKsarEarthAnchor& a : SmartItems<const CKsarEarthAnchor>(step.m_mapEarthAnchor))
      if (a.GetKeyDataRWall() == GetKey())
        return TRUE;
  return FALSE;
}
