// The site's own ground records: the soil-layer list with its friction angles, the boring
// profiles, the exchange-file borings and the small ground tests of soil names.
#include "Site/KsarObj.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfo.h"
#include "Ground/Lines/ProfileLine.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Section/OwnedList.h"

#include "BoringData.h"
#include "ObjectContainers.h"

#include <vector>

namespace
{
constexpr double kNewLayerThickness = 5.0; // m between the bottoms of two new soil layers
constexpr double kNewLayerN = 10.0;
constexpr LONG kPhiEntered = 6;            // the user enters φ; no formula applies
} // namespace

// Resizes the layer list to n while keeping what the user entered. A negative n leaves the size
// alone, yet the quick-input copy below still runs. Whatever is needed from the old records is
// read before the resize, because shrinking can drop them.
void CKsarObj::MakeBoring(LONG n)
{
  const INT_PTR nOld = m_arrBoring.GetSize();
  // Soil values 2 and 3 are the user's own; the quick-input copy must not overwrite them.
  std::vector<std::pair<double, double>> kept;
  for (INT_PTR i = 0; i < nOld; ++i)
  {
    const CKsarGroundInfo* p = GetBoring(static_cast<LONG>(i));
    kept.emplace_back(p ? p->m_dSoilConst1 : 0.0, p ? p->m_dSoilConst2 : 0.0);
  }
  const CKsarGroundInfo* pLast = nOld > 0 ? GetBoring(static_cast<LONG>(nOld - 1)) : nullptr;
  // Depth of the last old layer, from which new layers continue downwards; an empty list starts at
  // 0.
  const double d0 = pLast ? pLast->m_dDepth : 0.0;
  if (n >= 0)
    ResizeObArray<CKsarGroundInfo>(m_arrBoring, n);

  const CKsarEasyBaseTempConst* pEasy = GetEasyBaseTempConst();
  if (m_pDataStd && m_pDataStd->m_nEasyInputWizard && pEasy)
  {
    for (INT_PTR j = 0; j < m_arrBoring.GetSize(); ++j)
    {
      CKsarGroundInfo* pDst = GetBoring(static_cast<LONG>(j));
      const CKsarGroundInfo* pSrc = pEasy->GetGroundInfo(j);
      if (!pDst || !pSrc)
        continue;
      *pDst = *pSrc;
      // Only layers that existed before the call get their own soil values back; layers added by
      // this call keep those of the quick input.
      if (j < static_cast<INT_PTR>(kept.size()))
      {
        pDst->m_dSoilConst1 = kept[static_cast<std::size_t>(j)].first;
        pDst->m_dSoilConst2 = kept[static_cast<std::size_t>(j)].second;
      }
    }
    // The default names, N values and depths below are for sites without quick input.
    return;
  }
  for (INT_PTR k = nOld; k < m_arrBoring.GetSize(); ++k)
  {
    CKsarGroundInfo* p = GetBoring(static_cast<LONG>(k));
    p->m_sName.Format("토층%d", static_cast<int>(k + 1));
    p->m_dN = kNewLayerN;
    // With two old layers, the last at 12 m, and n = 4, the new layers are numbered 3 and 4 and
    // end at 17 m and 22 m.
    p->m_dDepth = d0 + kNewLayerThickness * static_cast<double>(k - nOld + 1);
  }
}

CKsarGroundInfo* CKsarObj::GetBoring(LONG i) const
{
  return GetOwnedAt<CKsarGroundInfo>(m_arrBoring, i);
}

CString CKsarObj::GetSoilName(LONG i) const
{
  const CKsarGroundInfo* p = GetBoring(i);
  return p ? p->m_sName : CString();
}

// Compares whole names and returns the first match, so a later layer with the same name is not
// found this way; -1 means no match.
LONG CKsarObj::GetIdxBoring(const CString& strName) const
{
  for (INT_PTR i = 0; i < m_arrBoring.GetSize(); ++i)
  {
    const CKsarGroundInfo* p = GetBoring(static_cast<LONG>(i));
    if (p && p->m_sName == strName)
      return static_cast<LONG>(i);
  }
  return -1;
}

double CKsarObj::GetGroundPhiAngle(double dN, LONG nType)
{
  return CKsarGeologicColSec::GetValuePhi(dN, nType);
}

// A negative i updates the whole list, and an i past the end changes nothing. Each φ is worked out
// from that layer's own N, so N has to be set first.
void CKsarObj::SetGroundInfoPhi(LONG i, LONG nType)
{
  if (nType == kPhiEntered)
    return;
  for (INT_PTR k = 0; k < m_arrBoring.GetSize(); ++k)
  {
    if (i >= 0 && k != i)
      continue;
    if (CKsarGroundInfo* p = GetBoring(static_cast<LONG>(k)))
      p->m_dPhi = GetGroundPhiAngle(p->m_dN, nType);
  }
}

// Existing profiles keep their data; only those added here get the top elevation and a first layer
// line. A negative n changes nothing.
void CKsarObj::MakeGroundInfoEx(LONG n)
{
  if (n < 0)
    return;
  const INT_PTR nOld = m_arrGroundInfoEx.GetSize();
  ResizeObArray<CKsarGroundInfoEx>(m_arrGroundInfoEx, n);
  // Wall points are metres already: the highest wall top is the profile's top elevation as it is.
  const double dTop = GetIPMaxSoilWall(3).z;
  for (INT_PTR k = nOld; k < m_arrGroundInfoEx.GetSize(); ++k)
  {
    CKsarGroundInfoEx* p = GetGroundInfoEx(static_cast<LONG>(k));
    p->m_dValue1 = dTop;
    p->AddGroundInfo(-1);
  }
}

CKsarGroundInfoEx* CKsarObj::AddGroundInfoEx(LONG nPos)
{
  return AddOwnedAt<CKsarGroundInfoEx>(m_arrGroundInfoEx, nPos);
}

void CKsarObj::RemoveGroundInfoEx(LONG i)
{
  RemoveOwnedAt(m_arrGroundInfoEx, i);
}

CKsarGroundInfoEx* CKsarObj::GetGroundInfoEx(LONG i) const
{
  return GetOwnedAt<CKsarGroundInfoEx>(m_arrGroundInfoEx, i);
}

// Result in metres. A missing profile also gives 0.0, which a caller cannot tell from a real
// elevation of 0.
double CKsarObj::GetELGroundInfo(LONG i, BOOL bMax) const
{
  const CKsarGroundInfoEx* p = GetGroundInfoEx(i);
  return p ? ksar::ground::ProfileElevation(*p, bMax) : 0.0;
}

void CKsarObj::SetBoringData(const CBoringDataEx* pData, double /*dUnused*/)
{
  if (!pData)
    return;
  // Sizing the list first pairs layer i of the input with record i below. Names and φ are not
  // written by the loop, so they stay as MakeBoring leaves them.
  MakeBoring(static_cast<LONG>(pData->GetBoringSize()));
  for (INT_PTR i = 0; i < pData->GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = pData->GetBoringByIndex(i);
    CKsarGroundInfo* pRecord = GetBoring(static_cast<LONG>(i));
    if (!pLayer || !pRecord)
      continue;
    pRecord->m_nType = pLayer->m_nType;
    pRecord->m_nIndex = pLayer->m_nSoilCode;
    pRecord->m_dN = static_cast<double>(pLayer->m_nNValue);
    pRecord->m_dDepth = pLayer->m_dDepth;
  }
  // The profiles' layer lines follow the new layers.
  if (m_pDataStd)
    m_pDataStd->SetDataDefaultSoilLine(m_nIndex);
}

// Looks for the rock words anywhere in the name, so a name with a suffix such as "연암(SR)" counts,
// and "극경암" counts because it contains "경암". "취약암" contains none of the three and gives FALSE.
BOOL CKsarObj::IsSoilAm(const CString& strName)
{
  for (const char* rock : {"풍화암", "연암", "경암"})
    if (strName.Find(rock) >= 0)
      return TRUE;
  return FALSE;
}

void CKsarObj::SetGroutingELCalcAtPos(const CString& strKey, int /*nUnused*/) const
{
  (void)GetGrouting(strKey);
}
