// The member-editing commands of the 3-D view whose bodies follow the rules of the input pages: each
// starts, writes "<name>: 아직 지원하지 않는 명령입니다." to the command log and ends. The ids that
// have no name and no caller end at once with "사용할 수 없는 명령입니다.".
#pragma once

#include "Command/CmdActBase.h"

#include <span>

class CCmdActUnsupported : public CCmdActBase
{
public:
  void OnStart() override;
};

// The ids of those commands.
std::span<const LONG> GetUnsupportedViewActionIds();

inline constexpr const char* kUnusedActionText = "사용할 수 없는 명령입니다.";

class CCmdActUnused : public CCmdActBase
{
public:
  void OnStart() override;
};

// The ids without name or caller.
std::span<const LONG> GetUnusedViewActionIds();
