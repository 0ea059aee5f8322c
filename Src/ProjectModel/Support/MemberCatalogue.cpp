// The site-to-catalogue lookup.
#include "Support/MemberCatalogue.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

// Tests each pointer on the way before following it; the result stays owned by the member-database
// root, so callers must not delete it.
CKsarDBDefault* GetDBDefaultOfTemp(const CKsarObj* pTempObj)
{
  if (!pTempObj)
    return nullptr;
  const CKsarDataStd* pDataStd = pTempObj->GetDataStd();
  if (!pDataStd || !pDataStd->m_pDBDataStd)
    return nullptr;
  return pDataStd->m_pDBDataStd->m_pDBDefault.get();
}
