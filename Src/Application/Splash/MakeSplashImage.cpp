// Draws the splash picture "Pic/Splash.png" of the resource folder at build time through the canvas
// renderer: the program's name and version over a small retaining-wall figure (a sheet-pile wall
// with two struts against the excavation, the ground hatched beside it).
// Usage: MakeSplashImage <png path>
#include "CanvasRender.h"
#include "Frame/ProgramInfo.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{

// Colour numbers of the canvas palette.
constexpr int kYellow = 2;
constexpr int kGreen = 3;
constexpr int kCyan = 4;
constexpr int kWhite = 7;
constexpr int kBrown = 32;

constexpr double kWidth = 480.0; // pixels, one drawing unit each
constexpr double kHeight = 300.0;

void DrawText(CSkedra& canvas, double x, double y, double height, int colour, const CString& text)
{
  canvas.SetTextColor(colour);
  CSkText t;
  t.p = CDPoint(x, y);
  t.strText = text;
  t.dHeight = height;
  canvas.TextOutEx(t);
}

void DrawWallFigure(CSkedra& canvas)
{
  const double ground = 150.0, base = 40.0, wall = 300.0;
  // The ground beside the excavation and under its base.
  canvas.SetLineColor(kBrown);
  canvas.HatchRect(wall + 6, ground, 460, ground, 460, 20, wall + 6, 20, "SOLID", 1.0);
  canvas.HatchRect(20, ground, 194, ground, 194, 20, 20, 20, "SOLID", 1.0);
  canvas.HatchRect(200, base, wall, base, wall, 20, 200, 20, "SOLID", 1.0);
  // The sheet-pile wall and its two struts to the opposite wall.
  canvas.SetLineColor(kWhite);
  canvas.RectSolid(wall, ground + 10, wall + 6, 25);
  canvas.RectSolid(194, ground + 10, 200, 25);
  canvas.SetLineColor(kCyan);
  for (const double y : {125.0, 90.0})
  {
    canvas.RectSolid(200, y - 3, wall, y + 3);
    canvas.LineTo(200, y, wall, y);
  }
  canvas.SetLineColor(kGreen);
  canvas.LineTo(wall + 6, ground, 460, ground);
  canvas.LineTo(20, ground, 194, ground);
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeSplashImage <png path>\n";
    return 2;
  }
  try
  {
    CSkedra canvas;
    DrawWallFigure(canvas);
    DrawText(canvas, 24, 245, 40, kYellow, kProgramDisplayName);
    DrawText(canvas, 26, 215, 14, kWhite, CString("흙막이 가시설 설계  버전 ") + kProgramVersion);
    CRenderOptions options;
    options.nPixelWidth = static_cast<int>(kWidth);
    options.nPixelHeight = static_cast<int>(kHeight);
    options.bHasView = true;
    options.view = CDRect(0, 0, kWidth, kHeight);
    options.background = RGB(24, 44, 78);
    RenderPngFile(canvas, argv[1], options);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeSplashImage: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
