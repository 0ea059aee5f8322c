// The material tables' sheets: rows per table, tables per sheet and sheets.
#include "Material/MaterialSheetLayout.h"

#include "ZorazBorder.h"

#include <algorithm>
#include <cmath>

double NextMaterialTableX(double dRight, double S)
{
  return std::floor(kMaterialTableGap * S + dRight);
}

SMaterialSheetPlan PlanMaterialSheets(double S, double dRowHeight, LONG nRowsOption, LONG nTotalRows)
{
  SMaterialSheetPlan plan;
  if (!(S > 0.0) || !(dRowHeight > 0.0))
    return plan;
  // A table reaches from its top down to the frame's lower side at most (the header takes one row).
  const double top = kMaterialTableTop * S;
  const double dRoomRows = (top - kZorazFrameMargin * S) / dRowHeight - 1.0;
  const LONG nFitRows = static_cast<LONG>(std::max(1.0, std::floor(dRoomRows + 1e-9)));
  plan.nRowsPerTable = std::clamp(nRowsOption, LONG{1}, nFitRows);
  const LONG nTables = std::max(LONG{1}, (nTotalRows + plan.nRowsPerTable - 1) / plan.nRowsPerTable);
  // Side by side while a table's right edge stays inside the frame, and above the title block where
  // it reaches over it.
  const double bottom =
      top - static_cast<double>(std::min(plan.nRowsPerTable, std::max(nTotalRows, LONG{1})) + 1) * dRowHeight;
  const double tol = 1e-9 * S;
  LONG nFit = 0;
  constexpr LONG kMaxTablesPerSheet = 100;
  for (double x = kMaterialFirstTableX; nFit < kMaxTablesPerSheet; ++nFit)
  {
    const double right = x + kMaterialTableWidth * S;
    const bool bInFrame = right <= (kZorazSheetWidth - kZorazFrameMargin) * S + tol;
    const bool bClearOfTitleBlock =
        right <= kZorazTitleBlockLeft * S + tol || bottom >= kZorazTitleBlockTop * S - tol;
    if (!bInFrame || !bClearOfTitleBlock)
      break;
    x = NextMaterialTableX(right, S);
  }
  plan.nTablesPerSheet = std::max(LONG{1}, nFit);
  plan.nSheets = (nTables + plan.nTablesPerSheet - 1) / plan.nTablesPerSheet;
  return plan;
}
