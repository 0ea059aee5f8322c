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

// Every named picture of the sheet "Title", in a fixed order.
std::vector<CTemplatePicture> DrawBaseTemplatePictures();
