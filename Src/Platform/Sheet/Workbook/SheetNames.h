// Sheet names and cell names of the file format.
#pragma once

#include "String.h"

// The longest sheet name the format takes, in characters.
constexpr int kSheetNameLimit = 31;

// The name made valid: "[ ] : * ? / \" become "_", at most 31 characters cut at a character
// boundary, a " - ..." tail kept when the cut falls before it; empty stays empty.
CString RepairSheetName(const CString& name);
// UTF-8 characters of a text (invalid bytes count one each).
int CountCharacters(const CString& text);

// "A1" style name of a cell from 0 ((5, 3) is "D6"); empty outside the sheet.
CString GetCellName(LONG row, LONG col);
// The cell of an "A1" style name (case-insensitive, "$" marks accepted); FALSE for anything else.
BOOL ParseCellName(const CString& name, LONG& row, LONG& col);
