// Wale lookups from a site over its support levels.
#include "Support/WaleLookup.h"

#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"

CKsarWale* FindWaleOfTemp(const CKsarObj* pTempObj, const CString& strKey)
{
  if (!pTempObj || strKey.IsEmpty())
    return nullptr;
  const CMapStringToPtr& map = pTempObj->m_mapSppStep;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    const CKsarSppStep* pStep =
        p->value ? ksar::core::MapValueAs<CKsarSppStep, CKsarSmartData>(p->value) : nullptr;
    if (CKsarWale* pWale = pStep ? pStep->GetWale(strKey) : nullptr)
      return pWale;
  }
  return nullptr;
}

CString GetKeyRWallOfWale(const CKsarObj* pTempObj, const CString& strWaleKey)
{
  const CKsarWale* pWale = FindWaleOfTemp(pTempObj, strWaleKey);
  return pWale ? pWale->GetKeyRWall() : CString();
}

CString GetKeyRWallOfWaleOnStep(const CKsarObj* pTempObj, const CString& strStepKey,
                                const CString& strWaleKey)
{
  if (!pTempObj || strStepKey.IsEmpty())
    return CString();
  const CKsarSppStep* pStep = GetSmartData<CKsarSppStep>(pTempObj->m_mapSppStep, strStepKey);
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  return pWale ? pWale->GetKeyRWall() : CString();
}
