// The editing actions of the 3-D view: 10064 ("EL. 삭제") sets z to 0 on the selected plain lines,
// polylines and nodes; 10078 keeps the operand list's entities as they are, so that undo brings
// them back after its caller changed them (the view's "Modify Color" gives them their default
// colour afterwards).
#pragma once

#include "Command/CmdActBase.h"

class CVxEntityObj;

class CCmdActZzero : public CCmdActBase
{
public:
  void OnStart() override;
};

class CCmdActModify : public CCmdActBase
{
public:
  void OnStart() override;

protected:
  // One listed entity: the step keeps its display and geometry as they are.
  virtual void ModifyOperand(CVxEntityObj& ett);
};
