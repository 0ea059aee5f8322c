// Span scoring of strut buckling lengths.
#include "Section/StrutBuckling.h"

#include "Units/LengthUnits.h"

#include <cmath>
#include <utility>

namespace
{

// Takes metres: GetFixedStrutLengthFromSpans converts its millimetres first, GetCornerStrutLength
// passes its inputs as they are.
CString ClearLengthText(double dL, double dW1, double dW2, double dB)
{
  CString s;
  s.Format("%.3f - %.3f - %.3f - %.3f*2", dL, dW1, dW2, dB);
  return s;
}

// Index of the greatest score, the later one winning ties.
INT_PTR Governing(const CDoubleArray& scores)
{
  // An empty list would also answer 0, so both callers score at least two spans first. Scores 4,
  // 6, 6 give index 2.
  INT_PTR best = 0;
  for (INT_PTR i = 1; i < scores.GetSize(); ++i)
    if (scores[i] >= scores[best])
      best = i;
  return best;
}
} // namespace

void SortAscending(CDoubleArray& arr)
{
  // Insertion sort: everything before i is already in order, and the strict > stops at an equal
  // neighbour, which keeps ties in place.
  for (INT_PTR i = 1; i < arr.GetSize(); ++i)
    for (INT_PTR j = i; j > 0 && arr[j - 1] > arr[j]; --j)
      std::swap(arr[j - 1], arr[j]);
}

void MergeRestraints(CDoubleArray& out, const CDoubleArray* const* lists, int nLists, double dTol)
{
  out.RemoveAll();
  for (int l = 0; l < nLists; ++l)
    for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
    {
      const double v = (*lists[l])[i];
      // Only values already kept are compared, so closeness does not chain: with dTol 0.5, the
      // values 1.0, 1.4, 1.8 keep 1.0 and 1.8.
      BOOL bNear = FALSE;
      for (INT_PTR k = 0; k < out.GetSize() && !bNear; ++k)
        bNear = std::fabs(out[k] - v) < dTol;
      if (!bNear)
        out.Add(v);
    }
  SortAscending(out);
}

void GetSpans(const CDoubleArray& points, CDoubleArray& spans)
{
  spans.RemoveAll();
  for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
    spans.Add(points[i + 1] - points[i]);
}

double GetFixedStrutLengthFromSpans(const CDoubleArray& spans, double dW1, double dW2, double dB, double dD,
                                    int bFirstRule, CString& strText)
{
  const INT_PTR n = spans.GetSize();
  if (n <= 1)
  {
    // The text is in metres although the returned length stays in millimetres.
    strText = ClearLengthText(dD * kMPerMm, dW1 * kMPerMm, dW2 * kMPerMm, dB * kMPerMm);
    return dD - dW1 - dW2 - 2.0 * dB;
  }
  const double dFactor = bFirstRule ? 1.0 : 1.5;
  CDoubleArray scores;
  for (INT_PTR i = 0; i < n; ++i)
  {
    // With n at least 2 the first and last spans differ, so each end loses its own wall width and
    // one wale flange. Spans 3000, 4000, 3500 with w1 = w2 = b = 300 score 2400, 4000, 2900: the
    // inner span wins with 4000, or 6000 under the second rule.
    double x = spans[i];
    if (i == 0)
      x -= dW1 + dB;
    else if (i == n - 1)
      x -= dW2 + dB;
    scores.Add(x * dFactor);
  }
  const INT_PTR g = Governing(scores);
  const BOOL bEnd = g == 0 || g == n - 1;
  const double w = g == 0 ? dW1 : dW2;
  if (bEnd && bFirstRule)
    strText.Format("%.3f - %.3f - %.3f", spans[g] * kMPerMm, w * kMPerMm, dB * kMPerMm);
  else if (bEnd)
    strText.Format("(%.3f - %.3f - %.3f) × 1.5", spans[g] * kMPerMm, w * kMPerMm, dB * kMPerMm);
  else if (!bFirstRule)
    strText.Format("%.3f × 1.5", spans[g] * kMPerMm);
  return scores[g];
}

void GetCornerSpans(const CDoubleArray& points, double dL, CDoubleArray& spans)
{
  spans.RemoveAll();
  const INT_PTR n = points.GetSize();
  if (n == 0)
    return;
  // The points must be sorted and leave out the strut's ends. n points give n + 1 spans: 3 and 7
  // on a length of 10 give 3, 4, 3.
  spans.Add(points[0]);
  for (INT_PTR i = 1; i < n; ++i)
    spans.Add(points[i] - points[i - 1]);
  spans.Add(dL - points[n - 1]);
}

double GetCornerStrutLength(const SCornerStrutInput& in, int bStrong, CString& strText)
{
  constexpr double kSame = 1e-10;
  const double dPlain = in.dL - in.dW1 - in.dW2 - 2.0 * in.dH;
  // The order matters: stiffeners first, piles last, because the merges below pick them by count
  // and by the offset all + 2.
  const CDoubleArray* all[] = {&in.arrHStiff, &in.arrVStiff, &in.arrMidPile, &in.arrDeckPile};
  CDoubleArray ptAll, ptStiff, ptPile, spAll, spStiff, spPile;
  MergeRestraints(ptAll, all, 4, kSame);
  MergeRestraints(ptStiff, all, 2, kSame);
  MergeRestraints(ptPile, all + 2, 2, kSame);
  GetCornerSpans(ptAll, in.dL, spAll);
  GetCornerSpans(ptStiff, in.dL, spStiff);
  GetCornerSpans(ptPile, in.dL, spPile);

  // The strong axis counts only pile points. The weak axis takes stiffeners and piles together
  // once a pile exists; stiffeners alone get other weights. Without usable points pSpans stays
  // null.
  const CDoubleArray* pSpans = nullptr;
  double dInner = 1.0;    // weight of an inner span
  double dLastW = 1.0;    // weight of the last span
  if (bStrong)
    pSpans = spPile.GetSize() > 0 ? &spPile : nullptr;
  else if (spPile.GetSize() > 0)
    pSpans = &spAll;
  else if (spStiff.GetSize() > 0)
  {
    pSpans = &spStiff;
    dInner = 2.0;
    dLastW = 1.5;
  }
  if (!pSpans)
  {
    strText = ClearLengthText(in.dL, in.dW1, in.dW2, in.dH);
    return dPlain;
  }
  const CDoubleArray& spans = *pSpans;
  const INT_PTR n = spans.GetSize();
  CDoubleArray scores;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const double s = spans[i];
    if (i == 0)
      scores.Add((s - in.dW1 - in.dH) * (bStrong ? 1.0 : 1.5));
    else if (i == n - 1)
      scores.Add((s - in.dW2 - in.dH) * (bStrong ? 1.0 : dLastW));
    else
      scores.Add(s * (bStrong ? 1.0 : dInner));
  }
  const INT_PTR g = Governing(scores);
  const double c = scores[g];
  const double w = g == 0 ? in.dW1 : in.dW2;
  if (bStrong)
  {
    if (g == 0 || g == n - 1)
      strText.Format("%.3f - %.3f - %.3f", spans[g], w, in.dH);
    else
      strText.Format("%.3f", spans[g]);
    return c;
  }
  // Also when no weighted span reaches 0 (spans shorter than the walls and wale) the largest
  // weighted value governs; it then lies above the plain length, which is negative as well.
  if (g == 0 || g == n - 1)
    strText.Format("(%.3f - %.3f - %.3f) / 1.5", spans[g], w, in.dH);
  else
    strText.Format("%.3f / 2.0", spans[g]);
  return c;
}
