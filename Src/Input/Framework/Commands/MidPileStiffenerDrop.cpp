// The middle-pile stiffener drop: the selected piles in plan order, the levels they share, one
// committed step.
#include "Commands/MidPileStiffenerDrop.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/SupportingActions.h"

#include "Command/CmdManage.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"

#include <algorithm>
#include <vector>

namespace
{
// Handles the drop of a stiffener type onto selected middle piles. The handler sorts the piles in
// plan, walks each neighbouring pair over the site's levels, and adds a stiffener with its entity
// where both piles reach the level. The entities are queued on the manager as they are made, and
// one commit at the end turns the queue into a single step.
constexpr double kSamePoint = 1e-6; // m
constexpr const char* kStepName = "중간파일 보강재 생성";

// TRUE when the pile's axis reaches the elevation z (m).
bool Spans(const CVxEntityObj& pile, double z)
{
  const double a = pile.GetPositionStt().z, b = pile.GetPositionEnd().z;
  return z >= std::min(a, b) && z <= std::max(a, b);
}

// The ends are matched in both orders and within kSamePoint, so the direction in which a stiffener
// was stored makes no difference.
bool HasStiffenerBetween(const CKsarSppStep& step, const CVector& a, const CVector& b)
{
  const auto same = [](const CVector& p, const CVector& q) { return (p - q).GetLength() <= kSamePoint; };
  for (const CKsarMidPileStiffner& s : SmartItems<const CKsarMidPileStiffner>(step.m_mapMidPileStiffner))
    if ((same(s.GetPositionStt(), a) && same(s.GetPositionEnd(), b)) ||
        (same(s.GetPositionStt(), b) && same(s.GetPositionEnd(), a)))
      return true;
  return false;
}
} // namespace

void RegisterMidPileStiffenerDragDropHandler()
{
  RegisterDragDropHandler(
      // By name: making an entity here would draw a key before the document's own.
      "CSmartBeamMidPileStiffner",
      [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&, LONG nIndex, LONG)
      {
        auto* pSite = dynamic_cast<CKsarObj*>(manage.GetTemp());
        if (!pSite)
          return;
        std::vector<const CSmartBeamTMidPile*> piles;
        // The array holds untyped pointers, so each is first cast to the entity base; the
        // dynamic_cast then drops entities of other classes and null entries.
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
          if (const auto* p = dynamic_cast<const CSmartBeamTMidPile*>(static_cast<CVxEntityObj*>(targets[i])))
            piles.push_back(p);
        // Plan order: by x, then by y.
        std::sort(piles.begin(), piles.end(),
                  [](const CSmartBeamTMidPile* p, const CSmartBeamTMidPile* q)
                  {
                    const CVector a = p->GetPositionStt(), b = q->GetPositionStt();
                    return a.x != b.x ? a.x < b.x : a.y < b.y;
                  });
        // Three piles give two pairs; with fewer than two the loop does not run, and k + 1 avoids
        // the wrap of size() - 1 on an empty list.
        for (std::size_t k = 0; k + 1 < piles.size(); ++k)
          for (CKsarSppStep& step : SmartItems<CKsarSppStep>(pSite->m_mapSppStep))
          {
            const double z = step.GetElevation();
            if (!Spans(*piles[k], z) || !Spans(*piles[k + 1], z))
              continue;
            const CVector a(piles[k]->GetPositionStt().x, piles[k]->GetPositionStt().y, z);
            const CVector b(piles[k + 1]->GetPositionStt().x, piles[k + 1]->GetPositionStt().y, z);
            // Checked before AddDataMidPileStiffner, which puts a new stiffener on the level at
            // once. Repeating the same drop therefore adds nothing.
            if (HasStiffenerBetween(step, a, b))
              continue;
            CKsarMidPileStiffner* pStiff = step.AddDataMidPileStiffner();
            pStiff->SetIdxDB(nIndex);
            pStiff->SetPositionStt(a);
            pStiff->SetPositionEnd(b);
            auto* pEtt = new CSmartBeamMidPileStiffner;
            pEtt->SetTempObj(pSite);
            // The entity finds its member through the level key and the member key, and the member
            // keeps the entity's key in return. These links are set before Make builds the entity.
            pEtt->SetRfKeySppStep(step.GetKey());
            pEtt->SetKeyData(pStiff->GetKey());
            pStiff->SetKeyEtt(pEtt->GetKey());
            pEtt->Make();
            manage.AddObjForNextAction(pEtt);
          }
        // Skips the commit when no pair shared a level or all places were taken.
        if (manage.GetObjForNextActionCount() > 0)
          CommitCreatedMembers(manage, kStepName);
      });
}
