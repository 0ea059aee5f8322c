// The member-editing commands not yet supported.
#include "Command/Actions/CmdActUnsupported.h"

void CCmdActUnsupported::OnStart()
{
  ShowStatusText(GetActionName() + ": 아직 지원하지 않는 명령입니다.");
  Finish();
}

std::span<const LONG> GetUnsupportedViewActionIds()
{
  // DistictView (Optimize Cutback and JointBeam are the input library's).
  static constexpr LONG ids[] = {10029};
  return ids;
}

void CCmdActUnused::OnStart()
{
  ShowStatusText(kUnusedActionText);
  Finish();
}

std::span<const LONG> GetUnusedViewActionIds()
{
  static constexpr LONG ids[] = {10006, 10007, 10008, 10010, 10013, 10014, 10016,
                                 10017, 10018, 10021, 10023, 10025, 10027, 10065};
  return ids;
}
