// How a sheet came out on the printer's page: on its own paper at its scale, or reduced whole onto
// another paper, and the status line that says so.
#pragma once

#include "PrintPlan.h"
#include "String.h"

#include <vector>

// One printed sheet: the printer's page (mm), the printed size per mm of the sheet's paper (1 on its
// own paper) and the scale the drawing came out at (drawing units per printed mm).
struct CPrintFit
{
  int nPageWidthMm = 0;
  int nPageHeightMm = 0;
  double dReduction = 0.0;
  double dPrintedScale = 0.0;
  BOOL bReduced = FALSE; // the sheet was scaled to the page, not printed at its own scale
};

// Whether the printer's page is the sheet's paper, in either orientation, within 2 mm.
bool IsSameSheetPaper(double dPaperWidthMm, double dPaperHeightMm, int nPageWidthMm, int nPageHeightMm);

// The fit of a sheet of the plan entry printed at the reduction on a page of the size; reduced when
// the plan fitted it or the page scaled it.
CPrintFit MakePrintFit(const CPrintPlanPage& plan, double dReduction, int nPageWidthMm, int nPageHeightMm);

// The status line of a print run: the scale every sheet came out at ("1/286") when they share it, else
// the range, and the paper; empty when nothing was printed.
CString DescribePrintFits(const std::vector<CPrintFit>& fits);
