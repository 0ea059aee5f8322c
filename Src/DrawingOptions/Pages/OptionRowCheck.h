// The check of one settings-grid row of an option page: the whole text must be a number, a
// whole-number row takes no fraction, a scale must be above 0 and a count must reach its minimum.
// A refused row gives the message the page shows; nothing is written then.
#pragma once

#include "String.h"
#include "Types.h"

enum class OptionRowKind : int
{
  Real = 0,  // any finite number (offsets, lengths)
  Scale = 1, // a finite number above 0
  Whole = 2, // a whole number above 0 stored as a double (the earthwork scale)
  Count = 3, // a whole number of at least the row's minimum (rows, columns, sections per sheet)
};

struct COptionRowRule
{
  LPCTSTR m_szLabel;
  OptionRowKind m_kind;
  LONG m_nMinimum = 1; // Count rows only
  LONG m_nMaximum = 0x7FFFFFFF;
};

// TRUE with value set when text passes the rule; FALSE with message set otherwise.
BOOL CheckOptionRow(const COptionRowRule& rule, const CString& text, double& value, CString& message);
