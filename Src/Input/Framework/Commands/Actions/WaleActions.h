// The wale actions of the 3-D view and the wale and side-pile pages.
//
// CCmdActJointBeam (10099 "JointBeam"): two wales of one level that meet at a corner are connected
// (each in the other's connection list, which the wale page shows and separates) and their
// cut-backs fitted again; no member is removed. One undoable step.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Command/MemberEttKinds.h"

class CSmartBeamWale;

inline constexpr LONG kCmdActionJointBeam = 10099;
inline constexpr const char* kJointNotCorner = "한 모서리에서 만나는 같은 단의 띠장이 아닙니다.";

class CCmdActJointBeam : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickEntity(CVxEntityObj* pEtt) override;

private:
  void Join(CSmartBeamWale& a, CSmartBeamWale& b);
  CString m_strFirst;
};

inline constexpr LONG kCmdActionMergeWale = 10061;
inline constexpr LONG kCmdActionCreateWale = 10086;
inline constexpr LONG kCmdActionSidePileBracing = 10103;
inline constexpr const char* kWalesNotMeeting = "한 벽체와 단에서 끝이 만나는 띠장이 아닙니다.";
inline constexpr const char* kPilesNotOneWall = "같은 벽체의 측면말뚝이 아닙니다.";

// 10061 "띠장 합치기": two wales of one wall and level that meet end to end become one: the first
// runs over both, the second goes with its entity, the supports on it are moved to the first and
// the cut-backs of both walls' wales are fitted again.
class CCmdActMergeWale : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindWale}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL IsComplete() const override { return m_bMerged; }

private:
  void Merge(CSmartBeamWale& keep, CSmartBeamWale& gone);
  CSmartBeamWale* m_pFirst = nullptr;
  BOOL m_bMerged = FALSE;
};

// 10086 "띠장 생성": two side piles of one wall, then the level ("지보단수", by default the level
// nearest the height of the first pick): a wale between the two piles on that level, cut back at
// the corners.
class CCmdActCreateWale : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  void TakeNumber(double dValue) override;
  // Return at the level takes the default.
  BOOL OnReturn() override;

private:
  void MakeOnLevel(LONG nLevel);
  CSmartMemberEntity* m_pPileA = nullptr;
  CSmartMemberEntity* m_pPileB = nullptr;
  CVector m_vA;
  LONG m_nDefaultLevel = 0;
};

// 10103 "Bracing": a point on one side pile, then a point on another side pile of the same wall:
// a side-pile bracing between the two points, on the level nearest the first.
class CCmdActSidePileBracing : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindSidePile}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;

private:
  CSmartMemberEntity* m_pFirst = nullptr;
  CVector m_vFirst;
};

// Registers the wale actions (RegisterInputCommands).
void RegisterWaleActions();
