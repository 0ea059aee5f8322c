// A canvas as a one-page PDF of the new writer, rasterised by pdftoppm: the PDF tests' pictures.
#pragma once

#include "PdfWriter.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "ToolOutput.h"

#include <string>
#include <vector>

namespace ksar::test
{

// The page of the paper size (mm) showing the sheet (0, 0) to the size in drawing units, as the PNG
// bytes of its raster at the resolution (dpi, as pdftoppm takes it); the files are named after name.
inline std::vector<BYTE> PdfPageRaster(const CSkedra& page, double widthMm, double heightMm, const char* dpi,
                                       const TempDir& dir, const std::string& name)
{
  const std::string pdf = dir.File(name + ".pdf");
  CPdfWriter writer(1);
  writer.Begin(pdf.c_str());
  writer.AddPage(page, widthMm, heightMm, CDRect(0.0, 0.0, widthMm, heightMm), CRenderOptions());
  writer.Commit();
  RunTool("pdftoppm", {"-r", dpi, "-png", "-singlefile", pdf, dir.File(name)});
  const std::string bytes = ReadAll(dir.File(name) + ".png");
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

} // namespace ksar::test
