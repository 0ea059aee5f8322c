// Member lookup for cross-section stands over the six support classes of a level.
#include "Section/StandMember.h"

#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

namespace
{
// Shared by the support classes, which need only offer the two position getters. For a null member
// it leaves the output untouched.
template <class T> BOOL TakeEnds(const T* p, SStandMemberEnds& out)
{
  if (!p)
    return FALSE;
  out.vStt = p->GetPositionStt();
  out.vEnd = p->GetPositionEnd();
  return TRUE;
}
} // namespace

BOOL GetStandMemberEnds(const CKsarSppStep* pStep, LONG nKind, const CString& strKey, SStandMemberEnds& out)
{
  if (!pStep)
    return FALSE;
  // Cleared before the lookup, so a missing member or unknown kind leaves no ends or keys of an
  // earlier call behind. A null level returns before this and keeps the caller's contents.
  out = SStandMemberEnds();
  switch (static_cast<EDanmyunStandType>(nKind))
  {
  case EDanmyunStandType::Strut:
  {
    const CKsarStrut* p = pStep->GetDataStrut(strKey);
    // This check also guards the wall-key reads below, which need a member.
    if (!TakeEnds(p, out))
      return FALSE;
    out.strWall1 = p->GetKeyDataRWall1();
    out.strWall2 = p->GetKeyDataRWall2();
    return TRUE;
  }
  case EDanmyunStandType::TieCable:
  {
    const CKsarTieCable* p = pStep->GetDataTieCable(strKey);
    if (!TakeEnds(p, out))
      return FALSE;
    out.strWall1 = p->GetKeyDataRWall1();
    out.strWall2 = p->GetKeyDataRWall2();
    return TRUE;
  }
  case EDanmyunStandType::EarthAnchor:
    // The one-wall kinds fill in the ends alone; both wall keys stay empty from the reset above.
    return TakeEnds(pStep->GetDataEarthAnchor(strKey), out);
  case EDanmyunStandType::Raker:
    return TakeEnds(pStep->GetDataRaker(strKey), out);
  case EDanmyunStandType::SoilNail:
    return TakeEnds(pStep->GetDataSoilNail(strKey), out);
  case EDanmyunStandType::RockBolt:
    return TakeEnds(pStep->GetDataRockBolt(strKey), out);
  default:
    return FALSE;
  }
}

CKsarSppStep* GetStandLevel(const CKsarObj* pSite, const CString& strStepKey)
{
  return pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
}

const CKsarWale* GetWaleOfStrut(const CKsarObj* pSite, const CKsarSppStep* pStep, const CKsarStrut* pStrut)
{
  if (!pStep || !pStrut)
    return nullptr;
  const CString strKey1 = pStrut->GetKeyDataWale1();
  const CString strKey2 = pStrut->GetKeyDataWale2();
  // Both keys are tried in the level before the site is asked, so a level wale under the second
  // key wins over a site wale under the first. Without a site the search ends with the level.
  const CKsarWale* p = pStep->GetWale(strKey1);
  if (!p)
    p = pStep->GetWale(strKey2);
  if (!p && pSite)
    p = pSite->GetWale(strKey1);
  if (!p && pSite)
    p = pSite->GetWale(strKey2);
  return p;
}
