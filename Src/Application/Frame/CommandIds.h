// The program's command ids as toolkit ids. The toolkit takes window and menu ids below 32767
// only; commands from 32768 up are carried in its auto-id range, so a menu event can be turned
// back into the program's command.
#pragma once

#include "Types.h"

// The toolkit id of a command: the command itself below 32767, else one of the negative ids.
constexpr int WxIdOfCommand(UINT nCmd)
{
  return nCmd < 32767 ? static_cast<int>(nCmd) : -static_cast<int>(nCmd - 32768) - 2000;
}

// The command of a toolkit id (a command below 32767 or one carried by WxIdOfCommand).
constexpr UINT CommandOfWxId(int nId)
{
  return nId >= 0 ? static_cast<UINT>(nId) : static_cast<UINT>(-(nId + 2000)) + 32768;
}

static_assert(CommandOfWxId(WxIdOfCommand(57665)) == 57665 && WxIdOfCommand(57665) >= -32000);
static_assert(CommandOfWxId(WxIdOfCommand(32768)) == 32768 && CommandOfWxId(WxIdOfCommand(4793)) == 4793);
