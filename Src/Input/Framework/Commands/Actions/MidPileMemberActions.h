// The deck middle-pile stiffener page's actions: middle piles (of the struts or of the decks)
// picked up to Return; 10056 "MidPileStiffner" places a stiffener, 10093 "MidPileBracing" a bracing
// between each two of them next to each other in plan order on every level both reach, of the type
// the action was started with.
#pragma once

#include "Commands/Actions/PlacementAction.h"
#include "Commands/MidPileMembers.h"

#include "Command/MemberEttKinds.h"

#include <vector>

inline constexpr LONG kCmdActionMidPileStiffener = 10056;
inline constexpr LONG kCmdActionMidPileBracing = 10093;
inline constexpr const char* kTwoMidPiles = "중간파일을 두 개 이상 선택하십시오.";
inline constexpr const char* kNoSharedLevel =
    "놓을 곳이 없습니다: 선택한 중간파일이 함께 지나는 지지 단이 없거나 그 사이에 이미 놓여 있습니다.";

class CCmdActMidPileMembers : public CCmdActPlacement
{
public:
  explicit CCmdActMidPileMembers(EMidPileMember kind) : m_kind(kind) {}

protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override
  {
    return {kEttKindStrutMidPile, kEttKindDeckMidPile};
  }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL OnReturn() override;

private:
  EMidPileMember m_kind;
  std::vector<const CVxEntityObj*> m_piles;
};

// Registers the two actions (RegisterInputCommands).
void RegisterMidPileMemberActions();
