// Stiffeners and bracing between picked middle piles.
#include "Commands/Actions/MidPileMemberActions.h"

#include "Commands/SmartMemberEntity.h"

#include <algorithm>

namespace
{
constexpr const char* kPilePrompt = "중간파일을 선택하십시오 (끝: Enter):";
}

void CCmdActMidPileMembers::Begin()
{
  Prompt(kPilePrompt);
}

void CCmdActMidPileMembers::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  // A pile can stand in the list only once. Unlike a grouting face, a repeated pick is answered
  // with the refusal text and no new prompt.
  if (std::find(m_piles.begin(), m_piles.end(), &ett) != m_piles.end())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  m_piles.push_back(&ett);
  Prompt(kPilePrompt);
}

BOOL CCmdActMidPileMembers::OnReturn()
{
  if (IsFinished())
    return FALSE;
  if (m_piles.size() < 2)
  {
    // Handled: the action waits for more piles.
    ShowStatusText(kTwoMidPiles);
    // The piles picked so far stay in the list, so one more pick and another Return can complete
    // the action.
    return TRUE;
  }
  // The argument the action was started with is passed on as the type, and each member placed is
  // filed for undo.
  for (CSmartMemberEntity* pEtt :
       PlaceBetweenMidPiles(Manage(), Site(), m_piles, m_kind, static_cast<LONG>(GetArgument())))
    FileInStep(*pEtt);
  if (NewEntities().empty())
    ShowStatusText(kNoSharedLevel);
  Finish();
  return TRUE;
}

void RegisterMidPileMemberActions()
{
  RegisterCmdAction(kCmdActionMidPileStiffener,
                    [] { return std::make_unique<CCmdActMidPileMembers>(EMidPileMember::Stiffener); });
  RegisterCmdAction(kCmdActionMidPileBracing,
                    [] { return std::make_unique<CCmdActMidPileMembers>(EMidPileMember::Bracing); });
}
