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
  // Shape kinds of Calculate.
  static constexpr LONG kRectangle = 0;
  static constexpr LONG kTrapezoid = 1;
  static constexpr LONG kTriangle = 2;

  // Number 0, kind -1, no segments, area and dimensions 0.
  CTwinVectorAreaShape() = default;
  explicit CTwinVectorAreaShape(LONG nNum) : m_nNum(nNum) {}
  CTwinVectorAreaShape(const CTwinVectorAreaShape&) = default;
  // Copies every field, segments included.
  CTwinVectorAreaShape& operator=(const CTwinVectorAreaShape&) = default;
  ~CTwinVectorAreaShape() override = default;

  // Appends a copy of a segment of the outline.
  void AddTwinVector(const CTwinVector& tv) { m_tvArr.Add(tv); }
  // Works the kind, the dimensions and the area out of the segments of a piece with vertical
  // parallel sides (as the region split makes them): dimensions width, left height, right height,
  // x and y of the lower left corner, x and y of the lower right corner, 0 (mm); the area (mm²).
  // The kind is a rectangle when both sides have the same height and the bottom is level, a
  // triangle when one side has no height, else a trapezoid; kind -1 and zeros without segments.
  void Calculate();
  // TRUE when number, kind, segments, area and dimensions are equal.
  bool IsEqual(const CTwinVectorAreaShape& other) const;

  // 0  number, kind, segments (the list's own record)
  // The area and the dimensions follow from the segments and are not stored (a reader that needs
  // them calls Calculate). Loading reads into a fresh shape and takes it over only when the whole
  // record was read.
  void Serialize(CArchive& ar) override;

  LONG m_nNum = 0;          // running number of the shape in its split
  LONG m_nTypeShape = -1;   // shape kind; -1 until the shape is worked out
  CTwinVectorArray m_tvArr; // outline segments in order (mm)
  double m_dArea = 0.0;     // area (mm²), worked out from the segments, not stored
  double m_dDim[kDimensions] = {}; // dimensions of the shape (mm), worked out, not stored
};
