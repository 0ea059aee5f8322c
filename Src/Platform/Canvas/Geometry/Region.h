// Trim regions of the canvas (rectangle, circle, half-plane, polygon), the trim modes and the
// classification of points against a region with a tolerance relative to its size.
#pragma once

#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <cstdint>
#include <vector>

enum class ETrimMode : std::int32_t
{
  KeepInside = 0,   // what lies outside goes
  RemoveInside = 1, // what lies inside goes
};

enum class ESkedraRegionKind : std::int32_t
{
  Rect = 0,
  Circle = 1,
  HalfPlane = 2, // the half-plane left of p -> q
  Polygon = 3,
};

struct CSkedraRegion
{
  ESkedraRegionKind eKind = ESkedraRegionKind::Rect;
  double dMinX = 0.0, dMinY = 0.0, dMaxX = 0.0, dMaxY = 0.0; // a rectangle, corners normalised
  CDPoint centre;
  double dRadius = 0.0;
  CDPoint p, q;
  std::vector<CDPoint> polygon;

  static CSkedraRegion Rect(const CDRect& rect);
  static CSkedraRegion Circle(const CDPoint& centre, double radius);
  static CSkedraRegion LeftOf(const CDPoint& p, const CDPoint& q);
  static CSkedraRegion Polygon(const std::vector<CDPoint>& points);

  // True for a region without area: zero width or height, zero radius, p = q, a polygon of fewer
  // than three points or of zero area, or non-finite values.
  bool IsDegenerate() const;
  // Positive inside, negative outside, 0 on the boundary (within the tolerance): roughly the
  // distance to the boundary. The polygon test is even-odd.
  double Classify(const CDPoint& point) const;
  // 1e-9 relative to the region's size.
  double GetTolerance() const;
  // Whether a point goes under the mode: strictly inside for RemoveInside, strictly outside for
  // KeepInside; points on the boundary stay.
  bool Removes(const CDPoint& point, ETrimMode mode) const;

  // The boundary as closed polygon edges (a circle as 128 chords); empty for a half-plane.
  std::vector<CDPoint> GetBoundaryPolygon() const;
};
