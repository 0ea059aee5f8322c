// Writes the deck pictures of the resource folder at build time: "dxf/Bokgong.dxf" (a deck plate
// in plan and in section with its width, length and height marked), "dxf/MidPile_Stiff.dxf" (a
// middle pile with its large and small horizontal stiffeners at their spacing), the deck plate
// panel "res/bitmap/14038.png" that the deck plate popups show and the table of load distribution
// factors of deck middle piles "res/bitmap/13154.png".
#include "CanvasRender.h"
#include "DxfWriter.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <iostream>

namespace
{
// The built-in deck plate, mm.
constexpr double kWidth = 750.0;
constexpr double kLength = 1990.0;
constexpr double kHeight = 200.0;
constexpr double kPlate = 12.0; // top plate
constexpr double kRib = 10.0;   // longitudinal ribs
constexpr int kRibs = 4;
constexpr double kText = 90.0;
constexpr double kTick = 25.0;

// A dimension along x from x1 to x2 at height y, ticks at both ends and the text above.
void DimX(CSkedra& c, double x1, double x2, double y, const char* pszText)
{
  c.LineTo(x1, y, x2, y);
  c.LineTo(x1, y - kTick, x1, y + kTick);
  c.LineTo(x2, y - kTick, x2, y + kTick);
  c.TextOut((x1 + x2) / 2.0, y + kTick, pszText);
}

// A dimension along y from y1 to y2 at x, the text to its right.
void DimY(CSkedra& c, double x, double y1, double y2, const char* pszText)
{
  c.LineTo(x, y1, x, y2);
  c.LineTo(x - kTick, y1, x + kTick, y1);
  c.LineTo(x - kTick, y2, x + kTick, y2);
  // Left-aligned, so that the text starts right of the line instead of straddling it.
  c.SetTextAlignHorz(0);
  c.TextOut(x + 2.0 * kTick, (y1 + y2) / 2.0, pszText);
  c.SetTextAlignHorz(1);
}

// The plan (the panel seen from above, its ribs dashed) with its lower left corner at the origin,
// and the section across the width below it.
void DrawDeckPlate(CSkedra& c)
{
  c.SetTextHeight(kText);
  c.SetTextAlignHorz(1);
  c.Rectangle(0.0, 0.0, kLength, kWidth);
  for (int i = 0; i < kRibs; ++i)
  {
    const double y = kWidth * (i + 0.5) / kRibs;
    c.LineTo(0.0, y, kLength, y, 1);
  }
  DimX(c, 0.0, kLength, kWidth + 120.0, "L = 1990");
  DimY(c, kLength + 120.0, 0.0, kWidth, "B = 750");
  c.TextOut(kLength / 2.0, -150.0, "평 면");
  // The section: the top plate over the ribs, the width across.
  const double y0 = -900.0;
  c.Rectangle(0.0, y0 + kHeight - kPlate, kWidth, y0 + kHeight);
  for (int i = 0; i < kRibs; ++i)
  {
    const double x = kWidth * (i + 0.5) / kRibs;
    c.Rectangle(x - kRib / 2.0, y0, x + kRib / 2.0, y0 + kHeight - kPlate);
  }
  c.LineTo(0.0, y0, kWidth, y0);
  DimX(c, 0.0, kWidth, y0 + kHeight + 120.0, "B = 750");
  DimY(c, kWidth + 120.0, y0, y0 + kHeight, "H = 200");
  c.TextOut(kWidth / 2.0, y0 - 150.0, "단 면");
}

// A middle pile in elevation with large stiffeners at 3000 and small ones between them.
void DrawMidPileStiffeners(CSkedra& c)
{
  constexpr double kPile = 300.0;
  constexpr double kHeightPile = 9000.0;
  constexpr double kSpace = 3000.0;
  c.SetTextHeight(150.0);
  c.Rectangle(-kPile / 2.0, 0.0, kPile / 2.0, kHeightPile);
  c.LineTo(0.0, -300.0, 0.0, kHeightPile + 300.0, 1);
  for (double y = kSpace; y < kHeightPile; y += kSpace)
  {
    c.Rectangle(-kPile / 2.0 - 400.0, y - 10.0, kPile / 2.0 + 400.0, y + 10.0);
    c.TextOut(kPile / 2.0 + 500.0, y, "대형 보강재");
    const double ySmall = y - kSpace / 2.0;
    c.Rectangle(-kPile / 2.0 - 200.0, ySmall - 8.0, kPile / 2.0 + 200.0, ySmall + 8.0);
    c.TextOut(kPile / 2.0 + 500.0, ySmall, "소형 보강재");
  }
  DimY(c, -kPile / 2.0 - 800.0, kSpace, 2.0 * kSpace, "@ 3000");
}
// The table of load distribution factors n by the pile spacing (the recommended values of the
// deck design data), in pixels, y upwards.
void DrawLoadFactorTable(CSkedra& c)
{
  constexpr double kW = 740.0, kH = 560.0, kRow = 70.0, kSplit = 420.0;
  c.SetTextHeight(22.0);
  c.SetTextAlignHorz(1);
  c.TextOut(kW / 2.0, kH - 50.0, "복공부 중간파일 하중분배계수 (n)");
  const double top = kH - 100.0;
  const double bottom = top - 3.0 * kRow;
  c.Rectangle(20.0, bottom, kW - 20.0, top);
  c.LineTo(kSplit, bottom, kSplit, top);
  for (int i = 1; i < 3; ++i)
    c.LineTo(20.0, top - i * kRow, kW - 20.0, top - i * kRow);
  const char* texts[3][2] = {
      {"중간파일 간격 (C.T.C)", "하중분배계수 n"}, {"C.T.C ≤ 4.0 m", "2.0"}, {"C.T.C > 4.0 m", "3.0"}};
  for (int i = 0; i < 3; ++i)
  {
    const double y = top - (i + 0.5) * kRow - 11.0;
    c.TextOut((20.0 + kSplit) / 2.0, y, texts[i][0]);
    c.TextOut((kSplit + kW - 20.0) / 2.0, y, texts[i][1]);
  }
  c.SetTextHeight(18.0);
  c.SetTextAlignHorz(0);
  c.TextOut(30.0, bottom - 60.0, "※ 주형받침보 하부의 중간파일이 차량하중을 분담하는 비율");
  c.TextOut(30.0, bottom - 95.0, "   Pmax = (P1 + P2) / n + Ps");
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::cerr << "usage: MakeDeckPictures <dxf folder> <bitmap folder>\n";
    return 2;
  }
  try
  {
    const CString strDxf = argv[1];
    CSkedra plate;
    DrawDeckPlate(plate);
    DxfWrite(plate, strDxf + "/Bokgong.dxf");
    CSkedra pile;
    DrawMidPileStiffeners(pile);
    DxfWrite(pile, strDxf + "/MidPile_Stiff.dxf");
    CRenderOptions options;
    options.nPixelWidth = 360;
    options.nPixelHeight = 180;
    options.dMargin = 0.08;
    options.dUnitsPerMm = 10.0;
    RenderPngFile(plate, CString(argv[2]) + "/14038.png", options);
    CSkedra factors;
    DrawLoadFactorTable(factors);
    CRenderOptions tableOptions;
    tableOptions.nPixelWidth = 740;
    tableOptions.nPixelHeight = 560;
    tableOptions.bHasView = true;
    tableOptions.view = CDRect(0.0, 560.0, 740.0, 0.0);
    RenderPngFile(factors, CString(argv[2]) + "/13154.png", tableOptions);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeDeckPictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
