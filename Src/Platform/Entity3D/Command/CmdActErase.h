// CCmdActErase: the erase action (10005): every selected entity goes with its subtree as one history
// step named by the action's name; synced entities pass the manager's erase hook first.
#pragma once

#include "Command/CmdActBase.h"

class CCmdActErase : public CCmdActBase
{
public:
  void OnStart() override;
};
