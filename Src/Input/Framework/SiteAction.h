// Starting a page's command on the page's site.
#pragma once

#include "Types.h"

class CCmdManage;
class CKsarInputStd;
class CKsarObj;

// Hands the site to the manager, so the command works on it and never on one the manager still
// holds, then starts the command. Returns the manager; null, with nothing started, without the
// site or the manager.
CCmdManage* StartActionOnSite(CKsarInputStd* pStd, CKsarObj* pSite, LONG nActionId, const char* pszName);
