// Writes the quick-input wizard's pictures "Pic/Single.jpg", "Pic/Double.jpg" and "Pic/Pier.jpg" at
// build time: schematic plans of a one-sided site (one wall with anchors into the ground behind it),
// a two-sided site (two walls with wales and struts across the pit) and a pier site (a pit round a
// pier footing with struts between the walls and the footing).
#include "ProjectSetup/SitePictures.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{
// Drawing units are the picture's pixels, y upwards.
constexpr double kW = kSitePictureWidth;
constexpr double kH = kSitePictureHeight;
constexpr double kWall = 8.0; // wall thickness
constexpr double kWale = 5.0; // wale width

void Title(CSkedra& c, const char* pszTitle)
{
  c.SetLineColor(7);
  c.SetTextHeight(16.0);
  c.SetTextAlignHorz(1);
  c.TextOut(kW / 2.0, kH - 24.0, pszTitle);
  c.SetTextHeight(11.0);
}

// A wall along x from x0 to x1 with its face at y, the pit on the side of dSide (+1 above, -1 below),
// its wale on the pit side.
void WallAlongX(CSkedra& c, double x0, double x1, double y, double dSide)
{
  c.SetLineColor(1);
  c.RectSolid(x0, y - dSide * kWall, x1, y);
  c.SetLineColor(3);
  c.RectSolid(x0, y, x1, y + dSide * kWale);
}

void WallAlongY(CSkedra& c, double y0, double y1, double x, double dSide)
{
  c.SetLineColor(1);
  c.RectSolid(x - dSide * kWall, y0, x, y1);
  c.SetLineColor(3);
  c.RectSolid(x, y0, x + dSide * kWale, y1);
}

void Label(CSkedra& c, double x, double y, const char* pszText)
{
  c.SetLineColor(7);
  c.SetTextAlignHorz(1);
  c.TextOut(x, y, pszText);
}

void DrawSingle(CSkedra& c)
{
  Title(c, "일면가시설");
  const double y = 150.0;
  WallAlongX(c, 40.0, kW - 40.0, y, -1.0);
  // Anchors from the wale into the ground behind the wall.
  c.SetLineColor(5);
  for (double x = 70.0; x < kW - 50.0; x += 50.0)
  {
    c.LineTo(x, y - kWale, x, y + 90.0);
    c.RectSolid(x - 3.0, y + 60.0, x + 3.0, y + 90.0);
  }
  Label(c, kW / 2.0, y + 105.0, "배면 (앵커)");
  Label(c, kW / 2.0, y - 50.0, "굴착측");
  Label(c, 60.0, y - 28.0, "흙막이벽");
}

void DrawDouble(CSkedra& c)
{
  Title(c, "양면가시설");
  const double yLow = 70.0, yHigh = 220.0;
  WallAlongX(c, 40.0, kW - 40.0, yLow, 1.0);
  WallAlongX(c, 40.0, kW - 40.0, yHigh, -1.0);
  // Struts across the pit between the wales.
  c.SetLineColor(5);
  for (double x = 70.0; x < kW - 50.0; x += 50.0)
    c.RectSolid(x - 2.0, yLow + kWale, x + 2.0, yHigh - kWale);
  Label(c, kW / 2.0 + 35.0, (yLow + yHigh) / 2.0 - 4.0, "버팀보");
  Label(c, 70.0, yLow - 24.0, "흙막이벽");
  Label(c, 70.0, yHigh + 14.0, "흙막이벽");
}

void DrawPier(CSkedra& c)
{
  Title(c, "교각가시설");
  const double x0 = 90.0, x1 = kW - 90.0, y0 = 40.0, y1 = 240.0;
  WallAlongX(c, x0 - kWall, x1 + kWall, y0, 1.0);
  WallAlongX(c, x0 - kWall, x1 + kWall, y1, -1.0);
  WallAlongY(c, y0, y1, x0, 1.0);
  WallAlongY(c, y0, y1, x1, -1.0);
  // The footing in the middle, the struts from the wales to it.
  const double fx0 = kW / 2.0 - 50.0, fx1 = kW / 2.0 + 50.0, fy0 = 100.0, fy1 = 180.0;
  c.SetLineColor(8);
  c.RectSolid(fx0, fy0, fx1, fy1);
  c.SetLineColor(5);
  for (double x : {fx0 + 20.0, fx1 - 20.0})
  {
    c.RectSolid(x - 2.0, y0 + kWale, x + 2.0, fy0);
    c.RectSolid(x - 2.0, fy1, x + 2.0, y1 - kWale);
  }
  const double ym = (fy0 + fy1) / 2.0;
  c.RectSolid(x0 + kWale, ym - 2.0, fx0, ym + 2.0);
  c.RectSolid(fx1, ym - 2.0, x1 - kWale, ym + 2.0);
  Label(c, kW / 2.0, ym - 4.0, "교각기초");
  Label(c, x0 - 45.0, ym - 4.0, "흙막이벽");
}

void Write(void (*draw)(CSkedra&), const CString& strPath)
{
  CSkedra canvas;
  draw(canvas);
  CRenderOptions options;
  options.nPixelWidth = kSitePictureWidth;
  options.nPixelHeight = kSitePictureHeight;
  options.bHasView = true;
  options.view = CDRect(0.0, kH, kW, 0.0);
  RenderJpegFile(canvas, strPath, options, 90);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeSitePictures <Pic folder>\n";
    return 2;
  }
  try
  {
    const CString strFolder = argv[1];
    Write(DrawSingle, strFolder + "/Single.jpg");
    Write(DrawDouble, strFolder + "/Double.jpg");
    Write(DrawPier, strFolder + "/Pier.jpg");
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeSitePictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
