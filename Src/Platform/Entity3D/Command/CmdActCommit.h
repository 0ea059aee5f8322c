// CCmdActCommit: the commit action (10068): the entities listed for it are recorded as created in
// one history step named by the action's name.
#pragma once

#include "Command/CmdActBase.h"

class CCmdActCommit : public CCmdActBase
{
public:
  // An entity not yet in the tree goes under the action's parent item, or under the manager's root
  // (the tree owns it from then on); one already in the tree stays where it is. Operands that are
  // no entities are skipped; an empty list makes no step.
  void OnStart() override;
};
