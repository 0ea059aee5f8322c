// Splitting of text lines into separated tokens and finding the lines of a bracketed section.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <utility>

// Cuts text before the first commentMarker (when the marker is not empty), then splits it at each
// separator into tokens trimmed of blanks (spaces, tabs, line ends) on both sides; empty tokens are
// skipped when skipEmpty is set. FALSE, with result unchanged, when the cut text is empty or
// blank; otherwise result is emptied and refilled and the routine returns TRUE.
// "a, ,b ;note" with ',' and ";" gives a, b (skipping) or a, "", b.
BOOL SplitString(CStringArray& result, const CString& text, char separator, const CString& commentMarker,
                 BOOL skipEmpty);

// The lines of the section that starts at the first line containing key: (index after that line,
// index of the line before the next line holding both "[" and "]"), or (index after that line,
// line count) when the section runs to the end; (line count, line count) when no line holds key.
std::pair<int, int> FindSectionLines(const CStringArray& lines, const CString& key);
