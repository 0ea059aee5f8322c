// The template pictures: each a small schematic of what its chapter computes, carrying the symbols
// of its formulas. Lengths in mm on paper.
#include "Templates/BaseTemplatePictures.h"

#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace
{

// Label height: a picture prints at about half its drawn size in its box of cells, and its labels
// must read at 2 mm or more on the page.
constexpr double kText = 5.0;

void Label(CSkedra& c, double x, double y, const char* text, double height = kText)
{
  c.SetTextHeight(height);
  c.SetTextAlignHorz(1);
  c.TextOut(x, y, text);
}

// A filled arrow from (x1, y1) to its tip at (x2, y2).
void ArrowLine(CSkedra& c, double x1, double y1, double x2, double y2)
{
  c.LineTo(x1, y1, x2, y2);
  c.Arrow(CDPoint(x2, y2), std::atan2(y2 - y1, x2 - x1));
}

// Ground hatch marks along a line from (x1, y) to (x2, y).
void Ground(CSkedra& c, double x1, double x2, double y)
{
  c.LineTo(x1, y, x2, y);
  for (double x = x1; x < x2; x += 4.0)
    c.LineTo(x, y, x + 3.0, y - 3.0);
}

std::shared_ptr<const CSkedraBase> Done(CSkedra& c)
{
  return std::make_shared<const CSkedra>(c);
}

std::shared_ptr<const CSkedraBase> TitleContents()
{
  CSkedra c;
  c.Rectangle(0, 0, 120, 24);
  c.Rectangle(2, 2, 118, 22);
  Label(c, 60, 8, "목    차", 9.0);
  return Done(c);
}

// The retaining wall, wale members at its face and the anchor at the angle θ with its force Jf.
std::shared_ptr<const CSkedraBase> AnchorFigure(int wales)
{
  CSkedra c;
  c.Rectangle(0, 0, 6, 80); // the wall
  Ground(c, 6, 110, 80);
  const double y0 = 52.0;
  for (int w = 0; w < wales; ++w)
    c.Rectangle(-10, y0 - 4 + w * 9.0, 0, y0 + 4 + w * 9.0);
  Label(c, -22, y0 + 2, "띠장");
  const double theta = ToRadianPiFirst(30.0);
  const double yA = y0 + (wales - 1) * 4.5;
  const double x2 = 6 + 95 * std::cos(theta);
  const double y2 = yA - 95 * std::sin(theta);
  c.LineTo(6, yA, x2, y2);
  // The bonded length at the far end.
  c.PMoveTo(6 + 65 * std::cos(theta), yA - 65 * std::sin(theta), 3.0);
  c.PLineTo(x2, y2, 3.0);
  c.PLineEnd();
  ArrowLine(c, 6 + 40 * std::cos(theta), yA - 40 * std::sin(theta), 6 + 18 * std::cos(theta),
            yA - 18 * std::sin(theta));
  Label(c, 6 + 46 * std::cos(theta), yA - 40 * std::sin(theta) + 4, "Jf");
  c.LineTo(6, yA, 40, yA);
  c.Arc(6, yA, 24, -30, 30);
  Label(c, 6 + 80 * std::cos(theta), yA - 80 * std::sin(theta) - 14, "정착장");
  // The Greek letter goes after the Korean labels: the renderer keeps the font it matched for it
  // for the texts that follow, and Hangul in that font comes out squeezed.
  Label(c, 34, yA - 8, "θ");
  return Done(c);
}

std::shared_ptr<const CSkedraBase> SheetPileFigure()
{
  CSkedra c;
  // Two sheet-pile profiles interlocked: flange, web, flange.
  const double b = 40.0, h = 15.0;
  c.MoveTo(0, 0);
  for (int i = 0; i < 3; ++i)
  {
    const double x = i * b;
    c.LineTo(x + b * 0.25, 0);
    c.LineTo(x + b * 0.40, h);
    c.LineTo(x + b * 0.75, h);
    c.LineTo(x + b * 0.90, 0);
    c.LineTo(x + b, 0);
  }
  // Dimension marks of the width b and the height h.
  ArrowLine(c, 20, -8, 0, -8);
  ArrowLine(c, 20, -8, 40, -8);
  Label(c, 20, -14, "b");
  ArrowLine(c, 128, 7.5, 128, 0);
  ArrowLine(c, 128, 7.5, 128, h);
  Label(c, 134, 6, "h");
  Label(c, 22, h + 4, "t");
  return Done(c);
}

std::shared_ptr<const CSkedraBase> DeckPlateFigure()
{
  CSkedra c;
  c.Rectangle(0, 0, 100, 40);
  for (double x = 10; x < 100; x += 10)
    c.LineTo(x, 0, x, 40);
  ArrowLine(c, 50, -6, 0, -6);
  ArrowLine(c, 50, -6, 100, -6);
  Label(c, 50, -12, "L");
  ArrowLine(c, 106, 20, 106, 0);
  ArrowLine(c, 106, 20, 106, 40);
  Label(c, 112, 18, "B");
  Label(c, 50, 46, "복공판");
  return Done(c);
}

// A simple beam of span L under a uniform load w (main beam) or point loads P (bearing beam),
// drawn along the road (horizontal) or across it (vertical: the section view), with its height H
// marked when the chapter gives it (the section view and the main beam).
std::shared_ptr<const CSkedraBase> BeamFigure(bool pointLoads, bool vertical, bool depth, const char* title)
{
  CSkedra c;
  const double l = 100.0;
  const bool marked = vertical || depth;
  c.Rectangle(0, 0, l, marked ? 10.0 : 6.0);
  // Supports.
  for (double x : {0.0, l})
  {
    c.LineTo(x, 0, x - 4, -6);
    c.LineTo(x - 4, -6, x + 4, -6);
    c.LineTo(x + 4, -6, x, 0);
  }
  const double top = marked ? 10.0 : 6.0;
  if (pointLoads)
  {
    for (double x : {l / 3, 2 * l / 3})
    {
      ArrowLine(c, x, top + 16, x, top);
      Label(c, x, top + 19, "P");
    }
  }
  else
  {
    c.Rectangle(0, top + 2, l, top + 8);
    for (double x = 5; x < l; x += 10)
      ArrowLine(c, x, top + 8, x, top);
    Label(c, l / 2, top + 11, "w");
  }
  ArrowLine(c, l / 2, -12, 0, -12);
  ArrowLine(c, l / 2, -12, l, -12);
  Label(c, l / 2, -18, "L");
  if (marked)
  {
    ArrowLine(c, l + 10, 5, l + 10, 0);
    ArrowLine(c, l + 10, 5, l + 10, 10);
    Label(c, l + 16, 3, "H");
  }
  Label(c, l / 2, top + 26, title);
  return Done(c);
}

// The middle pile under the deck: its axial load P, length L and, across, the bracing span.
std::shared_ptr<const CSkedraBase> MiddlePileFigure(bool vertical)
{
  CSkedra c;
  if (vertical)
  {
    c.Rectangle(-3, 0, 3, 90);
    Ground(c, -30, 30, 30);
    ArrowLine(c, 0, 110, 0, 90);
    Label(c, 0, 113, "P");
    ArrowLine(c, 14, 45, 14, 0);
    ArrowLine(c, 14, 45, 14, 90);
    Label(c, 20, 44, "L");
    Label(c, 0, -10, "중간말뚝");
  }
  else
  {
    for (double x : {0.0, 60.0})
      c.Rectangle(x - 3, 0, x + 3, 70);
    c.LineTo(0, 10, 60, 60);
    c.LineTo(0, 60, 60, 10);
    ArrowLine(c, 30, -6, 0, -6);
    ArrowLine(c, 30, -6, 60, -6);
    Label(c, 30, -12, "ℓ");
    Label(c, 30, 76, "중간말뚝 수평연결재");
  }
  return Done(c);
}

} // namespace

std::vector<CTemplatePicture> DrawBaseTemplatePictures()
{
  return {
      {"TITLE_MOKCHA", 4, 10, TitleContents()},
      {"Anchor", 9, 12, AnchorFigure(2)},
      {"Anchor_S", 9, 12, AnchorFigure(1)},
      {"SheetPile", 8, 12, SheetPileFigure()},
      {"bokgong_pan", kDeckPlateFigureRows, 12, DeckPlateFigure()},
      {"Juhyeung_Ver", kMainGirderFigureRows, 12, BeamFigure(false, true, true, "주형 (단면)")},
      {"Juhyeung_Hor", kMainGirderFigureRows, 12, BeamFigure(false, false, true, "주형")},
      {"Bearing_Beam_Ver", 10, 12, BeamFigure(true, true, false, "받침보 (단면)")},
      {"Bearing_Beam_Hor", 10, 12, BeamFigure(true, false, false, "받침보")},
      {"Bokgong_Mid_Ver", 14, 8, MiddlePileFigure(true)},
      {"Bokgong_Mid_Hor", 12, 10, MiddlePileFigure(false)},
  };
}
