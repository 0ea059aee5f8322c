// The printed sheets' fit on the printer's page and its status line.
#include "View2D/PrintFit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kSamePaperToleranceMm = 2.0;
// A page mapping this close to 1:1 prints the sheet at its own scale.
constexpr double kSameScaleTolerance = 1e-3;

// A scale denominator as the title blocks write it: whole.
CString ScaleText(double dScale)
{
  CString text;
  text.Format("1/%.0f", std::round(dScale));
  return text;
}
} // namespace

bool IsSameSheetPaper(double dPaperWidthMm, double dPaperHeightMm, int nPageWidthMm, int nPageHeightMm)
{
  const auto near = [](double a, int b) { return std::abs(a - b) <= kSamePaperToleranceMm; };
  // The second pair swaps the page sides, so a 210 x 297 sheet also matches a 297 x 210 page. Both
  // sides must match in the same orientation.
  return (near(dPaperWidthMm, nPageWidthMm) && near(dPaperHeightMm, nPageHeightMm)) ||
         (near(dPaperWidthMm, nPageHeightMm) && near(dPaperHeightMm, nPageWidthMm));
}

CPrintFit MakePrintFit(const CPrintPlanPage& plan, double dReduction, int nPageWidthMm, int nPageHeightMm)
{
  CPrintFit fit;
  fit.nPageWidthMm = nPageWidthMm;
  fit.nPageHeightMm = nPageHeightMm;
  fit.dReduction = dReduction;
  // The reciprocal gives drawing units per printed mm: a plan scale of 0.01 at reduction 0.5 gives
  // 1 / 0.005 = 200. Zero means no usable scale, and DescribePrintFits skips such a fit.
  fit.dPrintedScale = plan.dScale > 0.0 && dReduction > 0.0 ? 1.0 / (plan.dScale * dReduction) : 0.0;
  fit.bReduced = plan.bFitted || std::abs(dReduction - 1.0) > kSameScaleTolerance ? TRUE : FALSE;
  return fit;
}

CString DescribePrintFits(const std::vector<CPrintFit>& fits)
{
  double dLow = 0.0, dHigh = 0.0;
  bool bReduced = false;
  const CPrintFit* pFirst = nullptr;
  for (const CPrintFit& fit : fits)
  {
    // Written as a negation so that a NaN scale is skipped along with zero and negative ones.
    if (!(fit.dPrintedScale > 0.0))
      continue;
    if (!pFirst)
    {
      pFirst = &fit;
      dLow = dHigh = fit.dPrintedScale;
    }
    dLow = std::min(dLow, fit.dPrintedScale);
    dHigh = std::max(dHigh, fit.dPrintedScale);
    bReduced = bReduced || fit.bReduced;
  }
  if (!pFirst)
    return CString();
  // Compared after rounding, as the text shows whole denominators: 99.8 and 100.3 both read 1/100
  // and give no range.
  const CString strScale =
      std::round(dLow) == std::round(dHigh) ? ScaleText(dLow) : ScaleText(dLow) + " ~ " + ScaleText(dHigh);
  CString text;
  // The paper named is that of the first fit with a scale, while one reduced sheet is enough for
  // the reduced wording.
  text.Format("인쇄 축척 %s (%d x %d mm 용지, %s)", strScale.GetString(), pFirst->nPageWidthMm,
              pFirst->nPageHeightMm, bReduced ? "도면 전체를 용지에 맞춤" : "도면 축척 그대로");
  return text;
}
