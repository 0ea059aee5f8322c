// Writes the U-bolt connection sheet "dxf/U-bolt.dxf" of the resource folder at build time: a strut
// flange held to a middle-pile stiffener by a U-bolt, once with the bolt fastened directly and once
// through an angle, side by side. Each variant stands below the place where the U-bolt type page
// writes its caption ((10000, 50000) and (50000, 50000)).
#include "DxfWriter.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{
// The sheet is drawn 40 times full size (mm), so that it reads at the page's caption height.
constexpr double kScale = 40.0;
constexpr double kFlangeWidth = 300.0 * kScale; // strut flange across the U-bolt
constexpr double kFlangeThick = 15.0 * kScale;
constexpr double kStiffThick = 20.0 * kScale; // stiffener plate under the flange
constexpr double kBoltDia = 22.0 * kScale;
constexpr double kBoltLeg = 180.0 * kScale; // leg length below the stiffener
constexpr double kNutHeight = 20.0 * kScale;
constexpr double kNutWidth = 36.0 * kScale;
constexpr double kAngleLeg = 75.0 * kScale; // equal angle L-75x75x9
constexpr double kAngleThick = 9.0 * kScale;
constexpr double kCaptionY = 50000.0;
constexpr double kTop = kCaptionY - 2000.0; // top of the U-bolt's bend
constexpr double kTextHeight = 600.0;

// The U-bolt over the flange: the bend above, both legs down to the nuts under the plate whose
// lower face is at yUnder.
void DrawUBolt(CSkedra& c, double x, double yFlangeTop, double yUnder)
{
  const double xL = x - kFlangeWidth / 2.0 - kBoltDia;
  const double xR = x + kFlangeWidth / 2.0 + kBoltDia;
  c.LineTo(xL - kBoltDia / 2.0, yFlangeTop, xR + kBoltDia / 2.0, yFlangeTop);
  for (const double xLeg : {xL, xR})
  {
    c.LineTo(xLeg - kBoltDia / 2.0, yFlangeTop, xLeg - kBoltDia / 2.0, yUnder - kNutHeight - kBoltLeg / 4.0);
    c.LineTo(xLeg + kBoltDia / 2.0, yFlangeTop, xLeg + kBoltDia / 2.0, yUnder - kNutHeight - kBoltLeg / 4.0);
    c.Rectangle(xLeg - kNutWidth / 2.0, yUnder - kNutHeight, xLeg + kNutWidth / 2.0, yUnder);
  }
  c.LineTo(xL - kBoltDia / 2.0, yFlangeTop + kBoltDia, xR + kBoltDia / 2.0, yFlangeTop + kBoltDia);
}

// One variant below the caption at x: the flange, the stiffener under it, with an angle between the
// stiffener and the nuts when bAngle.
void DrawVariant(CSkedra& c, double x, bool bAngle, const char* pszNote)
{
  const double yFlangeTop = kTop - kBoltDia;
  const double yFlangeBottom = yFlangeTop - kFlangeThick;
  c.Rectangle(x - kFlangeWidth / 2.0, yFlangeBottom, x + kFlangeWidth / 2.0, yFlangeTop);
  const double yStiffBottom = yFlangeBottom - kStiffThick;
  const double xHalf = kFlangeWidth / 2.0 + 3.0 * kBoltDia;
  c.Rectangle(x - xHalf, yStiffBottom, x + xHalf, yFlangeBottom);
  double yUnder = yStiffBottom;
  if (bAngle)
  {
    // The angle's horizontal leg under the stiffener, its vertical leg hanging at the outer edge.
    const double yLeg = yStiffBottom - kAngleThick;
    c.Rectangle(x - xHalf, yLeg, x + xHalf, yStiffBottom);
    c.Rectangle(x + xHalf - kAngleThick, yLeg - kAngleLeg + kAngleThick, x + xHalf, yLeg);
    yUnder = yLeg;
  }
  DrawUBolt(c, x, yFlangeTop, yUnder);
  c.TextOut(x - xHalf, yUnder - kBoltLeg / 2.0 - kTextHeight * 2.0, pszNote);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeUBoltDetail <dxf path>\n";
    return 2;
  }
  try
  {
    CSkedra canvas;
    canvas.SetTextHeight(kTextHeight);
    DrawVariant(canvas, 10000.0, false, "U-BOLT + NUT");
    DrawVariant(canvas, 50000.0, true, "U-BOLT + L-75x75x9 + NUT");
    DxfWrite(canvas, argv[1]);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeUBoltDetail: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
