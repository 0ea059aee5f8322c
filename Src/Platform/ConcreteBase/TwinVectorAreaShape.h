// CTwinVectorAreaShape: one numbered area shape of a split outline: its number, its shape kind and
// its outline segments, with the area and dimensions the shape works out from them.
#pragma once

#include "Object.h"
#include "Types.h"

#include "TwinVector.h"

class CArchive;

class CTwinVectorAreaShape : public CObject
{
public:
  static constexpr int kDimensions = 8;

  // Number 0, kind -1, no segments, area and dimensions 0.
  CTwinVectorAreaShape() = default;
  explicit CTwinVectorAreaShape(LONG nNum) : m_nNum(nNum) {}
  CTwinVectorAreaShape(const CTwinVectorAreaShape&) = default;
  // Copies every field, segments included.
  CTwinVectorAreaShape& operator=(const CTwinVectorAreaShape&) = default;
  ~CTwinVectorAreaShape() override = default;

  // Appends a copy of a segment of the outline.
  void AddTwinVector(const CTwinVector& tv) { m_tvArr.Add(tv); }
  // TRUE when number, kind, segments, area and dimensions are equal.
  bool IsEqual(const CTwinVectorAreaShape& other) const;

  // 0  number, kind, segments (the list's own record)
  // The area and the dimensions follow from the segments and are not stored. Loading reads into a
  // fresh shape and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  LONG m_nNum = 0;          // running number of the shape in its split
  LONG m_nTypeShape = -1;   // shape kind; -1 until the shape is worked out
  CTwinVectorArray m_tvArr; // outline segments in order (mm)
  double m_dArea = 0.0;     // area (mm²), worked out from the segments, not stored
  double m_dDim[kDimensions] = {}; // dimensions of the shape (mm), worked out, not stored
};
