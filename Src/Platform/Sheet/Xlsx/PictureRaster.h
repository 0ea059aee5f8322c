// The pictures of a workbook rendered to PNG for the file: each canvas at twice the pixel size of
// its box in cells, keeping its shape, on the workbook context's picture workers.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CSheetWorkbook;

struct CPictureRaster
{
  std::vector<BYTE> png; // empty: the picture is left out, for the reason in strProblem
  double dScale = 1.0;   // from raster pixels to the box (the same on both axes)
  CString strProblem;
};

// Per sheet, the rasters of its pictures in order.
std::vector<std::vector<CPictureRaster>> RenderWorkbookPictures(const CSheetWorkbook& workbook);

// Pixels of a column width in characters and of a row height in points (the spreadsheet's rules at
// the default font).
double ColumnPixels(double width);
double RowPixels(double height);
