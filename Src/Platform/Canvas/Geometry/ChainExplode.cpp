// Layout of a dimension chain: row lines, extension lines, terminators, step texts and the title,
// computed along the chain's side and mapped through its placement.
#include "Geometry/ExplodeEmitter.h"

#include "Model/TextMetrics.h"
#include "Text/CommaText.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// The frame of a side: u runs along the chain (positive lengths), v points away from the figure,
// up is the reading "up" of the texts and angle their direction.
struct SideFrame
{
  CDPoint u, v, up;
  double angle;
};

SideFrame FrameOf(ESkedraSide side)
{
  switch (side)
  {
  case ESkedraSide::Bottom:
    return {CDPoint(1, 0), CDPoint(0, -1), CDPoint(0, 1), 0.0};
  case ESkedraSide::Left:
    return {CDPoint(0, 1), CDPoint(-1, 0), CDPoint(-1, 0), 90.0};
  case ESkedraSide::Right:
    return {CDPoint(0, 1), CDPoint(1, 0), CDPoint(-1, 0), 90.0};
  default:
    return {CDPoint(1, 0), CDPoint(0, 1), CDPoint(0, 1), 0.0};
  }
}

class ChainLayout
{
public:
  ChainLayout(const CSkChain& chain, CSkEmitter& emit)
      : m_chain(chain), m_st(chain.style), m_emit(emit), m_frame(FrameOf(chain.eSide)),
        m_s(chain.style.dScale)
  {
    const double obq = std::clamp(m_st.dOblique, -80.0, 80.0);
    m_lean = std::tan(ToRadian(obq));
  }

  void Run()
  {
    const double textGap = m_st.dTextGap * m_s;
    if (m_chain.nTitleFlag != 0 && !m_chain.strTitle.IsEmpty())
      Text(At(-textGap, RowOut(m_chain.nRow)) + m_frame.up * textGap, m_chain.strTitle, 2);

    double along = 0.0;
    int previousRow = 0;
    bool previousDrawn = false;
    for (std::size_t i = 0; i < m_chain.steps.size(); ++i)
    {
      const CSkChainStep& step = m_chain.steps[i];
      const double end = along + step.dLength;
      if (step.dLength != 0.0)
      {
        // Shared extension lines are drawn once: a step draws its start line only when the step
        // before it did not end there on the same row.
        if (!previousDrawn || previousRow != step.nRow)
          ExtensionLine(along, step.nRow);
        ExtensionLine(end, step.nRow);
        DimensionLine(along, end, step, static_cast<LONG>(i));
        previousDrawn = true;
        previousRow = step.nRow;
      }
      else
        previousDrawn = false;
      along = end;
    }
  }

private:
  double RowOut(int row) const { return (row + 1) * m_st.dRowPitch * m_s; }
  // The point at a distance along the chain and out from the measured line, leaning with the
  // oblique angle.
  CDPoint At(double along, double out) const
  {
    return m_chain.start + m_frame.u * (along + out * m_lean) + m_frame.v * out;
  }

  void ExtensionLine(double along, int row)
  {
    const double top = RowOut(row) + m_st.dOvershoot * m_s;
    double bottom = m_st.dExtGap * m_s;
    if (m_st.dVLen > 0.0)
      bottom = top - m_st.dVLen * m_s;
    if (top > bottom)
      m_emit.Line(At(along, bottom), At(along, top));
  }

  void Text(const CDPoint& p, const CString& text, int alignH)
  {
    m_emit.Text(p, text, m_st, m_frame.angle, alignH, 0);
  }

  double Width(const CString& text) const
  {
    return m_metrics.GetWidth(text, m_st.dTextHeight * m_s, m_st.dWidthFactor);
  }

  void DimensionLine(double a0, double a1, const CSkChainStep& step, LONG index)
  {
    const double out = RowOut(step.nRow);
    const CDPoint p0 = At(a0, out), p1 = At(a1, out);
    m_emit.Line(p0, p1);
    const CDPoint forward = m_frame.u * (a1 > a0 ? 1.0 : -1.0);
    m_emit.Terminator(p0, -forward, m_st, m_chain.nId, index);
    m_emit.Terminator(p1, forward, m_st, m_chain.nId, index);

    CString upper = step.strUpper;
    const CString& lower = step.strLower;
    if (step.eKind == ESkedraStepKind::Plain && upper.IsEmpty())
      upper = GetStringComma(std::fabs(step.dLength));

    const double gap = m_st.dTextGap * m_s;
    const double height = m_st.dTextHeight * m_s;
    const double wider = std::max(upper.IsEmpty() ? 0.0 : Width(upper), lower.IsEmpty() ? 0.0 : Width(lower));
    enum class Place : std::int32_t
    {
      Centre = 0,
      BeyondEnd = 1,
      BeforeStart = 2
    };
    Place place = Place::Centre;
    switch (step.eKind)
    {
    case ESkedraStepKind::Extend:
      if (wider > std::fabs(a1 - a0))
        place = Place::BeyondEnd;
      break;
    case ESkedraStepKind::Over:
      place = step.nCode == 2 ? Place::BeforeStart : Place::BeyondEnd;
      break;
    case ESkedraStepKind::OverExtend:
      place = step.nCode == 5 ? Place::BeforeStart : Place::BeyondEnd;
      break;
    default:
      break;
    }

    // The anchor on the dimension line and the alignment of the texts there.
    CDPoint anchor = (p0 + p1) * 0.5;
    int align = 1;
    const bool runsForward = a1 >= a0;
    const double clear = gap + (place == Place::Centre ? 0.0 : m_st.dTerminatorSize * m_s);
    if (place == Place::BeyondEnd)
    {
      anchor = p1 + forward * clear;
      align = runsForward ? 0 : 2;
    }
    else if (place == Place::BeforeStart)
    {
      anchor = p0 - forward * clear;
      align = runsForward ? 2 : 0;
    }
    if (!upper.IsEmpty())
      Text(anchor + m_frame.up * gap, upper, align);
    if (!lower.IsEmpty())
      Text(anchor - m_frame.up * (gap + height), lower, align);
  }

  const CSkChain& m_chain;
  const CSkDimSnap& m_st;
  CSkEmitter& m_emit;
  SideFrame m_frame;
  double m_s;
  double m_lean = 0.0;
  CSkedraTextMetrics m_metrics;
};

} // namespace

void ExplodeChain(const CSkedraEntity& entity, const CSkChain& chain, std::vector<CSkedraEntity>& out)
{
  CSkEmitter emit(entity, chain.place, chain.style.nTextColour, out);
  ChainLayout(chain, emit).Run();
}
