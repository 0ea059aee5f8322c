// The program-wide tab colour counter and the colour commands.
#include "Frame/TabColours.h"

namespace
{
DWORD s_dwNextColour = kFirstTabColour;
}

DWORD NextTabColour()
{
  const DWORD dwColour = s_dwNextColour;
  s_dwNextColour = dwColour == kLastTabColour ? kFirstTabColour : dwColour + 1;
  return dwColour;
}

void ResetTabColourCounter()
{
  s_dwNextColour = kFirstTabColour;
}

DWORD TabColourOfCommand(UINT nId)
{
  return nId >= kFirstTabColourCommand && nId < kNoTabColourCommand
             ? kFirstTabColour + (nId - kFirstTabColourCommand)
             : kNoTabColour;
}

BOOL IsTabColourCommandChecked(UINT nId, DWORD dwColour)
{
  if (nId < kFirstTabColourCommand || nId > kNoTabColourCommand)
    return FALSE;
  return TabColourOfCommand(nId) == dwColour ? TRUE : FALSE;
}

const std::vector<std::pair<UINT, const char*>>& GetTabColourMenu()
{
  static const std::vector<std::pair<UINT, const char*>> menu = {
      {300, "&Blue"}, {301, "&Yellow"}, {302, "&Green"},    {303, "&Red"},  {304, "&Purple"},
      {305, "&Cyan"}, {306, "&Orange"}, {307, "&Margenta"}, {308, "&None"},
  };
  return menu;
}
