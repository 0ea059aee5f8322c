// The support-placing actions: the model's default layouts and the entities of the new members.
#include "Commands/SupportingActions.h"

#include "Commands/MapKeys.h"
#include "Commands/RakerBaseEntity.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/TendonEntities.h"

#include "Command/CmdManage.h"
#include "Maps.h"
#include "Member/EraseTakeOut.h"
#include "Member/KsarSmartData.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Values/TwVector.h"
#include "VxLtEntityItem.h"

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The members of the map whose keys are not among the earlier ones, in map order.
template <class T> std::vector<T*> NewMembers(const CMapStringToPtr& map, const std::set<CString>& before)
{
  std::vector<T*> members;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    map.GetNextAssoc(pos, strKey, pValue);
    // A map value comes back as a void pointer, so it must have been stored as a CKsarSmartData
    // pointer for the static cast to hold. The dynamic cast then skips a null value or a member of
    // another class.
    if (before.count(strKey) == 0)
      if (auto* pMember = dynamic_cast<T*>(static_cast<CKsarSmartData*>(pValue)))
        members.push_back(pMember);
  }
  return members;
}
} // namespace

// Null without a manager, and also when the manager's temp object is not a site, since the cast is
// checked at run time.
CKsarObj* CCmdActSupporting::GetSite() const
{
  return GetManage() ? dynamic_cast<CKsarObj*>(GetManage()->GetTemp()) : nullptr;
}

// Looks up site, level and wale in turn; the first one missing ends the chain in an empty key,
// which AddMade takes as "no wale to refer to".
CString CCmdActSupporting::GetKeyEttWale(const CString& strStepKey, const CString& strWaleKey) const
{
  const CKsarObj* pSite = GetSite();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  return pWale ? pWale->GetKeyEtt() : CString();
}

// The manager and the site are dereferenced unchecked, so callers must have found the site first.
// The links are set before Make because an entity finds its member through its level and member
// key, as GetMemberEnds of the tendon entities does.
void CCmdActSupporting::AddMade(CSmartMemberEntity* pEtt, const CString& strName, const CString& strStepKey,
                                const CString& strMemberKey, const CString& strKeyEttWale)
{
  CKsarObj* pSite = GetSite();
  GetSupportItem(*GetManage(), *pSite)->TakeLtEtt(pEtt, strName);
  pEtt->SetTempObj(pSite);
  pEtt->SetRfKeySppStep(strStepKey);
  pEtt->SetKeyData(strMemberKey);
  // SetEttKeyRef takes both references at once, so the second is passed back as it stands and only
  // the first changes. TotalAction later selects by this first reference.
  if (!strKeyEttWale.IsEmpty())
    pEtt->SetEttKeyRef(strKeyEttWale, pEtt->GetEttKeyRefSecond());
  pEtt->Make();
  pEtt->SetDataPosition();
  pEtt->RecreateCallList(-1);
  m_made.push_back(pEtt);
}

// With three anchors in m_made on wale entity W1 and two on W2, a call for W1 queues the three and
// leaves the two for their own call. An unknown key queues nothing and commits nothing.
void CCmdActSupporting::TotalAction(const CString& strKeyEttWale)
{
  CCmdManage* pManage = GetManage();
  if (!pManage)
    return;
  INT_PTR nCount = 0;
  for (CSmartMemberEntity* pEtt : m_made)
    if (pEtt->GetEttKeyRefFirst() == strKeyEttWale)
    {
      pManage->AddObjForNextAction(pEtt);
      ++nCount;
    }
  // Taken out before the commit: afterwards this object may be gone, and entities left here would
  // be queued again by a second call for the same wale.
  m_made.erase(std::remove_if(m_made.begin(), m_made.end(),
                              [&](const CSmartMemberEntity* pEtt)
                              { return pEtt->GetEttKeyRefFirst() == strKeyEttWale; }),
               m_made.end());
  // The commit's CreateAction may end this created action: nothing of it is used afterwards.
  if (nCount > 0)
    CommitCreatedMembers(*pManage, nullptr);
}

void CommitCreatedMembers(CCmdManage& manage, const char* pszName,
                          const std::function<void(CCmdActBase&)>& fnInside)
{
  const INT_PTR nCount = manage.GetObjForNextActionCount();
  // The members are gathered before the action is created and run, so the undo filing below does
  // not depend on what the manager's list holds by then. Entities without a member behind them are
  // skipped here but still count in the step's name.
  std::vector<CKsarSmartData*> members;
  for (INT_PTR i = 0; i < nCount; ++i)
    if (const auto* pEtt = dynamic_cast<const CSmartMemberEntity*>(manage.GetObjForNextAction(i)))
      if (auto* pMember = dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()))
        members.push_back(pMember);
  CCmdActBase* pAction = manage.CreateAction(kCmdActionCommit, 0);
  if (!pAction || nCount == 0)
    return;
  CString strName = pszName ? CString(pszName) : CString();
  // Only a null name gives the counted text: four queued objects read "Create 4 Object(s)". The
  // cast is needed because INT_PTR is 64 bits wide on 64-bit Windows while %d reads an int.
  if (!pszName)
    strName.Format("Create %d Object(s)", static_cast<int>(nCount));
  // The action stays open until everything of the step is in it.
  manage.SetActForSubAction(pAction);
  manage.RunAction(pAction, strName);
  for (CKsarSmartData* pMember : members)
    pAction->GetStep().AddAddedCompanion(KeepAddedForUndo(*pMember));
  if (fnInside)
    fnInside(*pAction);
  // Closes the step opened before RunAction. An early return added between the two would leave
  // later actions running as sub-actions of this one.
  manage.SetActForSubAction(nullptr);
}

// ---- struts ---------------------------------------------------------------------------------------

void CCmdActSupportingStrut::CreateDataAndEtt(LONG nTempObj, LONG nIdxDB, CTwVector& seg1, CTwVector& seg2,
                                              const CString& strStepKey, const CString& strWaleKey1,
                                              const CString& strWaleKey2)
{
  CCmdManage* pManage = GetManage();
  // The cast is unchecked: the manager's user data must be the CKsarDataStd root.
  auto* pRoot = pManage ? static_cast<CKsarDataStd*>(pManage->GetUserData()) : nullptr;
  CKsarObj* pSite = pRoot ? pRoot->GetTempObj(nTempObj) : nullptr;
  CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  // AddMade files entities under GetSite(), while the layout works on the site numbered nTempObj.
  // If the two differed, the struts would lie in one site and their entities in another, so
  // nothing is made.
  if (!pStep || pSite != GetSite())
    return;
  // The new struts are found by difference, so the keys must be taken before the layout adds to
  // the map.
  const std::set<CString> before = KeysOf(pStep->m_mapStrut);
  CString strGroup;
  pRoot->SetDataDefaultStrut(nTempObj, nIdxDB, seg1, seg2, strStepKey, strWaleKey1, strWaleKey2, strGroup);
  const CString strEtt1 = GetKeyEttWale(strStepKey, strWaleKey1);
  const CString strEtt2 = GetKeyEttWale(strStepKey, strWaleKey2);
  for (CKsarStrut* pStrut : NewMembers<CKsarStrut>(pStep->m_mapStrut, before))
  {
    auto* pEtt = new CSmartBeamStrut;
    pStrut->SetKeyEtt(pEtt->GetKey());
    // The second wale's key is set ahead of AddMade, which builds the entity; the first wale's key
    // goes in through AddMade itself.
    pEtt->SetKeyWale2(strEtt2);
    AddMade(pEtt, pStrut->GetName(), strStepKey, pStrut->GetKey(), strEtt1);
    pManage->AddObjForNextAction(pEtt);
  }
  // These entities are already in the manager's list; kept here, a later TotalAction for the first
  // wale would queue them twice.
  m_made.clear();
}

// ---- earth anchors, rakers and rock bolts ---------------------------------------------------------

template <class TEtt, class TMember>
std::vector<std::pair<TMember*, TEtt*>>
CCmdActSupporting::LayOutOnWale(const CString& strStepKey, const CString& strWaleKey,
                                CMapStringToPtr CKsarSppStep::*pMap,
                                const std::function<void(CKsarObj&)>& fnLayout)
{
  std::vector<std::pair<TMember*, TEtt*>> made;
  CKsarObj* pSite = GetSite();
  CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  if (!pStep)
    return made;
  // pMap selects which map of the level is compared before and after the layout, so one routine
  // serves anchors, rakers and rock bolts.
  const std::set<CString> before = KeysOf(pStep->*pMap);
  fnLayout(*pSite);
  const CString strEttWale = GetKeyEttWale(strStepKey, strWaleKey);
  for (TMember* pMember : NewMembers<TMember>(pStep->*pMap, before))
  {
    auto* pEtt = new TEtt;
    // Member and entity refer to each other by key: the member gets the entity's here, the entity
    // gets the member's in AddMade.
    pMember->SetKeyEtt(pEtt->GetKey());
    AddMade(pEtt, pMember->GetName(), strStepKey, pMember->GetKey(), strEttWale);
    made.emplace_back(pMember, pEtt);
  }
  return made;
}

// The returned pairs are not needed: the entities stay in m_made under the wale's entity key until
// TotalAction is called with that key.
void CCmdActSupportingEarthAnchor::CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey,
                                                    const CString& strStepKey, const CString& strWaleKey)
{
  LayOutOnWale<CSmartBeamEarthAnchor, CKsarEarthAnchor>(
      strStepKey, strWaleKey, &CKsarSppStep::m_mapEarthAnchor,
      [&](CKsarObj& site)
      {
        CString strGroup;
        site.SetDefaultEarthAnchor(strWallKey, strStepKey, strWaleKey, nIdxDB, strGroup);
      });
}

void CCmdActSupportingRaker::CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey,
                                              const CString& strStepKey, const CString& strWaleKey)
{
  const auto made = LayOutOnWale<CSmartBeamRaker, CKsarRaker>(
      strStepKey, strWaleKey, &CKsarSppStep::m_mapRaker,
      [&](CKsarObj& site)
      {
        // LayOutOnWale calls this only after finding the level under the same key, so the pointer
        // is not null here.
        CKsarSppStep& step = *site.GetDataSppStepKey(strStepKey);
        const std::set<CString> before = KeysOf(step.m_mapRaker);
        CString strGroup;
        site.SetDefaultRaker(strWallKey, strStepKey, strWaleKey, nIdxDB, strGroup, 0);
        // Each raker stands on its block on the excavation floor, as one placed on the wale does;
        // the layout's rakers reach a fixed length along their inclination, past the floor of a
        // shallow pit. Their entities are made from the feet.
        const CKsarRetainingWall* pWall = site.GetRetainingWall(strWallKey);
        CVector a;
        CVector b;
        CDPoint cutStt;
        CDPoint cutEnd;
        // Without the wall or the wale's line the rakers keep the ends the layout gave them, and
        // their entities are still made.
        if (!pWall || !pWall->GetVPosWale(strStepKey, strWaleKey, 2, a, b, cutStt, cutEnd, 0, 0))
          return;
        // The distance is the raker's start projected on the wale's direction: with a = (0,0,0), b
        // = (10,0,0) and a start at (3,1,0) it is 3. Passing the raker's own key places that raker
        // anew.
        for (CKsarRaker* pRaker : NewMembers<CKsarRaker>(step.m_mapRaker, before))
          site.SetDefaultRakerByDist((pRaker->GetPositionStt() - a).Dot((b - a).Normalized()), strWallKey,
                                     strStepKey, strWaleKey, pRaker->GetKey(), pRaker->GetIdxBaseDB());
      });
  // A non-empty result proves that the site and the level were found, so neither is checked again.
  CKsarSppStep* pStep = made.empty() ? nullptr : GetSite()->GetDataSppStepKey(strStepKey);
  for (const auto& [pRaker, pEtt] : made)
  {
    CKsarRakerBase* pBase = pStep->AddDataRakerBase(0);
    pBase->SetGroupName(pRaker->GetGroupName());
    auto* pBaseEtt = new CSmartBeamRakerBase;
    pBase->SetKeyEtt(pBaseEtt->GetKey());
    // The base refers to its raker's entity, not to the wale, so TotalAction with the wale's key
    // would miss it. That is why raker and base are both queued directly below and m_made is
    // emptied.
    AddMade(pBaseEtt, pBase->GetName(), strStepKey, pBase->GetKey(), pEtt->GetKey());
    GetManage()->AddObjForNextAction(pEtt);
    GetManage()->AddObjForNextAction(pBaseEtt);
  }
  m_made.clear();
}

// As with the earth anchors, nothing is queued here; the bolts wait in m_made for TotalAction with
// the wale's entity key.
void CCmdActSupportingRockBolt::CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey,
                                                 const CString& strStepKey, const CString& strWaleKey)
{
  LayOutOnWale<CSmartBeamRockBolt, CKsarRockBolt>(strStepKey, strWaleKey, &CKsarSppStep::m_mapRockBolt,
                                                  [&](CKsarObj& site)
                                                  {
                                                    CString strGroup;
                                                    site.SetDefaultRockBolt(strWallKey, strStepKey,
                                                                            strWaleKey, nIdxDB, strGroup, 0);
                                                  });
}

// Each id gets a factory, not a shared object, so every run starts with its own empty m_made and
// pick state.
void RegisterSupportingActions()
{
  RegisterCmdAction(kCmdActionStrut, [] { return std::make_unique<CCmdActSupportingStrut>(); });
  RegisterCmdAction(kCmdActionEarthAnchor, [] { return std::make_unique<CCmdActSupportingEarthAnchor>(); });
  RegisterCmdAction(kCmdActionRaker, [] { return std::make_unique<CCmdActSupportingRaker>(); });
  RegisterCmdAction(kCmdActionRockBolt, [] { return std::make_unique<CCmdActSupportingRockBolt>(); });
  RegisterCmdAction(kCmdActionSoilNail, [] { return std::make_unique<CCmdActSupportingSoilNail>(); });
  RegisterCmdAction(kCmdActionTieCable, [] { return std::make_unique<CCmdActSupportingTieCable>(); });
  RegisterCmdAction(kCmdActionStrutRow, [] { return std::make_unique<CCmdActSupportingStrutRow>(); });
}
