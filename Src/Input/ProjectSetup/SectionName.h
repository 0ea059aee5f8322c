// The nominal size of a catalogue section, written with ASCII "x" between its dimensions.
#pragma once

#include "String.h"

#include <initializer_list>

// prefix + "-" + the values ("%g") joined by "x": MakeSectionName("H", {300, 300, 10, 15}) is
// "H-300x300x10x15".
CString MakeSectionName(const CString& strPrefix, std::initializer_list<double> values);
