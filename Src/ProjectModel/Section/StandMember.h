// Lookup of the support member that a cross-section stand stands for: its level in the site and
// its end points (m) and wall keys, whatever the member's class.
#pragma once

#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

class CKsarObj;
class CKsarSppStep;
class CKsarStrut;
class CKsarWale;

// End points and wall keys of a stand's member. The wall keys are those of a strut or tie cable;
// for the one-wall kinds (anchor, raker, nail, rock bolt) wall key 1 is empty.
struct SStandMemberEnds
{
  CVector vStt;
  CVector vEnd;
  CString strWall1;
  CString strWall2;
};

// The member of support kind nKind (0 strut .. 5 rock bolt, the stand codes) keyed strKey in the
// level; FALSE for other kinds, a null level or a missing member.
BOOL GetStandMemberEnds(const CKsarSppStep* pStep, LONG nKind, const CString& strKey, SStandMemberEnds& out);

// The support level of a stand's step key in the site; null for a null site.
CKsarSppStep* GetStandLevel(const CKsarObj* pSite, const CString& strStepKey);

// The wale carrying a strut: the level's wale of its first, then of its second wale key, then the
// site's wale of either; null when none.
const CKsarWale* GetWaleOfStrut(const CKsarObj* pSite, const CKsarSppStep* pStep, const CKsarStrut* pStrut);
