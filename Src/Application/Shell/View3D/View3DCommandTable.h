// The 3-D view's command tables: the commands that start an action of the command generator (with
// the action's id and argument, and the command whose name the action takes), and the object-snap
// commands with their bits.
#pragma once

#include "Types.h"

#include <span>

struct CView3DActionRow
{
  UINT nCommand;
  LONG nActionId;
  DWORD dwArgument;
  UINT nNameCommand; // the command whose name in the 3-D command table the action gets
};

// The rows in command order.
std::span<const CView3DActionRow> GetView3DActionRows();
// The row of a command, or null.
const CView3DActionRow* FindView3DActionRow(UINT nCommand);

struct CView3DSnapRow
{
  UINT nCommand;
  DWORD dwBit;
};
// The one-shot snaps of menu 309 and the running-snap toggles of the ribbon.
std::span<const CView3DSnapRow> GetView3DSnapOnceRows();
std::span<const CView3DSnapRow> GetView3DSnapToggleRows();
// The bit of a command in a table, or 0.
DWORD FindView3DSnapBit(std::span<const CView3DSnapRow> rows, UINT nCommand);
