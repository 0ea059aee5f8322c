// Writes the wall pictures of the resource folder at build time: "dxf/SheetPile.dxf" (a run of U
// sheet piles in plan with the dimension letters B, H and t of the sheet-pile list) and the grouting
// method pictures "res/bitmap/<id>.png": for every built-in method its schematic (ground line,
// boring rod and the improved column at the method's diameter, with its name) and, for methods
// 3-13, its feature picture (the columns' arrangement at the method's centre spacing).
#include "MemberType/Grouting/GroutingPictures.h"

#include "Defaults/GroutingSystemDefaults.h"

#include "CanvasRender.h"
#include "DxfWriter.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <iostream>

namespace
{
constexpr double kTick = 25.0;

// Sheet piles of 400 × 125 × 13 mm, turned up and down alternately.
void DrawSheetPiles(CSkedra& c)
{
  constexpr double kB = 400.0;
  constexpr double kH = 125.0;
  constexpr double kT = 13.0;
  constexpr int kPiles = 5;
  for (int k = 0; k < kPiles; ++k)
  {
    const double x0 = k * kB;
    const double s = k % 2 == 0 ? -1.0 : 1.0;
    c.PMoveTo(x0, 0.0, kT);
    c.PLineTo(x0 + 0.3 * kB, s * kH, kT);
    c.PLineTo(x0 + 0.7 * kB, s * kH, kT);
    c.PLineTo(x0 + kB, 0.0, kT);
    c.PLineEnd();
  }
  c.SetTextHeight(40.0);
  c.SetTextAlignHorz(1);
  // B over the second pile, H beside the first, t at the first pile's web.
  const double yB = kH + 80.0;
  c.LineTo(kB, yB, 2.0 * kB, yB);
  c.LineTo(kB, yB - kTick, kB, yB + kTick);
  c.LineTo(2.0 * kB, yB - kTick, 2.0 * kB, yB + kTick);
  c.TextOut(1.5 * kB, yB + kTick, "B");
  const double xH = -80.0;
  c.LineTo(xH, 0.0, xH, -kH);
  c.LineTo(xH - kTick, 0.0, xH + kTick, 0.0);
  c.LineTo(xH - kTick, -kH, xH + kTick, -kH);
  c.TextOut(xH - 50.0, -kH / 2.0, "H");
  c.LineTo(0.5 * kB, -kH, 0.5 * kB, -kH - 90.0);
  c.TextOut(0.5 * kB, -kH - 140.0, "t");
}

// A method's schematic: the ground, the boring rod from the rig down to the column, the column of
// the method's diameter from 1.5 m to 5 m deep (hatched), its diameter and the method's name.
void DrawSchematic(CSkedra& c, const CString& strName, double dDia)
{
  constexpr double kTop = 1500.0;
  constexpr double kBottom = 5000.0;
  constexpr double kHalfWidth = 1300.0;
  c.LineTo(-kHalfWidth, 0.0, kHalfWidth, 0.0);
  for (double x = -kHalfWidth; x < kHalfWidth; x += 200.0)
    c.LineTo(x, 0.0, x - 100.0, -100.0);
  c.Rectangle(-300.0, 0.0, 300.0, 400.0);
  c.Rectangle(-40.0, 400.0, 40.0, -kTop);
  // The improved soil: 45-degree lines every 300 mm, cut to the column.
  const double x1 = -dDia / 2.0, x2 = dDia / 2.0;
  for (double b = -kBottom - x2; b < -kTop - x1; b += 300.0)
  {
    // The line y = x + b between the column's sides and its top and bottom.
    const double xa = std::max(x1, -kBottom - b);
    const double xb = std::min(x2, -kTop - b);
    if (xa < xb)
      c.LineTo(xa, xa + b, xb, xb + b);
  }
  c.Rectangle(-dDia / 2.0, -kTop, dDia / 2.0, -kBottom);
  c.SetTextHeight(260.0);
  c.SetTextAlignHorz(1);
  CString strDia;
  strDia.Format("φ%.0f", dDia);
  c.TextOut(0.0, -kBottom - 400.0, strDia);
  c.SetTextHeight(360.0);
  c.TextOut(0.0, 700.0, strName);
}

// A method's columns in plan: two staggered rows of five at the centre spacing, the spacing marked.
void DrawFeature(CSkedra& c, const CString& strName, double dSpace, double dDia)
{
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 5; ++k)
    {
      const double x = (k + 0.5 * row) * dSpace;
      const double y = -row * dSpace * 0.866;
      c.Circle(x, y, dDia / 2.0);
      c.LineTo(x - dDia * 0.1, y, x + dDia * 0.1, y);
    }
  const double y = dDia / 2.0 + 0.3 * dSpace;
  c.LineTo(0.0, y, dSpace, y);
  c.LineTo(0.0, y - 0.06 * dSpace, 0.0, y + 0.06 * dSpace);
  c.LineTo(dSpace, y - 0.06 * dSpace, dSpace, y + 0.06 * dSpace);
  c.SetTextAlignHorz(1);
  c.SetTextHeight(0.22 * dSpace);
  CString strCtc;
  strCtc.Format("C.T.C %.0f", dSpace);
  c.TextOut(0.5 * dSpace, y + 0.08 * dSpace, strCtc);
  c.SetTextHeight(0.35 * dSpace);
  c.TextOut(2.25 * dSpace, -0.866 * dSpace - dDia / 2.0 - 0.6 * dSpace, strName);
}

void WritePng(const CSkedra& c, const CString& strFile)
{
  CRenderOptions options;
  options.nPixelWidth = 160;
  options.nPixelHeight = 170;
  options.dMargin = 0.06;
  options.dUnitsPerMm = 40.0;
  RenderPngFile(c, strFile, options);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::cerr << "usage: MakeWallPictures <dxf folder> <bitmap folder>\n";
    return 2;
  }
  try
  {
    CSkedra piles;
    DrawSheetPiles(piles);
    DxfWrite(piles, CString(argv[1]) + "/SheetPile.dxf");
    const CString strBitmaps = argv[2];
    for (int i = 0; i < kGroutingMethodCount; ++i)
    {
      CString strName;
      double dSpace = 0;
      double dDia = 0;
      if (!GetGroutingSystemDefaultSize(i, strName, dSpace, dDia))
        throw std::runtime_error("a built-in grouting method is missing");
      CString strFile;
      CSkedra schematic;
      DrawSchematic(schematic, strName, dDia);
      strFile.Format("%s/%u.png", strBitmaps.GetString(), kGroutingSchematicBitmaps[i]);
      WritePng(schematic, strFile);
      if (i < kGroutingFirstFeaturePicture)
        continue;
      CSkedra feature;
      DrawFeature(feature, strName, dSpace, dDia);
      strFile.Format("%s/%u.png", strBitmaps.GetString(), kGroutingFeatureBitmaps[i]);
      WritePng(feature, strFile);
    }
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeWallPictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
