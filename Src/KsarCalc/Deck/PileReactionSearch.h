// The wheel-load reaction search of a deck middle pile: the trucks move in 0.01 m steps over the two
// girder spans that meet at the pile, and the step with the largest pile reaction governs.
#pragma once

#include "Arrays.h"
#include "String.h"

#include <vector>

// One wheel of a train: its distance behind the leading wheel (m) and its load.
struct CPileWheel
{
  double dBehind = 0;
  double dLoad = 0;
};

// The spans: left girder 0 … L1, the gap L1 … L1 + Y over the pile and its bearing beam, right
// girder L1 + Y … L1 + L2 (m from the outer support of the left span).
struct CPileSpans
{
  double dL1 = 0;
  double dL2 = 0;
  double dY = 0;
  // L1 > 0, L2 − Y > 0, everything finite and L1 + L2 at most 1000 m.
  bool IsDefined() const;
};

// The reactions at one step and the terms the report prints.
struct CPileReaction
{
  bool bFound = false;  // false: no step was evaluated (or the spans are undefined)
  double dFarLeft = 0;  // outer support of the left span
  double dLeft = 0;     // the left girders' reaction at the pile (gap wheels included)
  double dRight = 0;    // the right girders' reaction at the pile
  double dFarRight = 0; // outer support of the right span
  double dLeadPos = 0;  // leading-wheel position
  double dLastPos = 0;  // last wheel's position, 0 while it is off the spans
  CStringArray arrLeft; // "%.3f × %.3f" (lever length, load), last wheel first
  CStringArray arrRight;
};

// Reactions with the leading wheel at dLeadPos; a following wheel stands on the spans once its
// distance behind is smaller than dLeadPos. A wheel on the left girder acts on the pile with x / L1,
// a wheel in the gap with 1 (its term printed with L1), a wheel on the right girder with
// (L1 + L2 − x) / L2, as the report's formula reads; a wheel at or past L1 + L2 is not counted. The
// spans must be defined.
CPileReaction PileReactionAt(const std::vector<CPileWheel>& arrWheel, double dLeadPos,
                             const CPileSpans& spans);

// The leading wheel at k / 100 m for k = 1, 2, … until the last wheel lies past L1 + L2: the step
// with the largest pile reaction (left + right, the right girder's over L2 − Y), the later step on
// equal sums
// (equal within 1e-12 relative, so rounding noise on a plateau does not pick the step). The wheels
// are given leading wheel first; undefined spans, a non-finite wheel or one more than 1000 m
// behind give bFound false. The values returned are PileReactionAt's at that step.
CPileReaction FindPileReaction(const std::vector<CPileWheel>& arrWheel, const CPileSpans& spans);
