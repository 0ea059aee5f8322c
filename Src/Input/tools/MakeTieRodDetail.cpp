// Writes the tie-rod detail "dxf/Tierod.dxf" of the resource folder at build time: the anchorage of
// a tie cable on a channel wale (strand, bearing plate, nut, wale) in elevation, with the names of
// the parts the tie-cable table lists. The material catalogue page shows it for its tie-cable tab.
#include "DxfWriter.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{
// mm
constexpr double kWaleWidth = 150.0; // channel depth across the cable
constexpr double kWaleFlange = 75.0; // channel flange along the cable
constexpr double kPlateThick = 25.0; // bearing plate
constexpr double kPlateWidth = 200.0;
constexpr double kNutLength = 60.0;
constexpr double kNutWidth = 70.0;
constexpr double kCableDia = 30.0;     // strand with its polyethylene cover
constexpr double kCableLength = 700.0; // drawn length towards the anchor
constexpr double kTextHeight = 20.0;

void DrawDetail(CSkedra& canvas)
{
  canvas.SetTextHeight(kTextHeight);
  // Two channels back to back, the cable between them.
  const double y0 = -kWaleWidth / 2.0 - kCableDia;
  canvas.Rectangle(0.0, y0 - kWaleWidth / 2.0, kWaleFlange, y0 + kWaleWidth / 2.0 - kCableDia);
  canvas.Rectangle(0.0, -y0 - kWaleWidth / 2.0 + kCableDia, kWaleFlange, -y0 + kWaleWidth / 2.0);
  // The bearing plate on the wale's front and the nut on the plate.
  canvas.Rectangle(kWaleFlange, -kPlateWidth / 2.0, kWaleFlange + kPlateThick, kPlateWidth / 2.0);
  const double xNut = kWaleFlange + kPlateThick;
  canvas.Rectangle(xNut, -kNutWidth / 2.0, xNut + kNutLength, kNutWidth / 2.0);
  // The cable from the anchor through the wale to beyond the nut.
  const double xEnd = xNut + kNutLength + 40.0;
  canvas.LineTo(-kCableLength, kCableDia / 2.0, xEnd, kCableDia / 2.0);
  canvas.LineTo(-kCableLength, -kCableDia / 2.0, xEnd, -kCableDia / 2.0);
  canvas.LineTo(xEnd, -kCableDia / 2.0, xEnd, kCableDia / 2.0);
  // Part names.
  canvas.TextOut(-kCableLength, kCableDia / 2.0 + 30.0, "TIE CABLE (PC강연선+P.E)");
  canvas.TextOut(-10.0, y0 - kWaleWidth / 2.0 - 40.0, "띠장재(CHANNEL)");
  canvas.TextOut(kWaleFlange, kPlateWidth / 2.0 + 20.0, "BEARING PLATE (PL-a×b×t)");
  canvas.TextOut(xNut, -kPlateWidth / 2.0 - 40.0, "NUT");
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeTieRodDetail <dxf path>\n";
    return 2;
  }
  try
  {
    CSkedra canvas;
    DrawDetail(canvas);
    DxfWrite(canvas, argv[1]);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeTieRodDetail: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
