// Writes the two railway surcharge sheets of the excavation-stage page's load tab at build time,
// "res/bitmap/14044.png" (railway bridge code, roadbed part) and "res/bitmap/14042.png" (railway
// design handbook): each case a section with the wall, two tracks 4.0 m apart at the distance B
// from the wall and the surcharge they put behind it, then the table of the loads in kN/m².
#include "ExcavationStage/RailLoadPictures.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <iostream>

namespace
{
// Drawing units are the picture's pixels, y upwards.
constexpr double kWidth = kRailSheetWidth;
constexpr double kHeight = kRailSheetHeight;
constexpr double kTextHeight = 13.0;
constexpr double kWallX = 70.0;   // the wall's back face
constexpr double kMetre = 42.0;   // pixels per metre in the sections
constexpr double kPanelH = 180.0; // height of one case

// One case: the wall, the ground, two tracks at B (m) from the wall and the loads on them. spread:
// the angle (degrees from the vertical) at which the train load spreads down to the wall, 0 none.
struct CCase
{
  const char* pszTitle;
  double dB;
  const char* pszQ1;
  const char* pszQ2;
  double dSpreadDeg;
  double dBand; // half width (m) of the train load's band about each track centre
};

void Arrows(CSkedra& canvas, double x1, double x2, double yTop, double yBottom)
{
  canvas.Rectangle(x1, yBottom + 10.0, x2, yTop);
  for (double x = x1; x <= x2 + 0.1; x += std::max(6.0, (x2 - x1) / 6.0))
  {
    canvas.LineTo(x, yBottom + 10.0, x, yBottom);
    canvas.LineTo(x - 3.0, yBottom + 5.0, x, yBottom);
    canvas.LineTo(x + 3.0, yBottom + 5.0, x, yBottom);
  }
}

void DrawCase(CSkedra& canvas, double yTop, const CCase& c)
{
  canvas.SetTextAlignHorz(0);
  canvas.TextOut(20.0, yTop - 16.0, c.pszTitle);
  const double yGround = yTop - 110.0;
  // The wall and the excavation in front of it, the ground behind.
  canvas.Rectangle(kWallX - 10.0, yGround - 60.0, kWallX, yGround + 10.0);
  canvas.LineTo(kWallX, yGround, kWidth - 20.0, yGround);
  canvas.TextOut(kWallX + 4.0, yGround - 16.0, "벽체 배면");
  // Two tracks: sleepers on the ground, 4.0 m between their centres.
  const double x1 = kWallX + c.dB * kMetre;
  const double x2 = x1 + 4.0 * kMetre;
  for (double x : {x1, x2})
  {
    canvas.Rectangle(x - 1.2 * kMetre, yGround, x + 1.2 * kMetre, yGround + 6.0);
    canvas.Rectangle(x - 0.8 * kMetre, yGround + 6.0, x - 0.7 * kMetre, yGround + 12.0);
    canvas.Rectangle(x + 0.7 * kMetre, yGround + 6.0, x + 0.8 * kMetre, yGround + 12.0);
  }
  // The track load over both tracks and the train load over its band.
  Arrows(canvas, kWallX, x2 + 1.2 * kMetre, yGround + 28.0, yGround + 14.0);
  canvas.SetTextAlignHorz(1);
  canvas.TextOut(x2 + 1.2 * kMetre + 24.0, yGround + 16.0, c.pszQ1);
  Arrows(canvas, x1 - c.dBand * kMetre, x1 + c.dBand * kMetre, yGround + 58.0, yGround + 32.0);
  canvas.TextOut(x1, yGround + 64.0, c.pszQ2);
  if (c.dSpreadDeg > 0.0)
  {
    const double t = std::tan(ToRadianPiFirst(c.dSpreadDeg));
    const double xLeft = x1 - c.dBand * kMetre;
    // Down to the wall, or to the wall's foot when it meets the wall deeper than that.
    const double dDrop = std::min((xLeft - kWallX) / t, 60.0);
    canvas.LineTo(xLeft, yGround, xLeft - dDrop * t, yGround - dDrop, 2);
    CString strAngle;
    strAngle.Format("%.0f°", c.dSpreadDeg);
    canvas.TextOut(xLeft - 10.0, yGround - 24.0, strAngle);
  }
  // Dimensions: B from the wall to the first track's centre, 4,000 between the centres.
  const double yDim = yGround - 40.0;
  canvas.LineTo(kWallX, yDim, x2, yDim);
  for (double x : {kWallX, x1, x2})
    canvas.LineTo(x, yDim - 5.0, x, yDim + 5.0);
  canvas.TextOut((kWallX + x1) / 2.0, yDim + 4.0, "B");
  canvas.TextOut((x1 + x2) / 2.0, yDim + 4.0, "4,000");
  canvas.LineTo(x1, yGround + 14.0, x1, yDim, 1);
  canvas.LineTo(x2, yGround + 14.0, x2, yDim, 1);
}

// The table of loads under the cases: rows of (symbol, meaning, value).
void DrawTable(CSkedra& canvas, double yTop, const char* const (*rows)[3], int nRows)
{
  constexpr double kRow = 24.0;
  const double xCols[] = {60.0, 120.0, 330.0, 466.0};
  canvas.SetTextAlignHorz(1);
  for (int r = 0; r <= nRows; ++r)
    canvas.LineTo(xCols[0], yTop - r * kRow, xCols[3], yTop - r * kRow);
  for (double x : xCols)
    canvas.LineTo(x, yTop, x, yTop - nRows * kRow);
  for (int r = 0; r < nRows; ++r)
    for (int c = 0; c < 3; ++c)
      canvas.TextOut((xCols[c] + xCols[c + 1]) / 2.0, yTop - (r + 1) * kRow + 6.0, rows[r][c]);
}

void Render(CSkedra& canvas, const CString& strPath)
{
  CRenderOptions options;
  options.nPixelWidth = kRailSheetWidth;
  options.nPixelHeight = kRailSheetHeight;
  options.bHasView = true;
  options.view = CDRect(0.0, kHeight, kWidth, 0.0);
  RenderPngFile(canvas, strPath, options);
}

// The sheet's title and its cases from the top, each dStep below the last; the height left free.
template <std::size_t N>
double DrawCases(CSkedra& canvas, const char* pszTitle, const CCase (&cases)[N], double dStep)
{
  canvas.SetTextHeight(kTextHeight);
  canvas.SetTextAlignHorz(1);
  canvas.TextOut(kWidth / 2.0, kHeight - 30.0, pszTitle);
  double y = kHeight - 60.0;
  for (const CCase& c : cases)
  {
    DrawCase(canvas, y, c);
    y -= dStep;
  }
  return y;
}

void WriteRoadbedSheet(const CString& strPath)
{
  CSkedra canvas;
  const CCase cases[] = {
      {"(1) B < 2.0 m : 궤도가 벽체에 가까운 경우", 1.5, "q1", "q2 + q3", 0.0, 1.0},
      {"(2) B ≥ 2.0 m : 궤도가 벽체에서 먼 경우 (활하중 분포가 가상배면을 지남)", 3.0, "q1", "q2", 45.0, 1.0},
  };
  const double y = DrawCases(canvas, "철도교 상재하중 (노반편)", cases, kPanelH + 40.0);
  const char* const rows[][3] = {
      {"q1", "궤도하중", "15 kN/m²"}, {"q2", "열차 활하중", "35 kN/m²"}, {"q3", "", "73/B kN/m²"}};
  DrawTable(canvas, y + 10.0, rows, 3);
  canvas.SetTextAlignHorz(0);
  canvas.TextOut(40.0, y - 100.0, "q3 = L하중 / (축간거리 × 2B)");
  canvas.TextOut(40.0, y - 122.0, "    = 220 / (1.5 × 2B) = 73/B");
  Render(canvas, strPath);
}

void WriteHandbookSheet(const CString& strPath)
{
  CSkedra canvas;
  const CCase cases[] = {
      {"(1) B ≥ 2.0 m : 궤도하중 15.00, 열차하중 35.00, 궤도중심 거리 2.000", 2.0, "q1", "q2", 0.0, 1.0},
      {"(2) B ≤ 2.0 m", 1.5, "q1", "1.1 × q2", 0.0, 1.0},
      {"(3) B ≥ 4.0 m : 궤도중심 좌우 2.0 m, 40° 분포", 4.0, "q1", "q2", 40.0, 2.0},
  };
  const double y = DrawCases(canvas, "철도교 상재하중 (철도설계편람)", cases, kPanelH);
  const char* const rows[][3] = {{"q1", "궤도하중", "15 kN/m²"}, {"q2", "열차하중", "35 kN/m²"}};
  DrawTable(canvas, y - 20.0, rows, 2);
  Render(canvas, strPath);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeRailLoadSheets <bitmap folder>\n";
    return 2;
  }
  try
  {
    CString strPath;
    strPath.Format("%s/%u.png", argv[1], kRailRoadbedBitmap);
    WriteRoadbedSheet(strPath);
    strPath.Format("%s/%u.png", argv[1], kRailHandbookBitmap);
    WriteHandbookSheet(strPath);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeRailLoadSheets: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
