// The schematic pictures of the calculation template, drawn by code in the program's own look.
#pragma once

#include "String.h"

#include <memory>
#include <vector>

class CSkedraBase;

struct CTemplatePicture
{
  CString strName;
  int nRows = 1; // box in cells
  int nCols = 1;
  std::shared_ptr<const CSkedraBase> canvas;
};

// The rows of the deck plate's and the main girder's pictures, each box fitted to its drawing at
// its twelve columns: their chapters write the dimension values under them.
inline constexpr int kDeckPlateFigureRows = 8;
inline constexpr int kMainGirderFigureRows = 6;

// Every named picture of the sheet "Title", in a fixed order.
std::vector<CTemplatePicture> DrawBaseTemplatePictures();
