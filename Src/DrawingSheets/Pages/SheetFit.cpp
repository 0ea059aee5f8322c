// The standard-scale step of figures too large for their place.
#include "Pages/SheetFit.h"

#include "Pages/BlockPlacement.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Finds the scale at which a figure fits its place, and positions pieces against the sheet's
// frame. FitStandardScale divides a known model size by each candidate scale, FitDrawnScale asks a
// callback for the drawn size, and both leave the stepping to StepUpToFit. DrawFittedKeyPlan draws
// first, measures the result, and draws again only if a larger scale is needed.
bool Fits(double dScale, double w, double h, const CSheetPlace& place)
{
  return w / dScale <= place.dWidthMm && h / dScale <= place.dHeightMm;
}
} // namespace

double StepUpToFit(double dConfigured, const std::function<bool(double c)>& fits)
{
  // Zero, negative, infinite and NaN scales all become 100.
  const double configured =
      std::isfinite(dConfigured) && dConfigured > 0.0 ? dConfigured : kStandardScales[0];
  if (fits(configured))
    return configured;
  // The table must stay in ascending order, since the first fit wins: from 250 the candidates are
  // 300, 500, 600 and 1000.
  for (double s : kStandardScales)
    if (s > configured && fits(s))
      return s;
  // When nothing fits, 400 gives 1000 but 1200 stays 1200, so the result is never below the
  // configured scale. Either way it is the last scale passed to fits, which measuring callbacks
  // rely on.
  return std::max(configured, kStandardScales[std::size(kStandardScales) - 1]);
}

double FitStandardScale(double dConfigured, double dModelWidthMm, double dModelHeightMm,
                        const CSheetPlace& place)
{
  // A size that is not finite counts as 0 and so fits at the first scale tried.
  const double w = std::isfinite(dModelWidthMm) ? std::fabs(dModelWidthMm) : 0.0;
  const double h = std::isfinite(dModelHeightMm) ? std::fabs(dModelHeightMm) : 0.0;
  return StepUpToFit(dConfigured, [&](double c) { return Fits(c, w, h, place); });
}

double FitDrawnScale(double dConfigured, const CSheetPlace& room,
                     const std::function<CDPoint(double c)>& paperSize)
{
  return StepUpToFit(dConfigured,
                     [&](double c)
                     {
                       const CDPoint size = paperSize(c);
                       // The negated comparisons let a NaN size count as fitting, so it does not
                       // push the scale up.
                       return !(std::fabs(size.x) > room.dWidthMm) && !(std::fabs(size.y) > room.dHeightMm);
                     });
}

CSkedra DrawFittedKeyPlan(const CSkedra& sheet, double S, double sk, double k, const CSheetPlace& room,
                          const std::function<void(CSkedra&)>& draw)
{
  CSkedra plan = NewPieceCanvas(sheet, sk / k);
  draw(plan);
  plan.SetCalcExtRect();
  const CDRect e = plan.GetExtRect();
  // With sk 200, a room 300 mm wide and an extent of 90000, 90000 / 200 = 450 is too wide, while
  // 90000 / 300 = 300 just fits, so the plan is redrawn at 300.
  const double fitted = FitStandardScale(sk, e.right - e.left, e.bottom - e.top, room);
  if (fitted > sk)
  {
    plan = NewPieceCanvas(sheet, fitted / k);
    draw(plan);
  }
  // On a sheet at 1 : 100, a plan fitted at 200 is redrawn by 100 / 200 = 0.5.
  plan.RedrawByScale(S / std::max(sk, fitted), 1);
  return plan;
}

void MoveToFrameUpperRight(CSkedra& piece, double W, double H, double S)
{
  if (piece.GetObjCount() == 0)
    return;
  piece.SetCalcExtRect();
  const CDRect e = piece.GetExtRect(); // left, lower, right, upper
  const double corner = kZorazFrameMargin + kFrameCornerGap;
  piece.Move((W - corner) * S - e.right, (H - corner) * S - e.bottom);
}

CDRect FrameAboveTitleBlock(const CDRect& F, double S)
{
  return CDRect(F.left + kZorazFrameLeft * S, F.top + kZorazTitleBlockTop * S,
                F.right - kZorazFrameMargin * S, F.bottom - kZorazFrameMargin * S);
}
