// Where the ground, stratum and water lines of the developed elevation get their level marks.
#pragma once

#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "Arrays.h"

#include <utility>
#include <vector>

class CKsarObj;

namespace KsarDraw
{

struct CDevelopedWall;

// The point a wall's stratum and water lines are measured from, with the direction they are built
// in: the upper end point and 0 when the wall of the key before it in the list is the wall meeting
// it there, else the upper start point and 1.
std::pair<CVector, int> GroundLineReference(const CKsarObj& site, const CStringArray& keys, const CDevelopedWall& w);

// A level mark at a point of a line: side 1 at the start of a segment, 0 closing the line's right end.
struct CLevelLineMark
{
  CVector vPoint; // model point (m)
  int nSide = 1;
};

// The marks of a stratum or water line Q0 … Q(m−1) (m): at a segment's start when the segment is
// longer than 5.0 m in plan, or when it is the first segment and bFirstMark is set; the closing mark
// at the last point when bClosingMark is set. A line of fewer than two points has none.
std::vector<CLevelLineMark> LevelLineMarks(const CVectorArray& points, bool bFirstMark, bool bClosingMark);

// The ground-line marks of the developed elevation, kept across walls: a vertex is marked when no
// mark was placed yet or when it lies at least 2000 (mm) from the last mark placed.
class CGroundLineMarks
{
public:
  // Whether a mark goes at the developed point (mm); a placed mark becomes the last one.
  bool Place(const CDPoint& p);

private:
  std::vector<CDPoint> m_marks;
};

} // namespace KsarDraw
