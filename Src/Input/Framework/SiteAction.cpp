// Starting a page's command on the page's site.
#include "SiteAction.h"

#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Site/KsarObj.h"

// Sets the site before StartAction; in the reverse order the command would start on whatever site
// the manager held before.
CCmdManage* StartActionOnSite(CKsarInputStd* pStd, CKsarObj* pSite, LONG nActionId, const char* pszName)
{
  CCmdManage* pManage = pStd ? pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return nullptr;
  pManage->SetTemp(pSite);
  pManage->StartAction(nActionId, pszName, 0);
  return pManage;
}
