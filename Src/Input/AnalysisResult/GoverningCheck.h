// The check that governs a failing side: the one the analysis list names beside "NG".
#pragma once

#include "String.h"

class CKsarCalcStd;

// The block (member) and item (check) of the failing row of the result summary with the smallest
// safety factor, walls tab first, then supports (on equal factors the earlier row); a row without
// a factor counts as the smallest. Both empty when every row passes. The driver's checks must have
// run.
struct CGoverningCheck
{
  CString strLabel;
  CString strItem;
  BOOL IsEmpty() const { return strLabel.IsEmpty() && strItem.IsEmpty(); }
};
CGoverningCheck GetGoverningCheck(const CKsarCalcStd& calc);
