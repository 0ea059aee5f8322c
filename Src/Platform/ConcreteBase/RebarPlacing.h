// CRebarPlacing: plane polyline and outline tools over twin-vector lists (x and y only; z is
// carried along): degenerate and meaningless segments, run sorting, clipping to the inside or the
// outside of a closed outline, crossing points, overlap, stretching and the outline's extreme points.
#pragma once

#include "TwinVector.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

class CRebarPlacing
{
public:
  // Tolerance of the on-boundary and on-line tests of the clipping and point tests.
  static constexpr double kOnLineTol = 1e-6;

  // Removes every segment whose plan length is at most dMinLength (0: the zero-length ones, within
  // 1e-10).
  static void RemoveMinLengthLine(CTwinVectorArray& list, double dMinLength = 0.0);
  // Removes segments that carry no shape: zero-length segments, and joins each segment that
  // continues the previous one in the same direction (first point = previous second point, collinear)
  // into it. A segment running straight back over the previous one is kept.
  static void RemoveMeanlessTwinVector(CTwinVectorArray& list);
  // Reorders the segments into connected runs: each run grows at its end (a segment whose first
  // point, or reversed whose second point, equals the run's end within dTol) and then at its start;
  // the runs follow one another in the order of their first segment.
  static void Sort(CTwinVectorArray& list, double dTol);

  // Clips list to the part inside the closed outline area (bInside TRUE; a piece running along the
  // outline counts as inside) or strictly outside it (FALSE). Each segment is cut at every crossing
  // with the outline and each piece is kept by its midpoint. The outline's segments may come in any
  // order and orientation (crossing count over its segments). An empty area keeps nothing inside and
  // everything outside.
  static void GetTvArrayByCrossTvArrayArea(CTwinVectorArray& list, const CTwinVectorArray& area, BOOL bInside);
  // TRUE when p lies inside the closed outline area, or on it when bIncludeBoundary is set.
  static BOOL CheckXyByTvArrayArea(const CDPoint& p, const CTwinVectorArray& area, BOOL bIncludeBoundary);
  // Crossing points of two polylines (each pair of segments, touching ends included), appended to
  // out in the order of a's segments, then b's; exact repeats are not added.
  static void GetXyMatchTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b, CDPointArray& out);
  // Crossing points of the polyline with the infinite line through p along dir, appended to out in
  // segment order; exact repeats are not added.
  static void GetXyMatchTvArrAndLine(const CTwinVectorArray& list, const CDPoint& p, const CDPoint& dir,
                                     CDPointArray& out);
  // TRUE when the two segments lie on one line (within dTol) and share a stretch longer than dTol.
  static BOOL IsOverlap(const CTwinVector& a, const CTwinVector& b, double dTol);
  // Extends the first segment's first point backwards by d1 and the last segment's second point
  // forwards by d2, each along its own segment (plan direction; z kept). Nothing for an empty list.
  static void StretchTvArr(CTwinVectorArray& list, double d1, double d2);

  // Extreme points of all segment points: smallest x, largest x, largest y, smallest y (the first
  // such point wins); the centre of the bounding rectangle. (0, 0) for an empty list.
  static CDPoint GetXyLeft(const CTwinVectorArray& list);
  static CDPoint GetXyRight(const CTwinVectorArray& list);
  static CDPoint GetXyTop(const CTwinVectorArray& list);
  static CDPoint GetXyBottom(const CTwinVectorArray& list);
  static CDPoint GetXyCenter(const CTwinVectorArray& list);
  // Bounding rectangle (top = largest y); zeros for an empty list.
  static CDRect GetRect(const CTwinVectorArray& list);
  // The list replaced by the four sides of r: top, right, bottom, left (running clockwise).
  static void SetFromRect(CTwinVectorArray& list, const CDRect& r);

  // The point turned in plan about the centre by dAngle degrees, counter-clockwise positive. The
  // trailing argument is accepted and not read.
  static CDPoint RotateXy(const CDPoint& point, const CDPoint& centre, double dAngle, BOOL bReserved = FALSE);
};
