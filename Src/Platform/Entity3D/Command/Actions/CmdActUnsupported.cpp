// The ids without name or caller.
#include "Command/Actions/CmdActUnsupported.h"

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
