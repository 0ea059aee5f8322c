// A view's context menu from a table of its commands: each item greyed and ticked as the view's
// update rule says.
#pragma once

#include "Frame/CommandRouter.h"

#include "Types.h"

#include <span>

class CMenu;

// One row of a command menu: a command and its text, or a separator (command 0).
struct CCommandMenuRow
{
  UINT nId;
  const char* pszText;
};

// Appends the rows to the menu (made a pop-up first when it is none), each command greyed when the
// view disables it and ticked when the view checks it.
void AppendCommandRows(CMenu& menu, std::span<const CCommandMenuRow> rows, ICommandView& view);
