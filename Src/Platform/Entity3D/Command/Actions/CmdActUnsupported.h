// The ids of the 3-D view's command table that have no name and no caller: each ends at once with
// "사용할 수 없는 명령입니다." in the command log and leaves no step.
#pragma once

#include "Command/CmdActBase.h"

#include <span>

inline constexpr const char* kUnusedActionText = "사용할 수 없는 명령입니다.";

class CCmdActUnused : public CCmdActBase
{
public:
  void OnStart() override;
};

// The ids without name or caller.
std::span<const LONG> GetUnusedViewActionIds();
