// Stiffeners and bracing between two picked struts.
#include "Commands/Actions/StiffenerActions.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportPlacement.h"
#include "Commands/SupportingActions.h"

#include "Command/CmdManage.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Space/LinesAndSegments.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include <algorithm>
#include <functional>

namespace
{
// Makes stiffeners and bracings from struts, reached either by picks or by dropping a type on a
// selection. Both ways end in the same placing functions, which create the support records on a
// level and an entity for each, and leave it to the caller to record them. The picked actions file
// the entities in their step, while the drops queue them on the manager and commit the queue as
// one step. The placing functions rely on struts whose level the site can resolve, so each way
// checks this or has it checked before a record is made.
constexpr const char* kNoStrutBelow = "아래 단에 버팀보가 없습니다.";
// TakeEntity recognises this refusal by comparing the pointer, not the text, so it must be handed
// out as this very constant.
constexpr const char* kNoCrossingStiffeners = "버팀보와 교차하는 수평 보강재가 없습니다.";

// A strut bracing on the struts' level from pa on strut a to pb on strut b, with its entity.
CSmartMemberEntity* PlaceStrutBracing(CCmdManage& manage, CKsarObj& site, CSmartBeamStrut& a,
                                      CSmartBeamStrut& b, const CVector& pa, const CVector& pb)
{
  // The level is dereferenced without a check: the picked action tests it in TakeEntity, and the
  // drops get their struts from SelectedStruts, which leaves out those whose level is not found.
  CKsarSppStep& step = *site.GetDataSppStepKey(a.GetRfKeySppStep());
  const CString strGroup = step.GetGroupNameData(step.m_mapHBracing, CString("수평브레이싱 그룹"));
  CKsarStrutBracing* pBracing = step.AddDataHBracing(CString());
  pBracing->SetGroupName(strGroup);
  pBracing->SetPositionStt(pa);
  pBracing->SetPositionEnd(pb);
  auto* pEtt = new CSmartBeamStrutBracing;
  // The entity refers to both struts by key, first the one that carries pa, then the one that
  // carries pb.
  pEtt->SetEttKeyRef(a.GetKey(), b.GetKey());
  FileSupportEtt(pEtt, site, manage, step, *pBracing);
  pEtt->Make();
  return pEtt;
}

// The vertical stiffeners of the strut where its level's horizontal stiffeners cross it, placed as
// the site's crossing type says, reaching down past the strut of the level below nearest to it, with
// their entities; empty with the reason in pszRefusal (a strut of no level of the site, none below,
// no crossings).
std::vector<CSmartMemberEntity*> PlaceVStiffeners(CCmdManage& manage, CKsarObj& site, CSmartBeamStrut& strut,
                                                  const char*& pszRefusal)
{
  std::vector<CSmartMemberEntity*> made;
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(site);
  // The position in the ordered list matters as well as the level itself, because the level below
  // is read as the next element.
  const auto it = std::find(levels.begin(), levels.end(), site.GetDataSppStepKey(strut.GetRfKeySppStep()));
  if (strut.GetTempObj() != &site || it == levels.end())
  {
    pszRefusal = kPickWrongKind;
    return made;
  }
  // The strut of the next level down whose axis passes nearest in plan to the picked one's middle.
  const CVector m = (strut.GetPositionStt() + strut.GetPositionEnd()) * 0.5;
  // Null for the last level in the order; the search loop then never runs and the strut is refused
  // as having none below.
  CKsarSppStep* pLower = it + 1 != levels.end() ? *(it + 1) : nullptr;
  const CSmartMemberEntity* pBelow = nullptr;
  double dBest = 0.0;
  CPtrArray struts;
  // The manager lists struts of all sites and levels, so the loop keeps only those of this site on
  // the lower level.
  manage.GetEttsOfKind(kEttKindStrut, struts);
  for (INT_PTR i = 0; pLower && i < struts.GetSize(); ++i)
  {
    const auto* p = dynamic_cast<const CSmartBeamStrut*>(static_cast<CVxEntityObj*>(struts[i]));
    if (!p || p->GetTempObj() != &site || p->GetRfKeySppStep() != pLower->GetKey())
      continue;
    // Both ends are lifted to the height of m, which makes the distance one in plan. With m at (5,
    // 0, -2) and a lower strut passing through (5, 1, -5), the distance is 1 and not the 3.16
    // measured in space.
    const CVector a(p->GetPositionStt().x, p->GetPositionStt().y, m.z);
    const CVector b(p->GetPositionEnd().x, p->GetPositionEnd().y, m.z);
    // dBest has no meaning until pBelow is set, so the first candidate is taken whatever its
    // distance. On a tie the earlier strut stays.
    if (const double d = GetXyzDistPointToSeg(m, a, b); !pBelow || d < dBest)
    {
      dBest = d;
      pBelow = p;
    }
  }
  if (!pBelow)
  {
    pszRefusal = kNoStrutBelow;
    return made;
  }
  auto* pData = static_cast<CKsarDataStd*>(manage.GetUserData());
  CKsarSppStep& upper = **it;
  // Receives the name of the group that holds the new stiffener records. It stays empty without
  // user data, and the function then ends with the refusal for no crossings.
  CString strGroup;
  if (pData)
    pData->SetDataDefaultVStiff(static_cast<LONG>(pData->GetIndexTempObj(&site)), 0, upper.GetKey(),
                                pLower->GetKey(), strut.GetKeyData(), pBelow->GetKeyData(), 0, strGroup);
  CStringArray keys;
  if (!strGroup.IsEmpty())
    upper.GetGroupDataVStiffner(strGroup, &keys);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    // The records already exist on the upper level at this point; the loop only gives each one its
    // entity, tied to the picked strut and the one below.
    CKsarVStiffner* pStiff = upper.GetDataVStiffner(keys[k]);
    if (!pStiff)
      continue;
    auto* pEtt = new CSmartBeamStiffnerVertical;
    pEtt->SetEttKeyRef(strut.GetKey(), pBelow->GetKey());
    FileSupportEtt(pEtt, site, manage, upper, *pStiff);
    pEtt->Make();
    made.push_back(pEtt);
  }
  // Set only when no entity was made, so a caller must look at the returned list first and read
  // the reason only if it is empty.
  if (made.empty())
    pszRefusal = kNoCrossingStiffeners;
  return made;
}

// The selected struts of the site of the first, in selection order.
std::vector<CSmartBeamStrut*> SelectedStruts(const CPtrArray& targets, CKsarObj*& pSite)
{
  std::vector<CSmartBeamStrut*> struts;
  pSite = nullptr;
  for (INT_PTR i = 0; i < targets.GetSize(); ++i)
    if (auto* p = dynamic_cast<CSmartBeamStrut*>(static_cast<CVxEntityObj*>(targets[i])))
    {
      // The first strut with a site decides the site, even if that strut is then left out because
      // its level is not found. Struts of other sites are dropped silently.
      if (!pSite)
        pSite = dynamic_cast<CKsarObj*>(p->GetTempObj());
      if (pSite && p->GetTempObj() == pSite && pSite->GetDataSppStepKey(p->GetRfKeySppStep()))
        struts.push_back(p);
    }
  return struts;
}

// Runs fnPair on each two struts of one level that follow each other in the selection.
void ForEachLevelPair(const std::vector<CSmartBeamStrut*>& struts,
                      const std::function<void(CSmartBeamStrut&, CSmartBeamStrut&)>& fnPair)
{
  // Each strut is paired with the next one of its own level, skipping those of other levels
  // between them. For struts 1 to 4 on levels A, B, A, A the pairs are 1-3 and 3-4; strut 2 has no
  // partner and takes part in none.
  for (std::size_t i = 0; i < struts.size(); ++i)
    for (std::size_t j = i + 1; j < struts.size(); ++j)
      if (struts[j]->GetRfKeySppStep() == struts[i]->GetRfKeySppStep())
      {
        fnPair(*struts[i], *struts[j]);
        break;
      }
}

// Registers the drop of a stiffener class on the selected struts: fnPlace adds its entities to the
// manager's next action; they are committed as one step named pszStep.
void RegisterStrutDrop(
    const char* pszClass, const char* pszStep,
    std::function<void(CCmdManage&, CKsarObj&, const std::vector<CSmartBeamStrut*>&)> fnPlace)
{
  // The handler keeps pszStep as a bare pointer for as long as it is registered, so callers must
  // pass a string that lives that long, such as a literal.
  RegisterDragDropHandler(pszClass,
                          [pszStep, fnPlace](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets,
                                             CVxEntityObj&, LONG, LONG)
                          {
                            CKsarObj* pSite = nullptr;
                            const std::vector<CSmartBeamStrut*> struts = SelectedStruts(targets, pSite);
                            if (!pSite || struts.empty())
                              return;
                            fnPlace(manage, *pSite, struts);
                            // Nothing is committed when no entity was queued, so a drop without a
                            // result leaves no empty step.
                            if (manage.GetObjForNextActionCount() > 0)
                              CommitCreatedMembers(manage, pszStep);
                          });
}

void AddForNextAction(CCmdManage& manage, const std::vector<CSmartMemberEntity*>& etts)
{
  // Only queues the entities. The drop handler commits after all pairs or struts are done, which
  // makes the whole drop a single step.
  for (CSmartMemberEntity* pEtt : etts)
    manage.AddObjForNextAction(pEtt);
}
} // namespace

void CCmdActStrutPair::Begin()
{
  Prompt("첫 번째 버팀보를 선택하십시오:");
}

void CCmdActStrutPair::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  // The level is checked for both picks here because MakeBetween dereferences it without a test of
  // its own.
  if (!pStrut || !Site().GetDataSppStepKey(pStrut->GetRfKeySppStep()))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // The first strut and its point are kept until the second pick. A refused second pick returns
  // without touching them, so the user can try another strut without starting over.
  if (!m_pFirst)
  {
    m_pFirst = pStrut;
    m_vFirst = ptOnAxis;
    Prompt("두 번째 버팀보를 선택하십시오:");
    return;
  }
  if (pStrut == m_pFirst || pStrut->GetRfKeySppStep() != m_pFirst->GetRfKeySppStep())
  {
    ShowStatusText(kStrutsNotOneLevel);
    return;
  }
  // Even two different struts can be picked where their axes meet, which would give a member with
  // almost no length.
  if ((ptOnAxis - m_vFirst).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  // The members must be filed before Finish, because an action that ends with no new entities
  // counts as incomplete and is rolled back.
  MakeBetween(*m_pFirst, *pStrut, m_vFirst, ptOnAxis);
  Finish();
}

// The picked points are not used: the stiffeners are laid out from the keys of the two struts
// alone.
void CCmdActStiffHorz::MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector&, const CVector&)
{
  auto* pData = static_cast<CKsarDataStd*>(Manage().GetUserData());
  CKsarSppStep* pStep = Site().GetDataSppStepKey(a.GetRfKeySppStep());
  const std::vector<CSmartMemberEntity*> made =
      pData ? PlaceHStiffeners(*pData, Manage(), Site(), *pStep, a.GetKeyData(), b.GetKeyData())
            : std::vector<CSmartMemberEntity*>();
  // With nothing to file, the Finish that follows in TakeEntity finds the action incomplete and
  // rolls it back.
  if (made.empty())
    ShowStatusText("수평 보강재 형식이 없습니다.");
  for (CSmartMemberEntity* pEtt : made)
    FileInStep(*pEtt);
}

void CCmdActStrutBracing::MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector& pa,
                                      const CVector& pb)
{
  FileInStep(*PlaceStrutBracing(Manage(), Site(), a, b, pa, pb));
}

void CCmdActStiffVert::Begin()
{
  Prompt("버팀보를 선택하십시오:");
}

void CCmdActStiffVert::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  // The default covers a pick that is no strut; for a strut, PlaceVStiffeners replaces it with its
  // own reason when it makes nothing.
  const char* pszRefusal = kPickWrongKind;
  const std::vector<CSmartMemberEntity*> made =
      pStrut ? PlaceVStiffeners(Manage(), Site(), *pStrut, pszRefusal) : std::vector<CSmartMemberEntity*>();
  for (CSmartMemberEntity* pEtt : made)
    FileInStep(*pEtt);
  if (made.empty())
    ShowStatusText(pszRefusal);
  // A strut that cannot carry vertical stiffeners is refused; one without crossings ends the action.
  if (!made.empty() || pszRefusal == kNoCrossingStiffeners)
    Finish();
}

void RegisterStiffenerActions()
{
  // The stiffener types dropped on the 3-D selection: the selection stands for the picks.
  RegisterStrutDrop("CSmartBeamStiffnerHorizontal", "수평 보강재 생성",
                    [](CCmdManage& manage, CKsarObj& site, const std::vector<CSmartBeamStrut*>& struts)
                    {
                      // Without user data no pair is placed and the queue stays empty, so the drop
                      // ends without a step.
                      auto* pData = static_cast<CKsarDataStd*>(manage.GetUserData());
                      ForEachLevelPair(struts,
                                       [&](CSmartBeamStrut& a, CSmartBeamStrut& b)
                                       {
                                         if (pData)
                                           AddForNextAction(
                                               manage,
                                               PlaceHStiffeners(*pData, manage, site,
                                                                *site.GetDataSppStepKey(a.GetRfKeySppStep()),
                                                                a.GetKeyData(), b.GetKeyData()));
                                       });
                    });
  RegisterStrutDrop("CSmartBeamStiffnerVertical", "수직 보강재 생성",
                    [](CCmdManage& manage, CKsarObj& site, const std::vector<CSmartBeamStrut*>& struts)
                    {
                      for (CSmartBeamStrut* pStrut : struts)
                      {
                        // The reason is discarded: a strut that can carry no stiffeners is passed
                        // over and the rest of the selection is still handled.
                        const char* pszRefusal = nullptr;
                        AddForNextAction(manage, PlaceVStiffeners(manage, site, *pStrut, pszRefusal));
                      }
                    });
  // A bracing from the middle of the first strut square onto the second.
  RegisterStrutDrop(
      "CSmartBeamStrutBracing", "버팀보 브레이싱 생성",
      [](CCmdManage& manage, CKsarObj& site, const std::vector<CSmartBeamStrut*>& struts)
      {
        ForEachLevelPair(struts,
                         [&](CSmartBeamStrut& a, CSmartBeamStrut& b)
                         {
                           // For strut a from (0, 0) to (10, 0) and b from (0, 4) to (10, 4), the
                           // bracing runs from (5, 0) to (5, 4). The second point stays within b,
                           // so if b began at (7, 4) the bracing would end there.
                           const CVector pa = (a.GetPositionStt() + a.GetPositionEnd()) * 0.5;
                           const CVector pb =
                               CCmdActPlacement::NearestOnSegment(pa, b.GetPositionStt(), b.GetPositionEnd());
                           // A pair whose points lie closer than the least member length is
                           // skipped, and the other pairs go on.
                           if ((pb - pa).GetLength() >= kMinMemberLength)
                             manage.AddObjForNextAction(PlaceStrutBracing(manage, site, a, b, pa, pb));
                         });
      });
  RegisterCmdAction(kCmdActionStiffVert, [] { return std::make_unique<CCmdActStiffVert>(); });
  RegisterCmdAction(kCmdActionStiffHorz, [] { return std::make_unique<CCmdActStiffHorz>(); });
  RegisterCmdAction(kCmdActionStrutBracing, [] { return std::make_unique<CCmdActStrutBracing>(); });
}
