// The pictures of a workbook rendered to PNG for the file: each canvas at twice the pixel size of
// its box in cells, keeping its shape, on the workbook context's picture workers.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CSheetWorkbook;

struct CPictureRaster
{
  std::vector<BYTE> png; // empty: the picture is left out, for the reason in strProblem
  double dScale = 1.0;   // from raster pixels to the box (the same on both axes)
  CString strProblem;
};

// The rendering of a workbook's pictures, under way while its caller goes on: all but one of the
// context's picture workers start at once, and the calling thread joins them in Finish. The
// workbook's sheets and canvases must stay as they are until then; the caller may write the cells
// meanwhile. Dropped before Finish, it takes no further picture and waits for those under way.
class CWorkbookPictureRender
{
public:
  explicit CWorkbookPictureRender(const CSheetWorkbook& workbook);
  ~CWorkbookPictureRender();
  CWorkbookPictureRender(const CWorkbookPictureRender&) = delete;
  CWorkbookPictureRender& operator=(const CWorkbookPictureRender&) = delete;

  // Renders what is left here, waits for the rest and gives, per sheet, the rasters of its pictures
  // in order. Once only.
  std::vector<std::vector<CPictureRaster>> Finish();

private:
  struct CRun;
  std::unique_ptr<CRun> m_run;
};

// Per sheet, the rasters of its pictures in order, rendered at once.
std::vector<std::vector<CPictureRaster>> RenderWorkbookPictures(const CSheetWorkbook& workbook);

// Pixels of a column width in characters and of a row height in points (the spreadsheet's rules at
// the default font).
double ColumnPixels(double width);
double RowPixels(double height);
