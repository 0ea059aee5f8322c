// Wale lookups from a site over its support levels.
#include "Support/WaleLookup.h"

#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"

// Searches the support levels for a wale and reads its wall key, giving null or an empty string
// when a link fails.
CKsarWale* FindWaleOfTemp(const CKsarObj* pTempObj, const CString& strKey)
{
  if (!pTempObj || strKey.IsEmpty())
    return nullptr;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pTempObj->m_mapSppStep))
    if (CKsarWale* pWale = step.GetWale(strKey))
      return pWale;
  return nullptr;
}

CString GetKeyRWallOfWale(const CKsarObj* pTempObj, const CString& strWaleKey)
{
  // An empty wale key needs no test here, because FindWaleOfTemp answers it with null.
  const CKsarWale* pWale = FindWaleOfTemp(pTempObj, strWaleKey);
  return pWale ? pWale->GetKeyRWall() : CString();
}

CString GetKeyRWallOfWaleOnStep(const CKsarObj* pTempObj, const CString& strStepKey,
                                const CString& strWaleKey)
{
  if (!pTempObj || strStepKey.IsEmpty())
    return CString();
  // Asks the named level alone, so a wale under the same key on another level is not taken, unlike
  // in GetKeyRWallOfWale.
  const CKsarSppStep* pStep = GetSmartData<CKsarSppStep>(pTempObj->m_mapSppStep, strStepKey);
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  return pWale ? pWale->GetKeyRWall() : CString();
}
