// The earthwork cross-section: construction, copy, lists and small queries.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarSoilCell.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/OwnedList.h"
#include "Site/KsarObj.h"

#include "MessageBox.h"
#include "ObjectContainers.h"
#include "StoredText.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Builds, copies, queries and frees the data of one earthwork section. The section owns the
// objects in its pointer lists, so the pointers handed out are borrowed and end with the section
// or with the removal of their object. Copying runs through the assignment operator:
// CreateSmartData makes a new section and calls CopyForModify, which checks the source's type and
// then assigns. Getters that take an index or a side answer null or 0 when it is out of range. The
// area and length queries read results stored earlier and do not compute the geometry.
CKsarTogongDanmyun::CKsarTogongDanmyun()
{
  InitData(0);
  InitData(1);
}

CKsarTogongDanmyun::~CKsarTogongDanmyun()
{
  // DeleteAllMember leaves the soil cells alone, so they are freed separately below.
  DeleteAllMember();
  for (CObArray& arr : m_pArrSoilCell)
    DeleteObArrayEntries<CKsarSoilCell>(arr);
}

void CKsarTogongDanmyun::DeleteAllMember()
{
  DeleteObArrayEntries<CKsarAnalysisSoilInfo>(m_pArrSoilInfo);
  DeleteObArrayEntries<CKsarEarthWorkArea>(m_pArrEarthWorkArea);
}

void CKsarTogongDanmyun::InitData(LONG nSide)
{
  if (nSide < 0 || nSide >= kSides)
    return;
  // Sets 6 tables x 50 levels = 300 entries for the side. The table has no initializer in the
  // class, so the constructor must call this for both sides before an entry is read.
  for (auto& table : m_nIdxStand)
    std::fill(std::begin(table[nSide]), std::end(table[nSide]), -1);
}

// Fields are copied by hand, so a new field keeps the target's old value until it is added here,
// and CopyForModify and CreateSmartData follow suit.
CKsarTogongDanmyun& CKsarTogongDanmyun::operator=(const CKsarTogongDanmyun& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_strName = src.m_strName;
  for (int s = 0; s < kSides; ++s)
  {
    m_nSideIndex[s] = src.m_nSideIndex[s];
    m_dSideValue[s] = src.m_dSideValue[s];
    m_vTop[s] = src.m_vTop[s];
    m_vBottom[s] = src.m_vBottom[s];
    m_dElevBottom[s] = src.m_dElevBottom[s];
    m_nGeoOption[s] = src.m_nGeoOption[s];
    m_ptGeo[s] = src.m_ptGeo[s];
  }
  // Copies the three-dimensional table as one run of 6 x 2 x 50 = 600 values.
  std::copy(&src.m_nIdxStand[0][0][0], &src.m_nIdxStand[0][0][0] + kLevelTables * kSides * kMaxLevels,
            &m_nIdxStand[0][0][0]);
  m_nCountLinning = src.m_nCountLinning;
  m_nGeoValue = src.m_nGeoValue;
  m_strGeo = src.m_strGeo;
  m_nGeoFlag = src.m_nGeoFlag;
  m_dGeoValue = src.m_dGeoValue;
  m_strOK = src.m_strOK;
  m_strNG = src.m_strNG;
  m_dReserved3 = src.m_dReserved3;
  m_dStation = src.m_dStation;
  m_dInterval = src.m_dInterval;
  m_nLinkOrder = src.m_nLinkOrder;
  // Replaced, not appended to: assigning twice must not grow the lists.
  m_dArrPoint = src.m_dArrPoint;
  m_dArrDigHor = src.m_dArrDigHor;
  m_dArrDigVer = src.m_dArrDigVer;
  m_dArrDesignedSurface = src.m_dArrDesignedSurface;
  m_dArrLowerSoilData = src.m_dArrLowerSoilData;
  // The whole polylines: overwriting only the segments both hold would leave an empty target empty.
  for (int k = 0; k < kGroundLines; ++k)
    m_tvArrGroundInfo[k] = src.m_tvArrGroundInfo[k];
  // The areas are copied as objects, since sharing the pointers would make both destructors delete
  // them.
  CopyObArray<CKsarEarthWorkArea>(m_pArrEarthWorkArea, src.m_pArrEarthWorkArea);
  return *this;
}

void CKsarTogongDanmyun::CopyForModify(CKsarSmartData* pSrc)
{
  // The cast gives null for a null source or another type, and this section then stays unchanged.
  if (auto* p = dynamic_cast<CKsarTogongDanmyun*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarTogongDanmyun::CreateSmartData(CKsarSmartData* pSrc)
{
  // The smart pointer frees the new section if copying throws. For a source that is not an
  // earthwork section the result is a section with initial values, not null.
  auto p = std::make_unique<CKsarTogongDanmyun>();
  p->CopyForModify(pSrc);
  return p.release();
}

CKsarAnalysisSoilInfo* CKsarTogongDanmyun::AddAnalysisSoilInfo(LONG nPos)
{
  return AddOwnedAt<CKsarAnalysisSoilInfo>(m_pArrSoilInfo, nPos);
}

CKsarAnalysisSoilInfo* CKsarTogongDanmyun::GetAnalysisSoilInfo(LONG i) const
{
  return GetOwnedAt<CKsarAnalysisSoilInfo>(m_pArrSoilInfo, i);
}

CKsarAnalysisSoilInfo* CKsarTogongDanmyun::GetAnalysisSoilInfo(const CString& strKey) const
{
  // Without this test an empty key would match a record whose own key is empty.
  if (strKey.IsEmpty())
    return nullptr;
  for (INT_PTR i = 0; i < m_pArrSoilInfo.GetSize(); ++i)
  {
    CKsarAnalysisSoilInfo* p = GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (p && p->GetGUID() == strKey)
      return p;
  }
  return nullptr;
}

void CKsarTogongDanmyun::RemoveAnalysisSoilInfo(LONG i)
{
  RemoveOwnedAt(m_pArrSoilInfo, i);
}

CKsarSoilCell* CKsarTogongDanmyun::AddSoilCell(int nSide)
{
  if (nSide < 0 || nSide >= kSides)
    return nullptr;
  return AddOwnedAt<CKsarSoilCell>(m_pArrSoilCell[nSide], -1);
}

CKsarSoilCell* CKsarTogongDanmyun::GetSoilCell(int nSide, LONG i) const
{
  if (nSide < 0 || nSide >= kSides)
    return nullptr;
  return GetOwnedAt<CKsarSoilCell>(m_pArrSoilCell[nSide], i);
}

INT_PTR CKsarTogongDanmyun::GetSoilCellSize(int nSide) const
{
  return nSide < 0 || nSide >= kSides ? 0 : m_pArrSoilCell[nSide].GetSize();
}

CKsarEarthWorkArea* CKsarTogongDanmyun::GetEarthWorkArea(LONG i) const
{
  return GetOwnedAt<CKsarEarthWorkArea>(m_pArrEarthWorkArea, i);
}

void CKsarTogongDanmyun::SetKeyEttEarthWork(const CString& strKey)
{
  // The section's own field gets the text returned by StorableText, while the base gets the key as
  // passed.
  m_strKeyEttEarthWork = StorableText(strKey);
  SetKeyEtt(strKey);
}

void CKsarTogongDanmyun::SetKeyDataEarthWork(const CString& strKey)
{
  m_strKeyDataEarthWork = StorableText(strKey);
  SetKey(strKey);
}

CTwinVectorArray* CKsarTogongDanmyun::GetTvArrGroundInfo(LONG nKind)
{
  return nKind >= 0 && nKind < kGroundLines ? &m_tvArrGroundInfo[nKind] : nullptr;
}

void CKsarTogongDanmyun::GetTypeLT(CLongArray& kinds) const
{
  kinds.RemoveAll();
  for (LONG k = 0; k < kGroundLines; ++k)
    kinds.Add(k);
}

void CKsarTogongDanmyun::SetBoundary(const CVectorArray& pts)
{
  // The outline is kept for any number of points, but the wall points keep their previous values
  // unless there are exactly four.
  m_vArrBoundary = pts;
  if (pts.GetSize() != 4)
    return;
  m_vTop[0] = pts[0];
  m_vBottom[0] = pts[1];
  m_vTop[1] = pts[2];
  m_vBottom[1] = pts[3];
}

CDPoint CKsarTogongDanmyun::GetSliceDirection(int bReverse) const
{
  return bReverse ? CDPoint(-m_ptSliceDirection.x, -m_ptSliceDirection.y) : m_ptSliceDirection;
}

double CKsarTogongDanmyun::GetHeight(int bLeft) const
{
  const int s = bLeft ? 0 : 1;
  if (m_nSideIndex[s] < 0)
    return 0.0;
  return std::fabs(m_vTop[s].z - m_vBottom[s].z);
}

double CKsarTogongDanmyun::GetLength(int /*nUnused*/) const
{
  AfxMessageBox(CString("토공에서는 GetLength() 함수 지원안함."), MB_OK);
  return 0.0;
}

INT_PTR CKsarTogongDanmyun::GetDataInfo(CStringArray& keys, CVectorArray& pos) const
{
  keys.RemoveAll();
  pos.RemoveAll();
  for (INT_PTR i = 0; i < m_pArrSoilInfo.GetSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* p = GetAnalysisSoilInfo(static_cast<LONG>(i));
    bool bKnown = false;
    // Keys and positions stay parallel, and the first record of a wall supplies the position:
    // records with keys A, B, A give two entries, with A's position from the first.
    for (INT_PTR k = 0; k < keys.GetSize() && !bKnown; ++k)
      bKnown = keys[k] == p->GetGUID();
    if (bKnown)
      continue;
    keys.Add(p->GetGUID());
    pos.Add(p->m_vPos);
  }
  return keys.GetSize();
}

void CKsarTogongDanmyun::GetEarthWorkAreaData(CDoubleArray& areas, LONG nMeter) const
{
  areas.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return;
  // One zero per soil name comes first, so an entry's index is the name's index. Without a site
  // the list stays empty instead.
  const INT_PTR nNames = pSite->m_arrTogongSoilName.GetSize();
  for (INT_PTR i = 0; i < nNames; ++i)
    areas.Add(0.0);
  for (INT_PTR i = 0; i < m_pArrEarthWorkArea.GetSize(); ++i)
  {
    const CKsarEarthWorkArea* p = GetEarthWorkArea(static_cast<LONG>(i));
    const LONG nClass = p->GetStratumTypeLt();
    // With three names, classes -1 and 3 are skipped. If class 1 has 2.0 in band 0 and 3.5 in band
    // 1, nMeter -1 gives 0, 5.5, 0 and nMeter 1 gives 0, 3.5, 0.
    if (nClass < 0 || nClass >= nNames || (nMeter != -1 && p->GetMeterIdx() != nMeter))
      continue;
    areas[nClass] += p->GetAreaBM();
  }
}

void CKsarTogongDanmyun::GetEarthWorkLowerSoilData(CDoubleArray& lengths) const
{
  // The stored list is a public member, so a caller can pass that same list; it is then left as it
  // is.
  if (&lengths != &m_dArrLowerSoilData)
    lengths = m_dArrLowerSoilData;
}
