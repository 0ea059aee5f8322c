// Default placement rules of the inclined supports and the anchor-length rule.
#include "Support/Layout/StandLayout.h"

#include "Root/KsarDataStd.h"
#include "Support/KsarEarthAnchor.h"

#include "Text/Rounding.h"

#include <cmath>

namespace ksar::support
{

// Places supports along a station by start, end or middle-out rule and sets a new anchor's lengths
// from its failure distance. Neither function keeps state; a refused span or length gives an empty
// list.
std::vector<double> GetStandDistances(double dLen, double dFirst, double dSpan, LONG nUserCount, LONG nOrder)
{
  std::vector<double> dists;
  // A span of 0 or less gives no finite count and a middle-out row that never ends.
  if (!(dSpan > 0.0) || !std::isfinite(dLen) || !std::isfinite(dFirst))
    return dists;
  if (nOrder == static_cast<LONG>(EStandOrder::Middle))
  {
    CDoubleArray row;
    CKsarDataStd::GetDoubleDistCen(&row, dLen, dSpan);
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
      if (row.GetAt(i) >= 0.0 && row.GetAt(i) <= dLen)
        dists.push_back(row.GetAt(i));
    // The row runs outward from the middle, so cutting its tail drops the outermost positions
    // first.
    if (nUserCount > 0 && static_cast<std::size_t>(nUserCount) < dists.size())
      dists.resize(static_cast<std::size_t>(nUserCount));
    return dists;
  }
  // With L = 10, f = 1, s = 2 the count is trunc(4.5) + 1 = 5: 1, 3, 5, 7, 9, or 9, 7, 5, 3, 1
  // from the end.
  const double dCount = nUserCount != 0 ? nUserCount : std::trunc((dLen - dFirst) / dSpan) + 1.0;
  const bool bEnd = nOrder == static_cast<LONG>(EStandOrder::End);
  for (LONG i = 0; i < static_cast<LONG>(dCount); ++i)
  {
    const double d = dFirst + dSpan * i;
    dists.push_back(bEnd ? dLen - d : d);
  }
  return dists;
}

void SetAnchorLengthsByRule(CKsarEarthAnchor& anchor, double dDestroy, double dSafe)
{
  // D = 3204, M = 1500 gives F = 4710; D = 2000 gives 3500, so the free length becomes 4500 and
  // the safety distance 2500.
  const double dFree = RoundUp(dSafe + dDestroy, -1);
  const bool bLong = dFree >= 4500.0;
  anchor.SetLenThird(1500.0);
  anchor.SetLenFree(bLong ? dFree : 4500.0);
  anchor.SetLenBond(4500.0);
  anchor.SetDistFailure(dDestroy);
  anchor.SetDistSafe(bLong ? dSafe : 4500.0 - dDestroy);
}

} // namespace ksar::support
