// Perpendicular feet, distances, nearest points and meeting points of spatial lines and segments.
#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <cmath>

namespace
{

// Slack of the within-segment tests of the two tolerance-taking meeting routines.
constexpr double kInnerTolerance = 1e-7;
// Slack of both within-segment tests of GetXyzMatchSegAndSeg.
constexpr double kSegTolerance = 0.0001;

BOOL IsWithin(const CVector& X, const CVector& A, const CVector& B, double dTol)
{
  return (A - X).Dot(B - X) <= dTol;
}

// X2 of the lines AB and CD into out when they come within dTol of each other and X2 lies within CD
// and, with bSegmentAB, within AB; out is written only then.
BOOL MeetWithinTolerance(const CVector& A, const CVector& B, const CVector& C, const CVector& D, CVector& out,
                         double dTol, BOOL bSegmentAB)
{
  CVector X1;
  CVector X2;
  if (!GetXyzNearestLineAndLine(A, (B - A).Normalized(), C, (D - C).Normalized(), X1, X2))
    return FALSE;
  if ((X1 - X2).GetLength() > dTol || !IsWithin(X2, C, D, kInnerTolerance))
    return FALSE;
  if (bSegmentAB && !IsWithin(X2, A, B, kInnerTolerance))
    return FALSE;
  out = X2;
  return TRUE;
}

} // namespace

CVector GetXyzPerpendicularFoot(const CVector& P, const CVector& A, const CVector& U)
{
  return A + U * (P - A).Dot(U);
}

double GetXyzDistPointToLine(const CVector& P, const CVector& A, const CVector& U)
{
  return (GetXyzPerpendicularFoot(P, A, U) - P).GetLength();
}

double GetXyzDistPointToSeg(const CVector& P, const CVector& A, const CVector& B)
{
  const CVector F = GetXyzPerpendicularFoot(P, A, (B - A).Normalized());
  if ((A - F).Dot(B - F) < 0.0)
    return (F - P).GetLength();
  return std::min((A - P).GetLength(), (B - P).GetLength());
}

double GetXyzDistSegToSeg(const CVector& A, const CVector& B, const CVector& C, const CVector& D)
{
  CVector X1;
  CVector X2;
  if (GetXyzNearestLineAndLine(A, (B - A).Normalized(), C, (D - C).Normalized(), X1, X2) &&
      IsWithin(X1, A, B, 0.0) && IsWithin(X2, C, D, 0.0))
    return (X1 - X2).GetLength();
  // Parallel lines, a zero-length segment or a nearest point beyond an end: the nearest pair then
  // has an end point in it.
  return std::min({GetXyzDistPointToSeg(A, C, D), GetXyzDistPointToSeg(B, C, D),
                   GetXyzDistPointToSeg(C, A, B), GetXyzDistPointToSeg(D, A, B)});
}

BOOL GetXyzNearestLineAndLine(CVector A, CVector D1, CVector B, CVector D2, CVector& out1, CVector& out2)
{
  if (D1.IsZero() || D2.IsZero())
    return FALSE;
  const CVector cross = D1.Cross(D2);
  const CVector n = cross.Normalized();
  if (n.IsZero())
    return FALSE;
  // Move line 2 along n into the plane through A spanned by both directions; the lines then meet in
  // that plane at A + t·D1.
  const double g = (A - B).Dot(n);
  const CVector p = B + n * g - A;
  // t = (p × D2)·n / |D1 × D2|; the lengths of D1 and D2 cancel in t·D1.
  const double t = p.Cross(D2).Dot(n) / cross.Dot(n);
  const CVector X1 = A + D1 * t;
  out1 = X1;
  out2 = X1 - n * g;
  return TRUE;
}

BOOL GetXyzMatchSegAndSeg(CVector A, CVector B, CVector C, CVector D, CVector& out)
{
  if (!GetXyzNearestLineAndLine(A, (B - A).Normalized(), C, (D - C).Normalized(), out, out))
    return FALSE;
  return IsWithin(out, A, B, kSegTolerance) && IsWithin(out, C, D, kSegTolerance);
}

BOOL GetXyzMatchLineAndSeg(const CVector& A, const CVector& B, const CVector& C, const CVector& D,
                           CVector& out, double dTol)
{
  return MeetWithinTolerance(A, B, C, D, out, dTol, FALSE);
}

BOOL GetXyzMatchSegAndSegTol(const CVector& A, const CVector& B, const CVector& C, const CVector& D,
                             CVector& out, double dTol)
{
  return MeetWithinTolerance(A, B, C, D, out, dTol, TRUE);
}
