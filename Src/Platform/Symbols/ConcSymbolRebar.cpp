// CConcSymbol: bar shapes, bar size texts and bar marks.
#include "ConcSymbol.h"

#include "Rebar.h"
#include "Skedra/SkedraBase.h"
#include "SymbolText.h"
#include "Text/CommaText.h"

#include <cmath>
#include <numbers>

namespace
{

constexpr double kTextGap = 1.0; // paper mm

} // namespace

void CConcSymbol::RebarDetailBasic(CSkedraBase* canvas, LONG shape, const CDPoint& point, double factor,
                                   const CRebar* rebar) const
{
  // A NaN factor passes a plain "factor <= 0" test, hence the separate check for finite values.
  if (canvas == nullptr || rebar == nullptr || !std::isfinite(factor) || factor <= 0.0)
    return;
  const double a = rebar->m_dLengthA * factor;
  const double b = rebar->m_dLengthB * factor;
  const double x = point.x;
  const double y = point.y;
  switch (shape)
  {
  case 1:
    canvas->LineTo(x, y, x + a, y);
    break;
  case 3:
    // The three LineTo calls each continue from the current position, so their order forms the
    // bar. A = 1000, B = 200 and factor 0.5 at the origin run (0,100), (0,0), (500,0), (500,100),
    // both hooks pointing up.
    canvas->MoveTo(x, y + b);
    canvas->LineTo(x, y);
    canvas->LineTo(x + a, y);
    canvas->LineTo(x + a, y + b);
    break;
  case 17:
    canvas->Rectangle(x, y, x + a, y + b);
    break;
  case 81:
  {
    // A is the perimeter, so the radius is A / 2 pi: 628.3 gives about 100. Moving the centre by r
    // both ways puts the lower-left corner of the circle's bounding box on the point.
    const double r = a / (2.0 * std::numbers::pi);
    canvas->Circle(x + r, y + r, r);
    break;
  }
  default:
    break;
  }
}

void CConcSymbol::DrawJewonBar(CSkedraBase* canvas, const CRebar* rebar, const CDPoint& point) const
{
  if (canvas == nullptr || rebar == nullptr)
    return;
  const double textScale = Context().dTextScale;
  std::vector<CString> lines;
  CString text;
  text.Format("%s D%.0f", rebar->m_sMark.GetString(), rebar->m_dDia);
  // With an empty mark the format leaves a leading space, which is removed here: " D16" becomes
  // "D16".
  text.Trim();
  lines.push_back(text);
  lines.push_back("A=" + GetStringComma(rebar->m_dLengthA));
  if (rebar->m_dLengthB != 0.0)
    lines.push_back("B=" + GetStringComma(rebar->m_dLengthB));
  if (rebar->m_bLengthAdd)
    lines.push_back("E=" + GetStringComma(rebar->m_dLengthAdd));
  // Line i hangs i pitches below the point. The index counts only the lines collected, so a
  // missing B leaves no empty row before E.
  const double pitch = 1.6 * GetSymbolTextHeight(*canvas, textScale);
  for (std::size_t i = 0; i < lines.size(); ++i)
    WriteSymbolText(*canvas, CDPoint(point.x, point.y - pitch * static_cast<double>(i)), lines[i], textScale,
                    0, 3);
}

void CConcSymbol::RebarMarkLineSide(CSkedraBase* canvas, const CDPoint& point, const CString& mark,
                                    const CString& text, int side, int) const
{
  if (canvas == nullptr)
    return;
  const double s = canvas->GetScaleDim();
  const double textScale = Context().dTextScale;
  // These defaults serve side 0 and any code without a case. The alignments make the text grow
  // away from the circle.
  CDPoint dir(-1.0, 0.0);
  int alignH = 2;
  int alignV = 2;
  switch (side)
  {
  case 1:
    dir = CDPoint(1.0, 0.0);
    alignH = 0;
    break;
  case 2:
    dir = CDPoint(0.0, -1.0);
    alignH = 1;
    alignV = 3;
    break;
  case 3:
    dir = CDPoint(0.0, 1.0);
    alignH = 1;
    alignV = 1;
    break;
  default:
    break;
  }
  const double r = kMarkRadius * s;
  // The centre lies one radius from the point, so a leader ending there meets the circle's edge.
  // At scale 1 and side 1, a point at x = 0 gives the centre at 3 and the text at 7.
  const CDPoint centre = point + dir * r;
  canvas->Circle(centre, r);
  WriteSymbolText(*canvas, centre, mark, textScale, 1, 2);
  WriteSymbolText(*canvas, centre + dir * (r + kTextGap * s), text, textScale, alignH, alignV);
}
