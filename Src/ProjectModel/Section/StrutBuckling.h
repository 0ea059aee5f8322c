// Buckling (fixed) lengths of struts from their restraint points: the span scoring of a strut
// between two walls and of a corner strut, with the formula texts the design report prints.
#pragma once

#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

// Sorts ascending, equal values keeping their order.
void SortAscending(CDoubleArray& arr);

// Merges the lists in order, drops every value within dTol of an earlier one, sorts ascending.
void MergeRestraints(CDoubleArray& out, const CDoubleArray* const* lists, int nLists, double dTol);

// Differences of consecutive values (count - 1 spans).
void GetSpans(const CDoubleArray& points, CDoubleArray& spans);

// Fixed length of a strut between two walls (mm) from its spans (mm): w1, w2 the side-pile widths
// of the first and last wall, b the wale's flange width, D the distance of the walls. The first
// rule scores end spans x - w - b and inner spans x; the second rule scores the same x 1.5. The
// greatest score wins (the later on ties). A single span (no restraint between the walls) gives
// the clear length D - w1 - w2 - 2b. Text: end spans and the clear length write their formula;
// an inner span writes "%.3f × 1.5" under the second rule and leaves the text under the first.
double GetFixedStrutLengthFromSpans(const CDoubleArray& spans, double dW1, double dW2, double dB, double dD,
                                    int bFirstRule, CString& strText);

// Inputs of a corner strut (m): its length, the two wall widths, the wale depth and its dividing
// points (distances from the strut start) by kind.
struct SCornerStrutInput
{
  double dL = 0.0;
  double dW1 = 0.0;
  double dW2 = 0.0;
  double dH = 0.0;
  CDoubleArray arrHStiff;
  CDoubleArray arrVStiff;
  CDoubleArray arrMidPile;
  CDoubleArray arrDeckPile;
};

// Spans of sorted dividing points on a strut of length L: d0, d1 - d0, ..., L - dlast; none
// without points.
void GetCornerSpans(const CDoubleArray& points, double dL, CDoubleArray& spans);

// Buckling length of a corner strut (m) about the strong axis (bStrong) or the weak one, with its
// formula text. Without spans the plain length L - w1 - w2 - 2H.
double GetCornerStrutLength(const SCornerStrutInput& in, int bStrong, CString& strText);
