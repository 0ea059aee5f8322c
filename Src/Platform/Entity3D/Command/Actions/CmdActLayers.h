// The layer actions of the 3-D view: 10066 turns a picked entity's layer item off, 10097 the layer
// items of the selection, 10072 shows only the picked entity's layer item, 10088 deletes the layer
// items that hold no entity and are not fixed items. Each leaves one step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

class CCmdActLayerOff : public CCmdActPicks
{
public:
  // bOnlyThis: every other layer item off (10072) instead of the picked one's (10066).
  explicit CCmdActLayerOff(BOOL bOnlyThis) : m_bOnlyThis(bOnlyThis) {}
  void OnStart() override;
  void OnPickEntity(CVxEntityObj* pEtt) override;

private:
  BOOL m_bOnlyThis;
};

class CCmdActSelectedLayerOff : public CCmdActBase
{
public:
  void OnStart() override;
};

class CCmdActPurge : public CCmdActBase
{
public:
  void OnStart() override;
};

// Turns the shown state of the item off (when on) as a change of the action's step.
void SetLayerOff(CCmdActBase& action, CVxLtEntityItem& item);
