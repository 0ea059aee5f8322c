// CKsarOutBMObj: the site's walls in name order, the drilling-vibration-zone choices and the
// connected length of wales.
#include "Site/KsarOutBMObj.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarWale.h"

#include "Lists.h"

namespace
{

const char* const kNoZone = "적용안함";
const char* const kDrillingZones = "천공진동구간";

} // namespace

BOOL CKsarOutBMObj::SetSortedSoilKey()
{
  // Cleared before the site is tested, so a FALSE result leaves no keys of an earlier site behind.
  m_sArrSortedSoilKey.RemoveAll();
  if (!m_pTempObj)
    return FALSE;
  CStringArray names;
  m_pTempObj->GetSoilGroup_Sort(-1, &names, &m_sArrSortedSoilKey);
  return TRUE;
}

// Entry 0 is always the "no zone" choice and zone names start at index 1. Without a site, or when
// it reports no usable zones, that entry stands alone.
void CKsarOutBMObj::GetStringArrayOscillation(CStringArray& names) const
{
  names.RemoveAll();
  names.Add(kNoZone);
  CStringArray zones;
  if (m_pTempObj && m_pTempObj->GetUsableZoneNames(kDrillingZones, zones))
    names.Append(zones);
}

// The index counts in the list as it is built at this moment, so a stored index may mean another
// zone once the site's zones change.
CString CKsarOutBMObj::GetStringOscillation(LONG nIndex) const
{
  CStringArray names;
  GetStringArrayOscillation(names);
  if (nIndex < 0 || nIndex >= names.GetSize())
    return CString();
  return names[nIndex];
}

BOOL CKsarOutBMObj::CheckWaleCalcBM(const CKsarWale* pWale, const CStringArray& keys)
{
  if (!pWale)
    return FALSE;
  const CString strKey = pWale->GetKey();
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (keys[i] == strKey)
      return TRUE;
  return FALSE;
}

// The keys are both input and output: a connected wale already listed is skipped, and one that is
// counted is added so that a later call with the same array does not count it again. The key of
// pWale itself is not added here. A 6 m wale connected to one of 4 m and to a listed one of 5 m
// gives 10 m.
double CKsarOutBMObj::GetLengthConnectedWale(CStringArray& keys, CKsarWale* pWale) const
{
  if (!pWale)
    return 0.0;
  double dLength = pWale->GetLength();
  CPtrList connected;
  pWale->GetListConnectedData(connected);
  for (POSITION pos = connected.GetHeadPosition(); pos;)
  {
    // CPtrList hands back void pointers, so the cast first goes to the common base; the
    // dynamic_cast then sorts out connected members that are not wales.
    auto* pData = static_cast<CKsarSmartData*>(connected.GetNext(pos));
    auto* pOther = dynamic_cast<CKsarWale*>(pData);
    if (!pOther || !pOther->IsbUse() || !pOther->GetDBMatBeam() || CheckWaleCalcBM(pOther, keys))
      continue;
    dLength += pOther->GetLength();
    keys.Add(pOther->GetKey());
  }
  return dLength;
}
