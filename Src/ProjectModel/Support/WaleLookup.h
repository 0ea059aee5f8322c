// Finding a wale and its wall from a site: the wale of a key over all support levels of the site
// (the first level, in map order, that holds one).
#pragma once

#include "String.h"

class CKsarObj;
class CKsarWale;

// The wale under the key in the first support level of the site that has one; null for a null
// site, an empty key or no such wale.
CKsarWale* FindWaleOfTemp(const CKsarObj* pTempObj, const CString& strKey);
// The wall key of that wale (CKsarWale::GetKeyRWall); empty when the wale does not exist.
CString GetKeyRWallOfWale(const CKsarObj* pTempObj, const CString& strWaleKey);
// The wall key of the wale under strWaleKey on the site's level strStepKey; empty when the level
// or the wale is missing.
CString GetKeyRWallOfWaleOnStep(const CKsarObj* pTempObj, const CString& strStepKey,
                                const CString& strWaleKey);
