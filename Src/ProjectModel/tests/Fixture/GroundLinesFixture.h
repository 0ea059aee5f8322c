// Fixture pieces of the ground-line tests: straight walls with one full-height segment.
#pragma once

#include "String.h"
#include "Values/Vector.h"

class CKsarObj;
class CKsarRetainingWall;

namespace ksar::test
{
// A wall of the site from a to b in plan (m) with its top at zTop and its bottom at zBottom, one
// segment covering it whole, in the named wall group.
CKsarRetainingWall* AddStraightWall(CKsarObj& site, const CVector& a, const CVector& b, double zTop, double zBottom,
                                    const CString& strGroup = "흙막이벽 그룹-1");
} // namespace ksar::test
