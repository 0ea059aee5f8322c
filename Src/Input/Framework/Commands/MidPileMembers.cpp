// The members between middle piles: the piles in plan order, the levels they share, the drops.
#include "Commands/MidPileMembers.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/SupportPlacement.h"
#include "Commands/SupportingActions.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"

#include <algorithm>

namespace
{
// Places stiffeners or bracing between neighbouring middle piles and commits what a drop made as
// one step. A drop handler passes the selected entities to PlaceBetweenMidPiles, which filters and
// sorts them and walks each neighbouring pair over the site's levels. PlaceOne then adds the
// member to the level and builds its entity, unless the level already joins those two points. The
// placing itself commits nothing: the caller has to queue the returned entities and run the
// commit.
constexpr double kSamePoint = 1e-6; // m

// TRUE when the pile's axis reaches the elevation z (m).
bool Spans(const CVxEntityObj& pile, double z)
{
  const double a = pile.GetPositionStt().z, b = pile.GetPositionEnd().z;
  return z >= std::min(a, b) && z <= std::max(a, b);
}

// Compares both end orders, so a member stored from b to a also counts as the one from a to b.
template <class TMember> bool HasMemberBetween(const CMapStringToPtr& map, const CVector& a, const CVector& b)
{
  const auto same = [](const CVector& p, const CVector& q) { return (p - q).GetLength() <= kSamePoint; };
  for (const TMember& m : SmartItems<const TMember>(map))
    if ((same(m.GetPositionStt(), a) && same(m.GetPositionEnd(), b)) ||
        (same(m.GetPositionStt(), b) && same(m.GetPositionEnd(), a)))
      return true;
  return false;
}

// One member of TMember (added by pAdd to the level's map) from a to b with its entity of TEtt; null
// where the level has one between the two points already.
template <class TMember, class TEtt>
CSmartMemberEntity* PlaceOne(CCmdManage& manage, CKsarObj& site, CKsarSppStep& step,
                             CMapStringToPtr CKsarSppStep::*pMap, TMember* (CKsarSppStep::*pAdd)(),
                             LONG nIdxDB, const CVector& a, const CVector& b)
{
  // Tested before pAdd, which already puts a member on the level. The type is not compared, so a
  // member of another nIdxDB blocks the place as well.
  if (HasMemberBetween<TMember>(step.*pMap, a, b))
    return nullptr;
  TMember* pMember = (step.*pAdd)();
  pMember->SetIdxDB(nIdxDB);
  pMember->SetPositionStt(a);
  pMember->SetPositionEnd(b);
  auto* pEtt = new TEtt;
  FileSupportEtt(pEtt, site, manage, step, *pMember);
  pEtt->Make();
  return pEtt;
}

// The handler keeps the bare pszStepName pointer, so the text must live as long as the handler
// does; string literals do.
void RegisterDrop(const char* pszClass, EMidPileMember kind, const char* pszStepName)
{
  RegisterDragDropHandler(
      // By name: making an entity here would draw a key before the document's own.
      pszClass,
      [kind, pszStepName](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&,
                          LONG nIndex, LONG)
      {
        auto* pSite = dynamic_cast<CKsarObj*>(manage.GetTemp());
        if (!pSite)
          return;
        std::vector<const CVxEntityObj*> etts;
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
          etts.push_back(static_cast<const CVxEntityObj*>(targets[i]));
        for (CSmartMemberEntity* pEtt : PlaceBetweenMidPiles(manage, *pSite, etts, kind, nIndex))
          manage.AddObjForNextAction(pEtt);
        // When nothing was queued, no commit runs and the history gets no empty step.
        if (manage.GetObjForNextActionCount() > 0)
          CommitCreatedMembers(manage, pszStepName);
      });
}
} // namespace

std::vector<CSmartMemberEntity*> PlaceBetweenMidPiles(CCmdManage& manage, CKsarObj& site,
                                                      std::vector<const CVxEntityObj*> etts,
                                                      EMidPileMember kind, LONG nIdxDB)
{
  // Nulls go out here, before the sort and the loops below dereference the pointers.
  std::erase_if(
      etts, [](const CVxEntityObj* p)
      { return !p || (p->GetEttKind() != kEttKindStrutMidPile && p->GetEttKind() != kEttKindDeckMidPile); });
  std::sort(etts.begin(), etts.end(),
            [](const CVxEntityObj* p, const CVxEntityObj* q)
            {
              const CVector a = p->GetPositionStt(), b = q->GetPositionStt();
              // The exact comparison keeps this a strict ordering, which std::sort requires; a
              // tolerance on x could break it.
              return a.x != b.x ? a.x < b.x : a.y < b.y;
            });
  std::vector<CSmartMemberEntity*> made;
  // Piles at x = 0, 6 and 12 give the pairs 0-6 and 6-12. Writing k + 1 < size keeps an empty list
  // from wrapping the unsigned size.
  for (std::size_t k = 0; k + 1 < etts.size(); ++k)
    for (CKsarSppStep& step : SmartItems<CKsarSppStep>(site.m_mapSppStep))
    {
      const double z = step.GetElevation();
      // With piles down to -20 and -8, a level at -10 is skipped, because the shorter pile does
      // not reach it.
      if (!Spans(*etts[k], z) || !Spans(*etts[k + 1], z))
        continue;
      // The plan place comes from the pile's start point and the height from the level, so the
      // member lies level even between piles with different tops.
      const CVector a(etts[k]->GetPositionStt().x, etts[k]->GetPositionStt().y, z);
      const CVector b(etts[k + 1]->GetPositionStt().x, etts[k + 1]->GetPositionStt().y, z);
      CSmartMemberEntity* pEtt = kind == EMidPileMember::Stiffener
                                     ? PlaceOne<CKsarMidPileStiffner, CSmartBeamMidPileStiffner>(
                                           manage, site, step, &CKsarSppStep::m_mapMidPileStiffner,
                                           &CKsarSppStep::AddDataMidPileStiffner, nIdxDB, a, b)
                                     : PlaceOne<CKsarMidPileBracing, CSmartBeamMidPileBracing>(
                                           manage, site, step, &CKsarSppStep::m_mapMidPileBracing,
                                           &CKsarSppStep::AddDataMidPileBracing, nIdxDB, a, b);
      // Null means the level had a member here already, so the result lists new entities only.
      if (pEtt)
        made.push_back(pEtt);
    }
  return made;
}

void RegisterMidPileMemberDragDropHandlers()
{
  RegisterDrop("CSmartBeamMidPileStiffner", EMidPileMember::Stiffener, "중간파일 보강재 생성");
  RegisterDrop("CSmartBeamMidPileBracing", EMidPileMember::Bracing, "중간파일 브레이싱 생성");
}
