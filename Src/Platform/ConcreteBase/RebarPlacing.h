// CRebarPlacing: plane polyline and outline tools over twin-vector lists (x and y only; z is
// carried along): degenerate and meaningless segments, run sorting, clipping to the inside or the
// outside of a closed outline, crossing points, overlap, stretching, sideways offset, trimming by a
// line, the outline's extreme points, and the region tools: intersection and difference of regions
// and their split into trapezoids with vertical sides.
//
// A region is a list of closed loops, one after the other (a loop ends where it began, within
// kLoopTol). Inputs may come in any order and orientation and are filled by the non-zero rule; a
// loop with fewer than three distinct points, an open chain or a non-finite coordinate counts as
// empty. Results run counter-clockwise around their outer loops and clockwise around holes, drop
// collinear points, have z = 0 and are computed on a grid of 1e-3 of the list's unit (1 µm for mm).
#pragma once

#include "TwinVector.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

class CRebarPlacing
{
public:
  // Tolerance of the on-boundary and on-line tests of the clipping and point tests.
  static constexpr double kOnLineTol = 1e-6;
  // How near a region loop's end must come to its start.
  static constexpr double kLoopTol = 1e-6;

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

  // Moves the segment sideways in plan: its first point by d1, its second by d2, to the right-hand
  // side of m_v1→m_v2 for positive distances (left for negative ones). A zero-length segment stays.
  static void Offset(CTwinVector& tv, double d1, double d2);
  // Keeps the part of the polyline on one side of the infinite line through p1 and p2: the
  // right-hand side of p1→p2 when bRight is set, else the left-hand side. Segments are cut where
  // they cross the line; a piece lying on the line is kept. Coincident p1 and p2 keep everything.
  // The three trailing flags are accepted and not read.
  static void TrimTvArrayByLine(CTwinVectorArray& list, const CDPoint& p1, const CDPoint& p2, BOOL bRight,
                                BOOL bReserved1 = TRUE, BOOL bReserved2 = TRUE, BOOL bReserved3 = FALSE);

  // ---- region tools (see above; RebarPlacingRegions.cpp) ------------------------------------------
  // out: the part of region a that lies inside region b (a ∩ b).
  static void SubTractTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b, CTwinVectorArray& out);
  // out: the part of region a that lies outside region b (a − b).
  static void RelativeTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b, CTwinVectorArray& out);
  // Area of a region (holes subtracted), in the list's unit squared; 0 for an empty region.
  static double GetRegionArea(const CTwinVectorArray& region);
  // Splits a region into pieces with vertical parallel sides: the region is cut by the vertical line
  // through every vertex and each slab is split between its crossing edges. Each piece is a
  // trapezoid, or a triangle when one side has no height, running counter-clockwise from its lower
  // left corner. parts gets the segments of all pieces one after the other and counts the number of
  // segments of each (both emptied first). The tolerance and the two flags are accepted and not read.
  static void SeperatorTwinVectorArea(const CTwinVectorArray& region, CTwinVectorArray& parts, CLongArray& counts,
                                      double dTol = 0.0, BOOL bReserved1 = FALSE, BOOL bReserved2 = TRUE);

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
