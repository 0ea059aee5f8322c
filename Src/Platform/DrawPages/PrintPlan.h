// The printing model: per page, the paper it prints on and the transform from drawing units to paper mm,
// made from the print settings. A print job is a PDF made from the plan.
#pragma once

#include "PrintSettings.h"
#include "Types.h"
#include "Values/DRect.h"

#include <vector>

// A page to print: its number, its sheet extent (drawing units, extent order; the border's frame) and
// its sheet scale (drawing units per paper mm).
struct CPrintPageInput
{
  LONG nPage = 0;
  CDRect extent;
  double dSheetScale = 1.0;
};

// paper x = drawing x * dScale + dOffsetXMm, paper y = drawing y * dScale + dOffsetYMm (mm from the
// paper's lower-left corner).
struct CPrintPlanPage
{
  LONG nPage = 0;
  double dPaperWidthMm = 0.0;
  double dPaperHeightMm = 0.0;
  BOOL bLandscape = TRUE;
  double dScale = 1.0;
  double dOffsetXMm = 0.0;
  double dOffsetYMm = 0.0;
  // TRUE when the sheet was scaled to the printable area: asked for, or at exact scale too large.
  BOOL bFitted = FALSE;
  // The drawing area that covers the whole paper (extent order).
  CDRect GetPaperView() const;
};

// One plan entry per page. Exact scale prints 1 : S, and a sheet larger than the printable area
// whole, fitted into it (nothing is clipped); fit scales the sheet into the printable area. The sheet is
// centred in the printable area. Pages with an empty or non-finite extent are left out.
std::vector<CPrintPlanPage> MakePrintPlan(const std::vector<CPrintPageInput>& pages, const CPrintSettings& settings);
