// The interactive actions of the input pages: each becomes the current action with its parameters
// and waits for the picks of the 3-D view; the table says, per id, what the starting page expects
// to exist once the picks are done.
#pragma once

#include "Command/CmdActBase.h"

struct CCmdInteractiveRow
{
  LONG nActionId;
  const char* pszExpect; // what exists afterwards, for the action's body
};

// The row of an interactive id, or null.
const CCmdInteractiveRow* FindInteractiveAction(LONG nActionId);

// An interactive action before its picking steps exist: it logs its name on the command line and
// never finishes by itself; the next action, undo or redo cancels it, leaving the model unchanged.
class CCmdActInteractive : public CCmdActBase
{
public:
  void OnStart() override { ShowStatusText(GetActionName()); }
  BOOL IsWaitingForInput() const override { return TRUE; }
};
