// The section names of the member table of a general plan sheet, group by group: the table's
// entries and the row count of CKsarObj::GetGenPlanTableRows come from the same collection.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class CKsarObj;

inline constexpr int kGenPlanTableGroups = 9;

// The distinct section names of the level's groups in table order (wales, struts, anchors, tie
// cables, rakers, middle piles, vertical stiffeners of catalogue kind 0, of kind 1, side piles) into
// the kGenPlanTableGroups lists; FALSE (lists untouched) without the level. The walls get the site.
BOOL GetGenPlanTableNames(CKsarObj& site, const CString& strStepKey, CStringArray* pGroups);
