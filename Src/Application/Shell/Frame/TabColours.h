// The tab colours of the workspace's children: eight predefined colours handed out in turn by one
// program-wide counter, or none; and the colour commands 300-308 of a child's tab menu.
#pragma once

#include "Types.h"

#include <utility>
#include <vector>

inline constexpr DWORD kFirstTabColour = 0x1000000;
inline constexpr DWORD kLastTabColour = 0x1000007;
inline constexpr DWORD kNoTabColour = 0xFFFFFF;
inline constexpr UINT kFirstTabColourCommand = 300; // 300-307 the colours, 308 none
inline constexpr UINT kNoTabColourCommand = 308;

// The colour for a new child; the counter then moves on and wraps after the eighth colour.
DWORD NextTabColour();
// Starts the counter again at the first colour (a new run of the tests).
void ResetTabColourCounter();
// The colour a command 300-308 sets; kNoTabColour for any other id as for 308.
DWORD TabColourOfCommand(UINT nId);
// Whether the command is the one checked for the colour.
BOOL IsTabColourCommandChecked(UINT nId, DWORD dwColour);
// The second pop-up of a child's tab menu, "Selection &Color": the commands 300-308 in order with
// their captions.
const std::vector<std::pair<UINT, const char*>>& GetTabColourMenu();
inline constexpr char kTabColourMenuCaption[] = "Selection &Color";
