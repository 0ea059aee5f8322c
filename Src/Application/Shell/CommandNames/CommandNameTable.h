// The program's 3-D command name table: the 49 commands of the 3-D view with their fixed names,
// default aliases and ids, and the aliases kept in the profile ("AccelCmnSetup", one value per
// command name).
#pragma once

#include "Command/AccelAliasTable.h"

#include "String.h"
#include "Types.h"

// Number of rows of the table.
inline constexpr int COMMAND_NAME_COUNT = 49;

// The table with its default aliases (the name, except "ff", "Z0" and "hh").
CAccelAliasTable MakeCommandNameTable();
// The fixed name of the first row with the id; empty for an id not in the table.
CString CommandName(UINT nID);
// Every row's alias from the profile section "AccelCmnSetup" (value name = the command name); a
// missing value keeps the row's alias, a longer one is cut (CAccelAliasTable::ClampAlias).
void LoadAliases(CAccelAliasTable& table);
// Writes every row's alias to "AccelCmnSetup". FALSE when the profile could not be written.
BOOL SaveAliases(const CAccelAliasTable& table);
