// Writes the pictures of the analysis-option popups "res/bitmap/<id>.png" at build time: the four
// tables of timber allowable stresses (gravitational and SI units, for the general design codes and
// for the code of railway bridges carrying the railway load directly) and the reference chart of
// the limits of angular distortion of structures.
#include "AnalysisOptions/OptionPictures.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"
#include "Units/StressUnits.h"

#include <exception>
#include <iostream>

namespace
{
// Drawing units are the pixels of the pictures, y upwards. The tables fill their picture control of
// 300 x 100 dialog units (two header rows of 14, four rows of 18), so that each row stands beside its
// radio.
constexpr double kTableWidth = 600.0;
constexpr double kTableHeight = 187.0;
constexpr double kKindWidth = 400.0;
constexpr double kValueWidth = (kTableWidth - kKindWidth) / 2.0;
constexpr double kHeaderRow = 26.0; // two header rows
constexpr double kGroupRow = (kTableHeight - 2.0 * kHeaderRow) / 4.0;
constexpr double kTextHeight = 12.0;
constexpr double kSmallText = 12.0;

constexpr double kChartWidth = 600.0;
constexpr double kChartHeight = 240.0;

// Text centred in the box (x1, y1) - (x2, y2).
void CentreText(CSkedra& canvas, double x1, double y1, double x2, double y2, const CString& text)
{
  canvas.SetTextAlignHorz(1);
  canvas.TextOut((x1 + x2) / 2.0, (y1 + y2) / 2.0 - canvas.GetTextHeight(1) / 2.0, text);
}

void Render(const CSkedra& canvas, double dWidth, double dHeight, const CString& strPath)
{
  CRenderOptions options;
  options.nPixelWidth = static_cast<int>(dWidth);
  options.nPixelHeight = static_cast<int>(dHeight);
  options.bHasView = true;
  options.view = CDRect(0.0, dHeight, dWidth, 0.0);
  RenderPngFile(canvas, strPath, options);
}

void WriteTimberTable(bool bSI, bool bDirect, const CString& strPath)
{
  CSkedra canvas;
  canvas.SetTextHeight(kTextHeight);
  const double top = kTableHeight - 1.0;
  const double right = kTableWidth - 1.0;
  const double xShear = kKindWidth + kValueWidth;
  canvas.Rectangle(0.0, 0.0, right, top);
  canvas.LineTo(kKindWidth, 0.0, kKindWidth, top);
  canvas.LineTo(xShear, 0.0, xShear, top - kHeaderRow);
  canvas.LineTo(kKindWidth, top - kHeaderRow, right, top - kHeaderRow);
  const double yBody = top - 2.0 * kHeaderRow;
  canvas.LineTo(0.0, yBody, right, yBody);
  CentreText(canvas, 0.0, yBody, kKindWidth, top, "목재의 종류");
  CentreText(canvas, kKindWidth, top - kHeaderRow, right, top, bSI ? "허용응력 (Mpa)" : "허용응력 (kgf/cm²)");
  CentreText(canvas, kKindWidth, yBody, xShear, top - kHeaderRow, "휨");
  CentreText(canvas, xShear, yBody, right, top - kHeaderRow, "전단");
  const double factor = bSI ? kMPaPerKgfCm2 : 1.0;
  for (std::size_t i = 0; i < kTimberStressRows.size(); ++i)
  {
    const CTimberStressRow& row = kTimberStressRows[i];
    const double y2 = yBody - static_cast<double>(i) * kGroupRow;
    const double y1 = y2 - kGroupRow;
    if (i + 1 < kTimberStressRows.size())
      canvas.LineTo(0.0, y1, right, y1);
    canvas.SetTextHeight(kSmallText);
    canvas.SetTextAlignHorz(0);
    canvas.TextOut(6.0, (y1 + y2) / 2.0 - kSmallText / 2.0, row.pszKind);
    canvas.SetTextHeight(kTextHeight);
    CString strBending;
    CString strShear;
    strBending.Format("%.3f", (bDirect ? row.dBendingDirect : row.dBending) * factor);
    strShear.Format("%.3f", (bDirect ? row.dShearDirect : row.dShear) * factor);
    CentreText(canvas, kKindWidth, y1, xShear, y2, strBending);
    CentreText(canvas, xShear, y1, right, y2, strShear);
  }
  Render(canvas, kTableWidth, kTableHeight, strPath);
}

// A scale of angular distortion (δ/L) from 0 to 1/140 with a leader from each limit down to its text.
void WriteDistortionChart(const CString& strPath)
{
  constexpr double xLeft = 20.0;
  constexpr double xRight = 320.0;
  constexpr double dScaleMax = 1.0 / 140.0;
  constexpr double yAxis = 185.0;
  constexpr double dRowPitch = 26.0;
  CSkedra canvas;
  canvas.SetTextHeight(kTextHeight);
  canvas.SetTextAlignHorz(0);
  canvas.TextOut(xLeft, 215.0, "각변위 (δ/L) 의 한계");
  canvas.LineTo(xLeft, yAxis, xRight, yAxis);
  canvas.SetTextHeight(kSmallText);
  canvas.TextOut(xRight + 6.0, yAxis - kSmallText / 2.0, "δ/L");
  canvas.TextOut(xLeft - 3.0, yAxis + 6.0, "0");
  canvas.LineTo(xLeft, yAxis - 4.0, xLeft, yAxis + 4.0);
  for (std::size_t i = 0; i < kAngularDistortionLimits.size(); ++i)
  {
    const CAngularDistortionLimit& limit = kAngularDistortionLimits[i];
    const double x = xLeft + (xRight - xLeft) / dScaleMax / limit.nDenominator;
    // The strictest limit lowest, so that no leader crosses the text of another limit.
    const double yText = yAxis - dRowPitch * static_cast<double>(kAngularDistortionLimits.size() - i);
    canvas.LineTo(x, yAxis + 4.0, x, yText - 2.0);
    CString strText;
    strText.Format("1/%d : %s", limit.nDenominator, limit.pszMeaning);
    canvas.TextOut(x + 4.0, yText, strText);
  }
  Render(canvas, kChartWidth, kChartHeight, strPath);
}

CString BitmapPath(const char* pszFolder, unsigned nId)
{
  CString strPath;
  strPath.Format("%s/%u.png", pszFolder, nId);
  return strPath;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeOptionPictures <bitmap folder>\n";
    return 2;
  }
  try
  {
    WriteTimberTable(false, false, BitmapPath(argv[1], kTimberBitmapGravity));
    WriteTimberTable(false, true, BitmapPath(argv[1], kTimberBitmapGravityDirect));
    WriteTimberTable(true, false, BitmapPath(argv[1], kTimberBitmapSI));
    WriteTimberTable(true, true, BitmapPath(argv[1], kTimberBitmapSIDirect));
    WriteDistortionChart(BitmapPath(argv[1], kAngularDistortionBitmap));
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeOptionPictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
