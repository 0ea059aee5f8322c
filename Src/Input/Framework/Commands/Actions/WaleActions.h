// CCmdActJointBeam (10099 "JointBeam"): two wales of one level that meet at a corner are connected
// (each in the other's connection list, which the wale page shows and separates) and their
// cut-backs fitted again; no member is removed. One undoable step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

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

// Registers the wale actions (RegisterInputCommands).
void RegisterWaleActions();
