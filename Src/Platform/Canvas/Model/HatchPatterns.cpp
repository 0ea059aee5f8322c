// Hatch pattern definitions, the pattern table and the bounded spacing rule.
#include "Model/HatchPatterns.h"

#include <algorithm>
#include <cmath>

namespace
{
// The scale at which a pattern draws at its own spacing.
constexpr double kReferenceScale = 1000.0;
} // namespace

double CSkedraHatchPattern::GetBaseSpacing() const
{
  double base = 0.0;
  for (const CSkedraHatchLine& line : lines)
  {
    const double s = std::fabs(line.dSpacing);
    if (s > 0.0 && std::isfinite(s) && (base == 0.0 || s < base))
      base = s;
  }
  return base > 0.0 ? base : 1.0;
}

CSkedraHatchPatternTable::CSkedraHatchPatternTable()
{
  CSkedraHatchPattern solid;
  solid.strName = "SOLID";
  solid.bSolid = true;
  m_patterns.push_back(solid);

  CSkedraHatchPattern fallback;
  fallback.strName = "ANSI31";
  CSkedraHatchLine line;
  line.dAngle = 45.0;
  line.dSpacing = 3.175;
  fallback.lines.push_back(line);
  m_patterns.push_back(fallback);
}

void CSkedraHatchPatternTable::Add(const CSkedraHatchPattern& pattern)
{
  for (CSkedraHatchPattern& p : m_patterns)
    if (p.strName.CompareNoCase(pattern.strName) == 0)
    {
      p = pattern;
      return;
    }
  m_patterns.push_back(pattern);
}

const CSkedraHatchPattern* CSkedraHatchPatternTable::Find(const CString& name) const
{
  for (const CSkedraHatchPattern& p : m_patterns)
    if (p.strName.CompareNoCase(name) == 0)
      return &p;
  return nullptr;
}

const CSkedraHatchPattern& CSkedraHatchPatternTable::Resolve(const CString& name) const
{
  const CSkedraHatchPattern* found = Find(name);
  return found ? *found : m_patterns[1];
}

double EffectiveHatchFactor(const CSkedraHatchPattern& pattern, double dimScale, double scale, double width,
                            double height)
{
  const double larger = std::max(std::fabs(width), std::fabs(height));
  if (pattern.bSolid || pattern.lines.empty() || !(larger > 0.0) || !std::isfinite(larger))
    return 0.0;
  const double base = pattern.GetBaseSpacing();
  const double lowest = larger / 400.0;
  const double highest = larger / 3.0;
  double spacing = base * dimScale * std::clamp(scale / kReferenceScale, 0.25, 4.0);
  if (!std::isfinite(spacing))
    spacing = lowest;
  spacing = std::clamp(spacing, lowest, highest);
  double factor = spacing / base;

  // Lines of every family across the boundary's diagonal, at most kSkedraMaxHatchLines in all.
  const double diagonal = std::hypot(width, height);
  double lines = 0.0;
  for (const CSkedraHatchLine& line : pattern.lines)
  {
    const double s = std::fabs(line.dSpacing);
    lines += diagonal / ((s > 0.0 && std::isfinite(s) ? s : base) * factor);
  }
  if (lines > kSkedraMaxHatchLines)
    factor *= lines / kSkedraMaxHatchLines;
  return factor;
}

double EffectiveHatchSpacing(const CSkedraHatchPattern& pattern, double dimScale, double scale, double width,
                             double height)
{
  return pattern.GetBaseSpacing() * EffectiveHatchFactor(pattern, dimScale, scale, width, height);
}
