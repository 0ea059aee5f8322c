// Hatch pattern definitions (line families in paper mm), the pattern table handed to the renderer and
// the DXF writer, and the one rule that turns a hatch's scale into a bounded line spacing.
#pragma once

#include "String.h"

#include <vector>

// One family of parallel lines. Lines run at dAngle degrees through the origin; the next line is
// found by moving dShift along the line and dSpacing across it. Dashes as in line types (positive a
// dash, negative a gap, 0 a dot; empty: continuous).
struct CSkedraHatchLine
{
  double dAngle = 0.0;
  double dOriginX = 0.0;
  double dOriginY = 0.0;
  double dShift = 0.0;
  double dSpacing = 1.0;
  std::vector<double> dashes;

  bool operator==(const CSkedraHatchLine&) const = default;
};

struct CSkedraHatchPattern
{
  CString strName;
  bool bSolid = false;
  std::vector<CSkedraHatchLine> lines;

  // The smallest positive spacing of the families; 1 when there is none.
  double GetBaseSpacing() const;
  bool operator==(const CSkedraHatchPattern&) const = default;
};

// Patterns by name (case-insensitive). The table always holds "SOLID" and the generic 45-degree
// fallback "ANSI31" that unknown names resolve to.
class CSkedraHatchPatternTable
{
public:
  CSkedraHatchPatternTable();

  // Adds or replaces the pattern of its name.
  void Add(const CSkedraHatchPattern& pattern);
  // The pattern of the name, or nullptr.
  const CSkedraHatchPattern* Find(const CString& name) const;
  // The pattern of the name, or the fallback.
  const CSkedraHatchPattern& Resolve(const CString& name) const;
  const std::vector<CSkedraHatchPattern>& GetPatterns() const { return m_patterns; }

private:
  std::vector<CSkedraHatchPattern> m_patterns;
};

// Upper bound of the pattern lines drawn for one hatch.
inline constexpr int kSkedraMaxHatchLines = 2000;

// The multiplier that takes the pattern's paper geometry (spacings, shifts, dashes) to drawing units
// for a hatch made with the scale at the dimension scale dimScale over a boundary of the given
// width and height: base spacing x dimScale x clamp(scale / 1000, 0.25, 4), then clamped so the base
// spacing lies between 1/400 and 1/3 of the boundary's larger side, then raised until all families
// together draw at most kSkedraMaxHatchLines lines. A non-finite input is treated as the smallest
// spacing. 0 for an empty boundary or a solid pattern.
double EffectiveHatchFactor(const CSkedraHatchPattern& pattern, double dimScale, double scale, double width,
                            double height);
// The base spacing of the pattern after EffectiveHatchFactor, in drawing units.
double EffectiveHatchSpacing(const CSkedraHatchPattern& pattern, double dimScale, double scale, double width,
                             double height);
