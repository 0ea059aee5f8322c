// Writes the ten instrument marks of the resource folder at build time, "res/bitmap/<id>.png": the
// marks the instrumentation page shows for its types. The marks carry no name, since the user may
// rename every type.
#include "CanvasRender.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <functional>
#include <iostream>

namespace
{
// Drawing units: every symbol lies within 38 of its centre.
constexpr double kCx = 50.0;
constexpr double kCy = 60.0;

void Polygon(CSkedra& c, std::initializer_list<CDPoint> pts)
{
  const CDPoint* pPrev = nullptr;
  for (const CDPoint& p : pts)
  {
    if (pPrev)
      c.LineTo(*pPrev, p);
    pPrev = &p;
  }
  c.LineTo(*pPrev, *pts.begin());
}

// An inclinometer: the casing in plan, a circle with its two measuring axes.
void Inclinometer(CSkedra& c)
{
  c.Circle(kCx, kCy, 26.0);
  c.LineTo(kCx - 33.0, kCy, kCx + 33.0, kCy);
  c.LineTo(kCx, kCy - 33.0, kCx, kCy + 33.0);
}

// A water-level gauge: a well with the water level mark inside.
void WaterLevel(CSkedra& c)
{
  c.Circle(kCx, kCy, 26.0);
  Polygon(c, {CDPoint(kCx - 14.0, kCy + 8.0), CDPoint(kCx + 14.0, kCy + 8.0), CDPoint(kCx, kCy - 12.0)});
  c.LineTo(kCx - 16.0, kCy - 16.0, kCx + 16.0, kCy - 16.0);
}

// An anchor load cell: the ring of the cell on its bearing plate.
void LoadCell(CSkedra& c)
{
  c.Rectangle(kCx - 28.0, kCy - 28.0, kCx + 28.0, kCy + 28.0);
  c.Circle(kCx, kCy, 18.0);
  c.Circle(kCx, kCy, 7.0, 1);
}

// A surface settlement gauge: the plate on the ground and its rod.
void Settlement(CSkedra& c)
{
  c.RectSolid(kCx - 26.0, kCy - 22.0, kCx + 26.0, kCy - 16.0);
  c.LineTo(kCx, kCy - 16.0, kCx, kCy + 28.0);
  Polygon(c, {CDPoint(kCx - 8.0, kCy + 20.0), CDPoint(kCx + 8.0, kCy + 20.0), CDPoint(kCx, kCy + 30.0)});
  for (double x = kCx - 20.0; x <= kCx + 26.0; x += 10.0)
    c.LineTo(x, kCy - 22.0, x - 6.0, kCy - 28.0);
}

// A strain gauge: the grid of the gauge between its two tabs.
void StrainGauge(CSkedra& c)
{
  c.Rectangle(kCx - 30.0, kCy - 14.0, kCx + 30.0, kCy + 14.0);
  c.MoveTo(kCx - 22.0, kCy);
  for (int i = 0; i < 8; ++i)
    c.LineTo(kCx - 18.0 + 5.0 * i, i % 2 ? kCy - 9.0 : kCy + 9.0);
  c.LineTo(kCx + 22.0, kCy);
}

// A building tiltmeter: a building outline with the tilt marked on its wall.
void BuildingTilt(CSkedra& c)
{
  Polygon(c, {CDPoint(kCx - 24.0, kCy - 28.0), CDPoint(kCx + 24.0, kCy - 28.0),
              CDPoint(kCx + 24.0, kCy + 10.0), CDPoint(kCx, kCy + 30.0), CDPoint(kCx - 24.0, kCy + 10.0)});
  c.LineTo(kCx - 6.0, kCy - 22.0, kCx + 6.0, kCy + 14.0);
  c.Arc(kCx - 6.0, kCy - 22.0, 16.0, 71.6, 18.4);
}

// A user-defined instrument: a diamond with its number.
std::function<void(CSkedra&)> UserMark(int n)
{
  return [n](CSkedra& c)
  {
    Polygon(c, {CDPoint(kCx, kCy - 30.0), CDPoint(kCx + 30.0, kCy), CDPoint(kCx, kCy + 30.0),
                CDPoint(kCx - 30.0, kCy)});
    CString strNumber;
    strNumber.Format("%d", n);
    c.SetTextHeight(22.0);
    c.TextOut(kCx, kCy - 9.0, strNumber);
  };
}

struct CMark
{
  int nId;
  std::function<void(CSkedra&)> draw;
};

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeInstrumentMarks <bitmap folder>\n";
    return 2;
  }
  const CMark marks[] = {
      {13174, Inclinometer}, {13175, WaterLevel},   {13176, LoadCell},    {13177, Settlement},
      {13178, StrainGauge},  {13179, BuildingTilt}, {13197, UserMark(1)}, {13198, UserMark(2)},
      {13199, UserMark(3)},  {13200, UserMark(4)},
  };
  try
  {
    for (const CMark& mark : marks)
    {
      CSkedra c;
      c.SetTextAlignHorz(1);
      mark.draw(c);
      CRenderOptions options;
      options.nPixelWidth = 96;
      options.nPixelHeight = 96;
      options.bHasView = true;
      options.view = CDRect(kCx - 38.0, kCy + 38.0, kCx + 38.0, kCy - 38.0);
      options.dUnitsPerMm = 30.0;
      CString strPath;
      strPath.Format("%s/%d.png", argv[1], mark.nId);
      RenderPngFile(c, strPath, options);
    }
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeInstrumentMarks: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
