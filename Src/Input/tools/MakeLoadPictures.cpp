// Writes the load pictures of the excavation-stage page's load tab at build time,
// "res/bitmap/<id>.png" for every id of LoadPictures.h: a section through the wall and the ground
// behind it with the load of one row, its parameters named A to F as the grid's columns are, and
// the unit of the loads (kN/m² in SI pictures, tonf/m² in gravitational ones).
#include "ExcavationStage/LoadPictures.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{
// Drawing units are the picture's pixels, y upwards.
constexpr double kWidth = kLoadPictureWidth;
constexpr double kHeight = kLoadPictureHeight;
constexpr double kTextHeight = 12.0;
// The retained face of the wall: Section draws the wall 8 units to the left of it, and ground,
// loads and dimensions start from it to the right.
constexpr double kWallX = 40.0;
constexpr double kGroundY = 110.0;
constexpr double kBottomY = 30.0; // the excavation bottom in front of the wall

// A load block with arrows 12 units apart hanging below it. yBottom is where the tips end and the
// box starts 8 above it, so yTop has to exceed yBottom + 8.
void Arrows(CSkedra& canvas, double x1, double x2, double yTop, double yBottom)
{
  canvas.Rectangle(x1, yBottom + 8.0, x2, yTop);
  // Spacing starts at x1, so an arrow lands on x2 only when the width is a multiple of 12: a width
  // of 60 gives six arrows, while 50 gives five, the last 2 units short. The 0.1 keeps the end
  // arrow despite rounding.
  for (double x = x1; x <= x2 + 0.1; x += 12.0)
  {
    canvas.LineTo(x, yBottom + 8.0, x, yBottom);
    canvas.LineTo(x - 2.5, yBottom + 4.0, x, yBottom);
    canvas.LineTo(x + 2.5, yBottom + 4.0, x, yBottom);
  }
}

// A horizontal dimension between x1 and x2 at y named by the text.
void DimH(CSkedra& canvas, double x1, double x2, double y, const char* pszText)
{
  canvas.LineTo(x1, y, x2, y);
  canvas.LineTo(x1, y - 4.0, x1, y + 4.0);
  canvas.LineTo(x2, y - 4.0, x2, y + 4.0);
  // The alignment stays centred on the canvas after the call, so a caller writing left-aligned
  // text next must set it back to 0.
  canvas.SetTextAlignHorz(1);
  canvas.TextOut((x1 + x2) / 2.0, y + 3.0, pszText);
}

// A vertical dimension between y1 and y2 at x named by the text.
void DimV(CSkedra& canvas, double x, double y1, double y2, const char* pszText)
{
  canvas.LineTo(x, y1, x, y2);
  canvas.LineTo(x - 4.0, y1, x + 4.0, y1);
  canvas.LineTo(x - 4.0, y2, x + 4.0, y2);
  canvas.SetTextAlignHorz(0);
  // Lowered by 5, about half the text height, to centre the label on the dimension line.
  canvas.TextOut(x + 5.0, (y1 + y2) / 2.0 - 5.0, pszText);
}

void Section(CSkedra& canvas)
{
  canvas.Rectangle(kWallX - 8.0, kBottomY - 20.0, kWallX, kGroundY + 6.0);
  canvas.LineTo(kWallX, kGroundY, kWidth - 10.0, kGroundY);
  canvas.LineTo(5.0, kBottomY, kWallX - 8.0, kBottomY);
}

// Expects the text height to be set already. Backfill and Lowering print no load unit and ignore
// strUnit.
void DrawLoad(CSkedra& canvas, ELoadPicture kind, const CString& strUnit)
{
  canvas.SetTextAlignHorz(0);
  switch (kind)
  {
  case ELoadPicture::Road:
    Section(canvas);
    Arrows(canvas, kWallX, kWidth - 30.0, kGroundY + 24.0, kGroundY + 2.0);
    canvas.TextOut(kWallX + 10.0, kGroundY + 30.0, "도로상재하중 A (" + strUnit + ")");
    break;
  case ELoadPicture::Railway:
    Section(canvas);
    // Two tracks centred at x = 120 and 240; dimension B below runs from the wall to the first, A
    // from the first to the second.
    for (double x : {kWallX + 80.0, kWallX + 80.0 + 120.0})
      canvas.Rectangle(x - 30.0, kGroundY, x + 30.0, kGroundY + 5.0);
    Arrows(canvas, kWallX, kWidth - 30.0, kGroundY + 20.0, kGroundY + 7.0);
    // Centred on the first track only (95 to 145), with its tips 2 units above the top of the
    // track load's box.
    Arrows(canvas, kWallX + 55.0, kWallX + 105.0, kGroundY + 44.0, kGroundY + 22.0);
    canvas.TextOut(kWidth - 60.0, kGroundY + 24.0, "C");
    canvas.TextOut(kWallX + 110.0, kGroundY + 36.0, "D");
    DimH(canvas, kWallX, kWallX + 80.0, kGroundY - 20.0, "B");
    DimH(canvas, kWallX + 80.0, kWallX + 200.0, kGroundY - 20.0, "A");
    canvas.SetTextAlignHorz(0);
    canvas.TextOut(kWallX + 10.0, 8.0, "C : 궤도하중, D : 열차하중 (" + strUnit + ")");
    break;
  case ELoadPicture::Building:
    Section(canvas);
    canvas.Rectangle(kWallX + 60.0, kGroundY - 20.0, kWallX + 220.0, kGroundY);
    // Both blocks end their tips 4 above the ground and meet at x = 160, together covering the
    // building's full width of 160.
    Arrows(canvas, kWallX + 60.0, kWallX + 120.0, kGroundY + 22.0, kGroundY - 20.0 + 24.0);
    Arrows(canvas, kWallX + 120.0, kWallX + 220.0, kGroundY + 40.0, kGroundY - 20.0 + 24.0);
    canvas.TextOut(kWallX + 80.0, kGroundY + 26.0, "C");
    canvas.TextOut(kWallX + 165.0, kGroundY + 44.0, "E");
    DimV(canvas, kWallX + 225.0, kGroundY - 20.0, kGroundY, "A");
    DimH(canvas, kWallX + 60.0, kWallX + 120.0, kGroundY - 34.0, "B");
    DimH(canvas, kWallX + 120.0, kWallX + 220.0, kGroundY - 34.0, "D");
    canvas.SetTextAlignHorz(0);
    canvas.TextOut(kWallX + 10.0, 8.0, "C, E : 건물하중 (" + strUnit + ")");
    break;
  case ELoadPicture::Backfill:
  {
    Section(canvas);
    // A slope rising from the wall's top to the height B at the angle A.
    const double xTop = kWallX + 120.0;
    canvas.LineTo(kWallX, kGroundY, xTop, kGroundY + 44.0);
    canvas.LineTo(xTop, kGroundY + 44.0, kWidth - 10.0, kGroundY + 44.0);
    canvas.TextOut(kWallX + 34.0, kGroundY + 4.0, "A (도)");
    DimV(canvas, xTop + 10.0, kGroundY, kGroundY + 44.0, "B (m)");
    canvas.TextOut(kWallX + 140.0, kGroundY + 52.0, "C : 배면토 단위중량");
    canvas.TextOut(kWallX + 10.0, 8.0, "C : EXCAV 해석에만 적용");
    break;
  }
  case ELoadPicture::Water:
    Section(canvas);
    canvas.LineTo(kWallX, kGroundY - 20.0, kWallX + 60.0, kGroundY - 20.0, 1);
    canvas.LineTo(kWallX, kGroundY - 20.0, kWallX + 60.0, kBottomY - 10.0);
    // Horizontal pressure lines whose length grows linearly with depth below the water level, so
    // that they end on the sloping line: 0 at y = 90, 30 at y = 55 and 60 at y = 20. The three
    // levels are repeated in the A, B and C dimensions below and must change with them.
    for (double y : {kGroundY - 20.0, kGroundY - 55.0, kBottomY - 10.0})
      canvas.LineTo(kWallX, y, kWallX + 60.0 * (kGroundY - 20.0 - y) / (kGroundY - 20.0 - kBottomY + 10.0),
                    y);
    DimV(canvas, kWallX + 100.0, kGroundY, kGroundY - 20.0, "A");
    DimV(canvas, kWallX + 150.0, kGroundY, kGroundY - 55.0, "B");
    DimV(canvas, kWallX + 200.0, kGroundY, kBottomY - 10.0, "C");
    canvas.SetTextAlignHorz(0);
    canvas.TextOut(kWallX + 10.0, kGroundY + 12.0, "A, B, C : 깊이 (m)");
    canvas.TextOut(kWallX + 10.0, kGroundY + 30.0, "D, E, F : 수압 (" + strUnit + ")");
    break;
  case ELoadPicture::Lowering:
    Section(canvas);
    canvas.LineTo(kWallX, kGroundY - 30.0, kWidth - 20.0, kGroundY - 30.0, 1);
    // The lowered level in front of the wall, 12 below the excavation bottom; A measures that gap.
    canvas.LineTo(5.0, kBottomY - 12.0, kWallX - 8.0, kBottomY - 12.0, 1);
    DimV(canvas, 20.0, kBottomY, kBottomY - 12.0, "A");
    canvas.TextOut(kWallX + 10.0, kGroundY - 26.0, "배면 지하수위");
    canvas.TextOut(kWallX + 10.0, kGroundY + 12.0, "A : 굴착저면 아래로 낮춘 수위 (m)");
    break;
  }
}

// The view equals the picture size, which makes one drawing unit one pixel.
void WritePicture(ELoadPicture kind, const CString& strUnit, const CString& strPath)
{
  CSkedra canvas;
  canvas.SetTextHeight(kTextHeight);
  DrawLoad(canvas, kind, strUnit);
  CRenderOptions options;
  options.nPixelWidth = kLoadPictureWidth;
  options.nPixelHeight = kLoadPictureHeight;
  options.bHasView = true;
  options.view = CDRect(0.0, kHeight, kWidth, 0.0);
  RenderPngFile(canvas, strPath, options);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeLoadPictures <bitmap folder>\n";
    return 2;
  }
  // The first exception ends the run with code 1, and pictures already written stay in the folder.
  try
  {
    for (const CLoadPictureId& picture : kLoadPictures)
    {
      CString strPath;
      strPath.Format("%s/%u.png", argv[1], picture.nSI);
      WritePicture(picture.kind, "kN/m²", strPath);
      // Equal ids mean one picture serves both unit systems; without this test the second call
      // would overwrite the kN/m² picture with the tonf/m² one.
      if (picture.nGravity != picture.nSI)
      {
        strPath.Format("%s/%u.png", argv[1], picture.nGravity);
        WritePicture(picture.kind, "tonf/m²", strPath);
      }
    }
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeLoadPictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
