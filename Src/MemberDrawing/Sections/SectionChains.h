// The span lists of the cross section's dimension chains: spans between sorted levels or positions,
// small spans folded into their neighbours, runs of equal spans and merged position lists.
#pragma once

#include "Arrays/NumberArrays.h"
#include "String.h"

#include <vector>

namespace KsarDraw
{

// The smallest span (mm) a side chain writes as its own step.
inline constexpr double kMinChainSpan = 10.0;
// Two spans of a run differ by no more than this (mm).
inline constexpr double kEqualSpanTolerance = 0.00001;
// Two middle-pile positions closer than this (mm) are one.
inline constexpr double kSamePosition = 1e-10;

// Every difference between consecutive values that is greater than 0.
std::vector<double> PositiveSpans(const CDoubleArray& values);

// The positive spans between consecutive levels with every span too small to be written (below
// dMin, or not above it unless bKeepEqual) added to the next written span, a trailing one to the
// last written; the written spans therefore still end at the true levels. Empty when no span is
// large enough.
std::vector<double> ChainSpans(const CDoubleArray& levels, double dMin, bool bKeepEqual);

// A run of nCount neighbouring equal spans.
struct CSpanRun
{
  int nCount;
  double dSpan;
};
// The spans in runs of neighbours that differ by at most kEqualSpanTolerance (each run keeps its
// first span).
std::vector<CSpanRun> GroupSpanRuns(const std::vector<double>& spans);
// The chain text of a run: the span's number text alone, or "%d@%s=%s" with the count, the span and
// the run's length.
CString RunText(const CSpanRun& run);

// The first list then the second with every later value closer than kSamePosition to an earlier one
// left out, sorted upward.
CDoubleArray MergePositions(const CDoubleArray& first, const CDoubleArray& second);

} // namespace KsarDraw
