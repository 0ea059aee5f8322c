// Writes the soil pattern pictures "res/bitmap/<id>.png" of the resource folder at build time, one
// per soil code (bitmap 14001 + code): a band of the boring column hatched as the boring symbols
// hatch that soil. The boring-pattern picker shows them beside its radios.
#include "BoringData.h"
#include "CanvasRender.h"
#include "ConcSymbol.h"
#include "Skedra/Skedra.h"
#include "SoilNameTable.h"
#include "SymbolHatchPatterns.h"
#include "Units/LengthUnits.h"

#include <exception>
#include <iostream>
#include <memory>

namespace
{
constexpr unsigned kFirstBitmapId = 14001;
constexpr double kBandWidth = 8500.0; // drawing units across the band
constexpr double kBandDepth = 5.0;    // m: the band is 5000 drawing units high
constexpr double kDimScale = 250.0;
constexpr int kPixelWidth = 48;
constexpr int kPixelHeight = 28;

void WritePattern(LONG nCode, const CString& strPath)
{
  CBoringDataEx log;
  auto pLayer = std::make_unique<CBoringData>();
  pLayer->m_nSoilCode = nCode;
  pLayer->m_dDepth = kBandDepth;
  log.m_arrBoring.Add(pLayer.release());
  CSkedra canvas;
  // The hatch spacing follows the dimension scale: a few hatch rows across the small picture.
  canvas.SetScaleDim(kDimScale);
  CConcSymbol().DrawBoringSymbol(&canvas, &log, 0.0, 0.0, 1.0, 1, 0.0, 1, CString(), kBandWidth);
  CRenderOptions options;
  options.nPixelWidth = kPixelWidth;
  options.nPixelHeight = kPixelHeight;
  options.bHasView = true;
  options.view = CDRect(-kBandWidth / 2.0, 0.0, kBandWidth / 2.0, -kBandDepth * kMmPerM);
  options.pHatchPatterns = &GetSymbolHatchPatterns();
  options.dUnitsPerMm = kDimScale;
  RenderPngFile(canvas, strPath, options);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeBoringPatterns <bitmap folder>\n";
    return 2;
  }
  try
  {
    for (LONG nCode = 0; nCode < kSoilCodeCount; ++nCode)
    {
      CString strPath;
      strPath.Format("%s/%u.png", argv[1], kFirstBitmapId + static_cast<unsigned>(nCode));
      WritePattern(nCode, strPath);
    }
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeBoringPatterns: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
