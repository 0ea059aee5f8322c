// Hatches of the canvas renderer: solid fills and pattern line families clipped to the even-odd
// boundary loops, at the bounded spacing every output shares.
#include "RenderPainter.h"

#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

void CCanvasPainter::PaintHatch(const CSkHatch& g, const Pen& pen)
{
  const CSkedraHatchPatternTable& table =
      m_options.pHatchPatterns ? *m_options.pHatchPatterns : m_defaultPatterns;
  const CSkedraHatchPattern& pattern = g.ownPattern ? *g.ownPattern : table.Resolve(g.strPattern);

  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const std::vector<CDPoint>& loop : g.loops)
    if (loop.size() >= 3)
      for (const CDPoint& p : loop)
      {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
      }
  if (minX > maxX)
    return;
  const double factor =
      pattern.bSolid ? 1.0 : EffectiveHatchFactor(pattern, g.dDimScale, g.dScale, maxX - minX, maxY - minY);
  if (!(factor > 0.0))
    return;
  // The boundary: the fill of a solid hatch, the clip of a pattern's lines.
  const auto boundary = [&]
  {
    for (const std::vector<CDPoint>& loop : g.loops)
    {
      if (loop.size() < 3)
        continue;
      MoveTo(loop[0]);
      for (const CDPoint& p : loop)
        LineTo(p);
      m_target.ClosePath();
    }
  };
  if (pattern.bSolid)
  {
    SetColour(FillPenOf(pen));
    boundary();
    m_target.Fill(true);
    return;
  }
  m_target.Save();
  boundary();
  m_target.Clip(true);
  const CDPoint corners[4] = {CDPoint(minX, minY), CDPoint(maxX, minY), CDPoint(maxX, maxY),
                              CDPoint(minX, maxY)};
  for (const CSkedraHatchLine& family : pattern.lines)
  {
    const double angle = ToRadian(family.dAngle);
    const CDPoint d(std::cos(angle), std::sin(angle));
    const CDPoint n(-d.y, d.x);
    const CDPoint origin(family.dOriginX * factor, family.dOriginY * factor);
    const double spacing = family.dSpacing * factor;
    if (!(std::fabs(spacing) > 0.0))
      continue;
    const CDPoint step = d * (family.dShift * factor) + n * spacing;
    double lo = 1e300, hi = -1e300;
    for (const CDPoint& c : corners)
    {
      const double across = ((c.x - origin.x) * n.x + (c.y - origin.y) * n.y) / spacing;
      lo = std::min(lo, across);
      hi = std::max(hi, across);
    }
    std::vector<double> dashes;
    double period = 0.0;
    bool dots = false;
    for (double dash : family.dashes)
    {
      dashes.push_back(std::fabs(dash) * factor * m_view.dScale);
      period += dashes.back();
      dots = dots || dash == 0.0;
    }
    if (dashes.size() % 2 == 1)
      dashes.push_back(0.0);
    const bool dashed = !dashes.empty() && period >= 1.0;
    SetColour(pen);
    m_target.SetLineWidth(m_view.dHairline);
    m_target.SetLineCap(dots ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    // On a PDF the family's lines are one path and one stroke (it then holds the clip and the pen
    // once, not once a line); a raster strokes each line on its own, as lines closer than a pixel
    // would otherwise merge.
    const bool onePath = m_bJoinEnds;
    if (onePath && dashed)
      m_target.SetDash(dashes.data(), static_cast<int>(dashes.size()), 0.0);
    else if (!dashed)
      m_target.SetDash(nullptr, 0, 0.0);
    for (double k = std::floor(lo); k <= std::ceil(hi); k += 1.0)
    {
      const CDPoint base = origin + step * k;
      double t0 = 1e300, t1 = -1e300;
      for (const CDPoint& c : corners)
      {
        const double along = (c.x - base.x) * d.x + (c.y - base.y) * d.y;
        t0 = std::min(t0, along);
        t1 = std::max(t1, along);
      }
      if (dashed)
      {
        // The dash phase runs from the family's line origin, so neighbouring hatches line up. In one
        // path each line starts back where its pattern starts (outside the boundary box, so clipped
        // away), as every sub-path starts the pattern afresh.
        double phase = std::fmod(t0 * m_view.dScale, period);
        if (phase < 0.0)
          phase += period;
        if (onePath)
          t0 -= phase / m_view.dScale;
        else
          m_target.SetDash(dashes.data(), static_cast<int>(dashes.size()), phase);
      }
      MoveTo(base + d * t0);
      LineTo(base + d * t1);
      if (!onePath)
        m_target.Stroke();
    }
    if (onePath)
      m_target.Stroke();
  }
  m_target.Restore();
}
