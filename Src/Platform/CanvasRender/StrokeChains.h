// Open polylines of one solid stroke joined end to end: a stroke paints the union of its
// sub-paths whatever their order and direction, so polylines whose ends meet can be drawn as one
// sub-path (joined there instead of capped), and a vector output holds each shared end once.
#pragma once

#include "Values/DPoint.h"

#include <vector>

class CStrokeChains
{
public:
  // A new polyline at the point, or the current one continued when it ends there.
  void Start(const CDPoint& p);
  // The current polyline on to the point.
  void Extend(const CDPoint& p);
  bool IsEmpty() const { return m_starts.empty(); }

  // The polylines as few chains as their ends allow (ends at one point of cairo's grid of 1/256 unit
  // are one; an end shared by 2k polylines is passed through k times; chains start and end at the
  // ends shared by an odd number), each a point list; a straight segment given twice is drawn once.
  // Deterministic for the same polylines in the same order. Clears the polylines.
  std::vector<std::vector<CDPoint>> TakeChains();

private:
  std::vector<CDPoint> m_points;     // every polyline's points, one after the other
  std::vector<std::size_t> m_starts; // where each polyline starts in m_points
};
