// MakePrintPlan: paper, orientation and the drawing-to-paper transform of each printed page.
#include "PrintPlan.h"

#include <algorithm>
#include <cmath>

namespace
{
// A sheet this much larger than the printable area (a rounding of the paper's size) still prints at
// its exact scale.
constexpr double kExactFitTolerance = 1e-6;
} // namespace

CDRect CPrintPlanPage::GetPaperView() const
{
  return CDRect(-dOffsetXMm / dScale, -dOffsetYMm / dScale, (dPaperWidthMm - dOffsetXMm) / dScale,
                (dPaperHeightMm - dOffsetYMm) / dScale);
}

std::vector<CPrintPlanPage> MakePrintPlan(const std::vector<CPrintPageInput>& pages, const CPrintSettings& settings)
{
  std::vector<CPrintPlanPage> plan;
  double shortSide = 0.0;
  double longSide = 0.0;
  settings.GetPaperSidesMm(shortSide, longSide);
  for (const CPrintPageInput& page : pages)
  {
    const CDRect& e = page.extent;
    const double width = e.right - e.left;
    const double height = e.bottom - e.top;
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(e.left) || !std::isfinite(e.top) ||
        width <= 0.0 || height <= 0.0)
      continue;
    CPrintPlanPage entry;
    entry.nPage = page.nPage;
    switch (settings.eOrientation)
    {
    case EPrintOrientation::Landscape:
      entry.bLandscape = TRUE;
      break;
    case EPrintOrientation::Portrait:
      entry.bLandscape = FALSE;
      break;
    case EPrintOrientation::Auto:
      entry.bLandscape = width >= height;
      break;
    }
    entry.dPaperWidthMm = entry.bLandscape ? longSide : shortSide;
    entry.dPaperHeightMm = entry.bLandscape ? shortSide : longSide;
    const double printWidth = entry.dPaperWidthMm - settings.dMarginLeftMm - settings.dMarginRightMm;
    const double printHeight = entry.dPaperHeightMm - settings.dMarginTopMm - settings.dMarginBottomMm;
    const double dFit = std::min(printWidth / width, printHeight / height);
    // At exact scale a sheet larger than the printable area is fitted whole instead of clipped.
    const bool exact = settings.eFit == EPrintFit::ExactScale && std::isfinite(page.dSheetScale) &&
                       page.dSheetScale > 0.0 && 1.0 / page.dSheetScale <= dFit * (1.0 + kExactFitTolerance);
    entry.dScale = exact ? 1.0 / page.dSheetScale : dFit;
    entry.bFitted = exact ? FALSE : TRUE;
    entry.dOffsetXMm = settings.dMarginLeftMm + (printWidth - width * entry.dScale) / 2.0 - e.left * entry.dScale;
    entry.dOffsetYMm = settings.dMarginBottomMm + (printHeight - height * entry.dScale) / 2.0 - e.top * entry.dScale;
    plan.push_back(entry);
  }
  return plan;
}
