// The checks of the 3-D view: 10075 selects the entities with non-finite or degenerate geometry and
// counts them in the command log; 10080 counts the smart entities that have lost their member.
#pragma once

#include "Command/CmdActBase.h"

class CCmdManage;

class CCmdActObjectChecking : public CCmdActBase
{
public:
  void OnStart() override;
};

class CCmdActVerifySmartData : public CCmdActBase
{
public:
  void OnStart() override;
};

// The number of smart entities (pieces aside) without their member, and its line in the command log (with
// bQuiet only when there are some).
LONG CountSmartWithoutMember(const CCmdManage& manage);
void LogSmartWithoutMember(LONG nCount, BOOL bQuiet);
