// CConcSymbol: soil names, elevation marks, section-cut marks and break lines.
#include "ConcSymbol.h"

#include "Skedra/SkedraBase.h"
#include "SoilNameTable.h"
#include "SymbolText.h"

#include <algorithm>
#include <cmath>

namespace
{

// clang-format off
constexpr double kElevTriangleHalf = 1.25;   // paper mm
constexpr double kElevTriangleHeight = 2.165;
constexpr double kElevMinLine = 12.0;
constexpr double kElevTextStart = 2.0;       // from the point along the line
constexpr double kTextGap = 1.0;
constexpr double kSectionLeg = 6.0;          // from a cut-line end to the arrow tip
constexpr double kSectionStroke = 5.0;       // visible part of the cut line at each end
constexpr double kArrowLength = 3.0;
constexpr double kArrowHalf = 0.75;
// clang-format on

// A filled arrow with its tip at the point along the unit direction.
void DrawArrowHead(CSkedraBase& canvas, const CDPoint& tip, const CDPoint& unit, double s)
{
  const CDPoint back = tip - unit * (kArrowLength * s);
  const CDPoint across = unit.GetRotateCCW90() * (kArrowHalf * s);
  canvas.Solid(tip, back + across, back - across, tip);
}

} // namespace

CConcSymbol::CConcSymbol(const CPelmoOptionStd* option) : m_pOption(option) {}

CString CConcSymbol::GetSoilName(LONG code) const
{
  return GetSoilNameOfCode(code);
}

void CConcSymbol::ArrowElevation(CSkedraBase* canvas, const CString& upper, const CString& lower,
                                 const CDPoint& point, int side, int levelFlag, const CString&) const
{
  if (canvas == nullptr)
    return;
  const double s = canvas->GetScaleDim();
  const double textScale = Context().dTextScale;
  const double sense = side == 1 ? 1.0 : -1.0;
  const double widest =
      std::max(GetSymbolTextWidth(*canvas, upper, textScale), GetSymbolTextWidth(*canvas, lower, textScale));
  const double length = std::max(kElevMinLine * s, (kElevTextStart + kTextGap) * s + widest);

  canvas->LineTo(point, CDPoint(point.x + sense * length, point.y));
  // The apex on the point, the base of the triangle above the line for upper levels, below for
  // wall bottoms.
  const double up = levelFlag != 0 ? 1.0 : -1.0;
  const CDPoint apex = point;
  const CDPoint left(point.x - kElevTriangleHalf * s, point.y + up * kElevTriangleHeight * s);
  const CDPoint right(point.x + kElevTriangleHalf * s, point.y + up * kElevTriangleHeight * s);
  canvas->LineTo(apex, left);
  canvas->LineTo(left, right);
  canvas->LineTo(right, apex);

  const double x = point.x + sense * kElevTextStart * s;
  const int alignH = side == 1 ? 0 : 2;
  WriteSymbolText(*canvas, CDPoint(x, point.y + kTextGap * s), upper, textScale, alignH, 1);
  WriteSymbolText(*canvas, CDPoint(x, point.y - kTextGap * s), lower, textScale, alignH, 3);
}

void CConcSymbol::ArrowSection(CSkedraBase* canvas, const CString& letter, const CDPoint& point,
                               double length, const CDPoint& direction, int) const
{
  const double size = direction.GetLength();
  if (canvas == nullptr || !std::isfinite(size) || size == 0.0 || !std::isfinite(length))
    return;
  const double s = canvas->GetScaleDim();
  const double textScale = Context().dTextScale;
  const CDPoint look = direction / size;
  const CDPoint along = look.GetRotateCW90();
  const CDPoint ends[2] = {point, point + along * length};
  // The cut line shows as a short stroke at each end, pointing inward.
  const double stroke = std::min(kSectionStroke * s, std::fabs(length) / 2.0);
  const double h = GetSymbolTextHeight(*canvas, textScale);
  for (int i = 0; i < 2; ++i)
  {
    const CDPoint inward = along * (i == 0 ? 1.0 : -1.0) * (length < 0.0 ? -1.0 : 1.0);
    if (stroke > 0.0)
      canvas->LineTo(ends[i], ends[i] + inward * stroke);
    const CDPoint tip = ends[i] + look * (kSectionLeg * s);
    canvas->LineTo(ends[i], tip);
    DrawArrowHead(*canvas, tip, look, s);
    // The letter beyond the end of the cut line, level with the middle of the leg.
    const CDPoint outward = inward * -1.0;
    const CDPoint at = ends[i] + look * (kSectionLeg * s / 2.0) + outward * (kTextGap * s + h);
    WriteSymbolText(*canvas, at, letter, textScale, 1, 2);
  }
}

void CConcSymbol::CuttingLine(CSkedraBase* canvas, const CDPoint& p1, const CDPoint& p2, double size,
                              int) const
{
  if (canvas == nullptr)
    return;
  canvas->CutLightning(p1.x, p1.y, p2.x, p2.y, 1, size);
}
