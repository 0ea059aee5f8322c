// Fixture pieces of the ground-line tests: straight walls with one full-height segment, and boring
// profiles with their lines given as (dx, elevation) points in metres.
#pragma once

#include "String.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <initializer_list>

class CDPointArray;
class CKsarObj;
class CKsarRetainingWall;

namespace ksar::test
{
// A wall of the site from a to b in plan (m) with its top at zTop and its bottom at zBottom, one
// segment covering it whole, in the named wall group.
CKsarRetainingWall* AddStraightWall(CKsarObj& site, const CVector& a, const CVector& b, double zTop, double zBottom,
                                    const CString& strGroup = "흙막이벽 그룹-1");
// A line of (dx, elevation) points.
CDPointArray ProfilePoints(std::initializer_list<CDPoint> points);
} // namespace ksar::test
