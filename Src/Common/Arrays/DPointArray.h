// CDPointArray: growable array of owned 2-D points (outlines, polylines, type lists of x/y pairs).
#pragma once

#include "Arrays/OwnedPtrArray.h"
#include "Values/DPoint.h"

// Stored form: int32 count, then x, y (doubles) of each point.
class CDPointArray : public COwnedPtrArray<CDPoint, 16>
{
public:
  CDPointArray() = default;
  CDPointArray(const CDPointArray& src) = default;
  CDPointArray& operator=(const CDPointArray& src) = default;
  CDPointArray(CDPointArray&& src) noexcept = default;
  CDPointArray& operator=(CDPointArray&& src) noexcept = default;
  ~CDPointArray() override = default;

  // Deletes every point closer than dTolerance (strictly) to an earlier kept point, so the first of
  // each cluster stays; the survivors keep their order.
  void RemoveSamePoint(double dTolerance);
};
