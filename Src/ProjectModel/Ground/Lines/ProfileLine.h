// Profile lines of a site's boring profiles: lines of (dx, elevation) points in metres, dx counted
// from the previous point, turned into absolute lines in millimetres and kept ordered by station.
#pragma once

#include "Arrays/DPointArray.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarGroundInfoEx;

namespace ksar::ground
{
// Margins (mm) by which the vertical reading a line at a station reaches beyond the profile's
// highest and lowest elevation: long for the wall positions, short for the drawn lines.
inline constexpr double kVerticalMarginLong = 1000000.0;
inline constexpr double kVerticalMarginShort = 1000.0;
// Tolerance of the segment crossings the profile queries test (GetXyMatchSegAndSeg).
inline constexpr double kSegmentTolerance = 0.001;
// Points closer than this (mm) are one point of an absolute line.
inline constexpr double kSamePoint = 1e-10;

// Highest (bMax) or lowest elevation (m) over the profile's ground, water and layer lines; 0 when
// they hold no point.
double ProfileElevation(const CKsarGroundInfoEx& profile, BOOL bMax);
// The line with its dx accumulated into stations, both coordinates in mm.
CDPointArray ProfileLineToAbsoluteMm(const CDPointArray& line);
// Stable ascending order by x (station); equal stations keep their order.
void SortByStation(CDPointArray& points);
// Inserts p after every point whose station is not greater than its own, so an ordered line stays
// ordered.
void InsertByStation(CDPointArray& points, const CDPoint& p);
// Ordered by station, then every point closer than kSamePoint to an earlier one removed.
void OrderAndClean(CDPointArray& points);
} // namespace ksar::ground
