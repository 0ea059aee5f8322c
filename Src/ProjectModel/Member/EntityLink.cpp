// The site-to-entity-manager lookup.
#include "Member/EntityLink.h"

#include "Manager/MeshDataStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxEntityObj.h"
#include "VxManage.h"

// Walks from a site through its project root and mesh manager to the entity manager, giving null
// at the first missing link; the entity lookup builds on that walk and turns away an empty key
// beforehand.
CVxEttManage* GetEttManageOfTemp(const CKsarObj* pTempObj)
{
  if (!pTempObj)
    return nullptr;
  const CKsarDataStd* pDataStd = pTempObj->GetDataStd();
  if (!pDataStd || !pDataStd->m_pMeshDataStd)
    return nullptr;
  return pDataStd->m_pMeshDataStd->GetVxManage();
}

CVxEntityObj* GetEttOfTemp(const CKsarObj* pTempObj, const CString& strKeyEtt)
{
  if (strKeyEtt.IsEmpty())
    return nullptr;
  CVxEttManage* pManage = GetEttManageOfTemp(pTempObj);
  return pManage ? pManage->GetEtt(strKeyEtt) : nullptr;
}
