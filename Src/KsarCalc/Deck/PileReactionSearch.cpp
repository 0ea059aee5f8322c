#include "Deck/PileReactionSearch.h"

#include "Units/CentimetreUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// Longer spans are no deck girders; they would only make the search endless.
constexpr double kMaxSearchLength = 1000.0;

// The lead wheel moves in steps of 1 cm.
double StepPos(int k)
{
  return static_cast<double>(k) / kCmPerM;
}

double WheelPos(double dLeadPos, const CPileWheel& wheel)
{
  return wheel.dBehind < dLeadPos ? dLeadPos - wheel.dBehind : 0.0;
}

CString Term(double dArm, double dLoad)
{
  CString text;
  text.Format("%.3f × %.3f", dArm, dLoad);
  return text;
}

} // namespace

bool CPileSpans::IsDefined() const
{
  return std::isfinite(dL1) && std::isfinite(dL2) && std::isfinite(dY) && dL1 > 0 && dL2 - dY > 0 &&
         dL1 + dL2 <= kMaxSearchLength;
}

namespace
{

// The reactions at one step. The search ranks thousands of steps without the term texts and with
// the right girder's reaction over L2 − Y; the governing step's values (bFinal) carry the texts
// and take the right girder's reaction over its whole span L2, as they are printed.
CPileReaction React(const std::vector<CPileWheel>& arrWheel, double dLeadPos, const CPileSpans& s,
                    bool bFinal)
{
  CPileReaction r;
  const double dEnd = s.dL1 + s.dL2;
  double dLeftMoment = 0;
  double dLeftSum = 0;
  double dRightMoment = 0;
  double dRightSum = 0;
  for (auto it = arrWheel.rbegin(); it != arrWheel.rend(); ++it)
  {
    const double x = WheelPos(dLeadPos, *it);
    if (x <= 0.0 || x >= dEnd)
      continue;
    if (x <= s.dL1 + s.dY)
    {
      const double dArm = std::min(x, s.dL1); // a gap wheel stands on the pile
      dLeftMoment += it->dLoad * dArm;
      dLeftSum += it->dLoad;
      if (bFinal)
        r.arrLeft.Add(Term(dArm, it->dLoad));
    }
    else
    {
      const double dArm = dEnd - x;
      dRightMoment += it->dLoad * dArm;
      dRightSum += it->dLoad;
      if (bFinal)
        r.arrRight.Add(Term(dArm, it->dLoad));
    }
  }
  r.dLeft = dLeftMoment / s.dL1;
  r.dRight = dRightMoment / (bFinal ? s.dL2 : s.dL2 - s.dY);
  r.dFarLeft = dLeftSum - r.dLeft;
  r.dFarRight = dRightSum - r.dRight;
  r.dLeadPos = dLeadPos;
  r.dLastPos = arrWheel.empty() ? 0.0 : WheelPos(dLeadPos, arrWheel.back());
  r.bFound = true;
  return r;
}

} // namespace

CPileReaction PileReactionAt(const std::vector<CPileWheel>& arrWheel, double dLeadPos,
                             const CPileSpans& spans)
{
  return React(arrWheel, dLeadPos, spans, true);
}

CPileReaction FindPileReaction(const std::vector<CPileWheel>& arrWheel, const CPileSpans& spans)
{
  if (arrWheel.empty() || !spans.IsDefined())
    return {};
  for (const CPileWheel& wheel : arrWheel)
    if (!std::isfinite(wheel.dBehind) || !std::isfinite(wheel.dLoad) || wheel.dBehind < 0 ||
        wheel.dBehind > kMaxSearchLength)
      return {};

  const CPileWheel& last = arrWheel.back();
  const double dEnd = spans.dL1 + spans.dL2;
  int nBest = -1;
  double dBestSum = 0;
  for (int k = 1; WheelPos(StepPos(k), last) <= dEnd; ++k)
  {
    const CPileReaction step = React(arrWheel, StepPos(k), spans, false);
    const double dSum = step.dLeft + step.dRight;
    if (nBest < 0 || dSum >= dBestSum - 1e-12 * std::max(1.0, std::fabs(dBestSum)))
    {
      nBest = k;
      dBestSum = std::max(dSum, dBestSum);
    }
  }
  if (nBest < 0)
    return {};
  return PileReactionAt(arrWheel, StepPos(nBest), spans);
}
