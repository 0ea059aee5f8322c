// Single support members at a wale point, with their entities filed under the site's support item.
#include "Commands/SupportPlacement.h"

#include "Commands/RakerBaseEntity.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"

#include "Command/CmdManage.h"
#include "Member/KsarSmartData.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Text/Rounding.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr double kAnchorMinFree = 4500.0; // mm
// Fixed bond length given to each anchor placed by PlaceEarthAnchor.
constexpr double kAnchorBond = 4500.0;    // mm
constexpr double kAnchorExtra = 1500.0;   // mm
// clang-format on

template <class TEtt, class TMember>
TEtt* NewSupportEtt(CKsarObj& site, CCmdManage& manage, const CKsarSppStep& step, TMember& member)
{
  // FileSupportEtt sets the site, level key and member key here, so callers can go straight on to
  // the wale references and Make.
  auto* pEtt = new TEtt;
  FileSupportEtt(pEtt, site, manage, step, member);
  return pEtt;
}

template <class TEtt, class TMember> TEtt* NewSupportEtt(const CSupportAt& at, TMember& member)
{
  return NewSupportEtt<TEtt>(at.site, at.manage, at.step, member);
}

// The unit vector along v; zero for a zero vector.
CVector UnitOf(const CVector& v)
{
  return v.GetLength() > 0.0 ? v.Normalized() : CVector();
}

// Shared by soil nails and rock bolts, which differ only in member type, entity type and group
// name.
template <class TEtt, class TMember>
CSmartMemberEntity* PlaceBarOf(const CSupportAt& at, TMember& member, double dLength, const CString& strGroup)
{
  const CVector e = at.wall.GetVDirExcave();
  // The bar starts behind the wale and runs on against the excavation direction. With e = (1,0,0),
  // a cut point at x = 10, a half width of 0.2 and a length of 5, the head is at 9.8 and the far
  // end at 4.8.
  const CVector vHead = at.vCut - e * at.wale.GetHalfWidth();
  member.SetPositionStt(vHead);
  member.SetPositionEnd(vHead - e * dLength);
  // Measured from the start of the wale to the cut point, not to the head that was set back from
  // it.
  member.SetHeadDist((at.vCut - at.wale.GetPositionStt()).GetLength());
  member.SetGroupName(strGroup);
  auto* pEtt = NewSupportEtt<TEtt>(at, member);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  pEtt->Modify();
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}
} // namespace

// Ties the entity and the member together in both directions: the member stores the entity's key,
// and the entity stores the keys of the member and its level. GetMemberEnds finds the member
// through those keys, so this has to come before the entity is made.
void FileSupportEtt(CSmartMemberEntity* pEtt, CKsarObj& site, CCmdManage& manage, const CKsarSppStep& step,
                    CKsarSmartData& member)
{
  GetSupportItem(manage, site)->TakeLtEtt(pEtt, member.GetName());
  member.SetKeyEtt(pEtt->GetKey());
  pEtt->SetTempObj(&site);
  pEtt->SetRfKeySppStep(step.GetKey());
  pEtt->SetKeyData(member.GetKey());
}

CSmartMemberEntity* PlaceEarthAnchor(const CSupportAt& at)
{
  CKsarEarthAnchor* pAnchor = at.step.AddDataEarthAnchor(CString(), 0);
  pAnchor->SetPositionStt(at.vCut);
  // The head distance of an anchor counts from the wall's upper point, whereas bars and rakers
  // count from the start of the wale.
  pAnchor->SetHeadDist((at.vCut - at.wall.GetIPUpper(1)).GetLength());
  auto* pEtt = NewSupportEtt<CSmartBeamEarthAnchor>(at, *pAnchor);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  const CString strWale = at.wale.GetKeyData();
  // The wall is asked about the anchor by key, so the anchor must already have been added to the
  // level. Both lengths are stored on it as well as used for the free length.
  const double L1 = at.wall.GetLenAnchorDestory(at.step.GetKey(), strWale, pAnchor->GetKey());
  const double L2 = at.wall.GetLenAnchorSafe(at.step.GetKey(), strWale, pAnchor->GetKey());
  pAnchor->SetDistFailure(L1);
  pAnchor->SetDistSafe(L2);
  // The free length covers both stretches but does not fall below the minimum: a rounded sum of
  // 3000 is raised to 4500, while one of 6200 stays.
  pAnchor->SetLenFree(std::max(kAnchorMinFree, RoundUp(L1 + L2, -1)));
  pAnchor->SetLenBond(kAnchorBond);
  pAnchor->SetLenExtra(kAnchorExtra);
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}

CSmartMemberEntity* PlaceBar(const CSupportAt& at, BOOL bSoilNail, double dLength)
{
  if (bSoilNail)
    return PlaceBarOf<CSmartBeamSoilNail>(at, *at.step.AddDataSoilNail(CString(), 0), dLength,
                                          at.step.GetSoilNailGroupName());
  return PlaceBarOf<CSmartBeamRockBolt>(at, *at.step.AddDataRockBolt(CString(), 0), dLength,
                                        at.step.GetRockBoltGroupName());
}

// The raker comes first in the pair and its base block second. The base depends on the raker's
// entity key, so the order of the two halves cannot be swapped.
std::pair<CSmartMemberEntity*, CSmartMemberEntity*> PlaceRaker(const CSupportAt& at)
{
  CKsarRaker* pRaker = at.step.AddDataRaker(CString(), 0);
  pRaker->SetGroupName(at.step.GetRakerGroupName());
  auto* pEtt = NewSupportEtt<CSmartBeamRaker>(at, *pRaker);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  const double dDist = (at.vCut - at.wale.GetPositionStt()).GetLength();
  // The default layout is worked out from the distance along the wale and addresses the raker by
  // key. It has to run before Make, which copies the raker's ends into the entity.
  at.site.SetDefaultRakerByDist(dDist, at.wall.GetKey(), at.step.GetKey(), at.wale.GetKeyData(),
                                pRaker->GetKey(), 0);
  pEtt->Make();
  pEtt->SetDataPosition();
  CKsarRakerBase* pBase = at.step.AddDataRakerBase(0);
  pBase->SetGroupName(pRaker->GetGroupName());
  auto* pBaseEtt = NewSupportEtt<CSmartBeamRakerBase>(at, *pBase);
  // This reference is how the raker finds its base block again in GetBaseEtt. Without it the block
  // would not follow when the raker is modified.
  pBaseEtt->SetKeyEttRaker(pEtt->GetKey());
  pBaseEtt->Make();
  pBaseEtt->SetDataPosition();
  return {pEtt, pBaseEtt};
}

CSmartBeamStrut* PlaceStrut(CKsarObj& site, CCmdManage& manage, CKsarSppStep& step,
                            const CSmartBeamWale& waleA, const CSmartBeamWale& waleB, const CVector& a,
                            const CVector& b, LONG nJack, double dStation)
{
  CKsarStrut* pStrut = step.AddDataStrut(CString());
  // The ends must be on the strut before Make below, because the entity takes its positions from
  // the member.
  pStrut->SetPositionStt(a);
  pStrut->SetPositionEnd(b);
  pStrut->SetPosJack(nJack);
  pStrut->SetStation(dStation);
  auto* pEtt = NewSupportEtt<CSmartBeamStrut>(site, manage, step, *pStrut);
  pEtt->SetKeyWale1(waleA.GetKey());
  pEtt->SetKeyWale2(waleB.GetKey());
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}

CSmartBeamTieCable* PlaceTieCable(CKsarObj& site, CCmdManage& manage, CKsarSppStep& step,
                                  const CSmartBeamWale& waleA, const CSmartBeamWale& waleB, const CVector& a,
                                  const CVector& b, double dStation)
{
  // Coincident points give a zero direction, and then neither end is extended.
  const CVector u = UnitOf(b - a);
  CKsarTieCable* pCable = step.AddDataTieCable(CString());
  // The cable reaches past both wales. With a at x = 0, b at x = 10 and half widths of 0.2 and
  // 0.3, it runs from -0.2 to 10.3.
  pCable->SetPositionStt(a - u * waleA.GetHalfWidth());
  pCable->SetPositionEnd(b + u * waleB.GetHalfWidth());
  pCable->SetStation(dStation);
  auto* pEtt = NewSupportEtt<CSmartBeamTieCable>(site, manage, step, *pCable);
  pEtt->SetKeyEttWale1(waleA.GetKey());
  pEtt->SetKeyEttWale2(waleB.GetKey());
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}

std::vector<CSmartMemberEntity*> PlaceHStiffeners(CKsarDataStd& data, CCmdManage& manage, CKsarObj& site,
                                                  CKsarSppStep& step, const CString& strStrutA,
                                                  const CString& strStrutB)
{
  std::vector<CSmartMemberEntity*> made;
  CString strGroup;
  data.SetDataDefaultStiff(static_cast<LONG>(data.GetIndexTempObj(&site)), 1, step.GetKey(), strStrutA,
                           strStrutB, 1, strGroup);
  CStringArray keys;
  // The group may hold several stiffeners for one pair of struts, so each key gets its own entity.
  step.GetDataGroupHStiffner(strGroup, &keys);
  for (INT_PTR k = 0; !strGroup.IsEmpty() && k < keys.GetSize(); ++k)
  {
    CKsarHStiffner* pStiff = step.GetDataHStiffner(keys[k]);
    // A stiffener whose entity is already in the manager is skipped, so calling this again for the
    // same struts adds no second entity. The result lists only the new ones and may be empty.
    if (!pStiff || manage.GetEtt(pStiff->GetKeyEtt()))
      continue;
    auto* pEtt = new CSmartBeamStiffnerHorizontal;
    pEtt->SetTempObj(&site);
    pEtt->SetRfKeySppStep(step.GetKey());
    pEtt->SetKeyData(keys[k]);
    GetSupportItem(manage, site)->TakeLtEtt(pEtt, strGroup);
    pStiff->SetKeyEtt(pEtt->GetKey());
    // This overload also stores the entities of the two struts as references, which the plain Make
    // does not do. It comes last because it needs the site, level and key data set above.
    pEtt->Make(strStrutA, strStrutB, 1);
    made.push_back(pEtt);
  }
  return made;
}
