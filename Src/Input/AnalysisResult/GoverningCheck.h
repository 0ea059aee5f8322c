// The check that governs a failing side: the one the analysis list names beside "NG".
#pragma once

#include "String.h"

class CKsarCalcStd;

// The block (member) and item (check) of the failing check with the smallest safety factor: the
// rows of the result summary, walls tab first, then supports, then the ground settlement behind
// the wall ("지반침하": "각변위", then "침하량", each factor allowable / acting) when the side has a
// settlement profile; on equal factors the earlier one, and a row without a factor counts as the
// smallest. Both empty when every check passes. The driver's checks must have run.
struct CGoverningCheck
{
  CString strLabel;
  CString strItem;
  BOOL IsEmpty() const { return strLabel.IsEmpty() && strItem.IsEmpty(); }
};
CGoverningCheck GetGoverningCheck(const CKsarCalcStd& calc);
