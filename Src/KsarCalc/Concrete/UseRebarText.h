// The rebar text of a concrete section: its bar groups as "D25@125" and the like.
#pragma once

#include "Concrete/ConcBasic.h"

// A group's text with the bar letter: each set "%c%.0f@%.0f" (diameter, 1000 / bars per metre mm),
// a set without bars giving none; two different sets joined by ",", two equal ones as the first at
// half its spacing.
CString GetRebarGroupText(const CConcBarGroup& group, char cLetter);
