// The way from a member's site to the 3-D entity manager: site -> project root -> terrain-mesh
// manager -> its entity manager. Every link may be missing; the lookup then gives null.
#pragma once

#include "String.h"

class CKsarObj;
class CVxEntityObj;
class CVxEttManage;

// The entity manager reached from the site, or null when the site, its root or the root's mesh
// manager is missing.
CVxEttManage* GetEttManageOfTemp(const CKsarObj* pTempObj);
// The entity with that key reached from the site; null for an empty key or a missing link.
CVxEntityObj* GetEttOfTemp(const CKsarObj* pTempObj, const CString& strKeyEtt);
