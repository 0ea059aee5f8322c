// Rising curve profiles and the hyperbolic-cosine curve: height, points, direction, length, position
// at a length and crossing with a line.
#include "Plane/CurveProfile.h"

#include "Plane/LineMatch.h"
#include "Plane/XyProducts.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// Chord steps (mm) of the length walks and of the line crossing.
constexpr double kLengthStep = 10.0;
constexpr double kCrossingStep = 500.0;

} // namespace

double GetCurveHeight(double l, double h, double x, int nType)
{
  switch (nType)
  {
  case 0:
  {
    if (h == 0.0)
      return 0.0;
    // The centre is (0, radius), so l² + (h − radius)² = radius². For l = 4 and h = 2 the radius
    // is 5, and x = 4 gives 5 − 3 = 2. The root below needs |x| no larger than the radius.
    const double radius = (l * l + h * h) / (2.0 * h);
    return radius - std::sqrt(radius * radius - x * x);
  }
  case 1:
    if (l == 0.0)
      return 0.0;
    return h / (l * l) * x * x;
  case 2:
  {
    // The logarithms need positive inputs, and l = 1 would make the divisor below 0.
    if (!(h > 0.0) || !(l > 0.0) || l == 1.0)
      return 0.0;
    // Chosen so that l^exponent = h, which puts the curve at 0 for x = 0. With l = 10 and h = 100
    // the exponent is 2, and x = 5 gives 100 − 25 = 75.
    const double exponent = std::log10(h) / std::log10(l);
    return h - std::pow(l - x, exponent);
  }
  default:
    return 0.0;
  }
}

double GetCoshCurveHeight(double l, double s, double k, double x)
{
  // At k = 1 both a and k − 1 would be 0, leaving 0 / 0 below.
  if (!(k > 1.0) || l == 0.0)
    return 0.0;
  // Evaluated in metres.
  const double span = l / kMmPerM;
  const double fall = s / kMmPerM;
  const double at = x / kMmPerM;
  // The inverse hyperbolic cosine of k, so at x = ±l / 2 the cosh below equals k and the height is
  // −s.
  const double a = std::log(std::sqrt(k * k - 1.0) + k) / std::log(2.7182818284);
  return -(std::cosh(a * at / (span * 0.5)) - 1.0) * fall / (k - 1.0) * kMmPerM;
}

CDPoint GetCoshCurvePoint(double l, double s, double k, const CDPoint& origin, double x)
{
  return CDPoint(origin.x + x, origin.y + GetCoshCurveHeight(l, s, k, x));
}

CDPoint GetCoshCurveDir(double l, double s, double k, const CDPoint& origin, double x)
{
  return (GetCoshCurvePoint(l, s, k, origin, x + 1.0) - GetCoshCurvePoint(l, s, k, origin, x - 1.0))
      .GetUnitVector();
}

double GetCoshCurveLength(double l, double s, double k, const CDPoint& origin, double x1, double x2)
{
  // A NaN limit never compares equal, so the loop below would not end.
  if (!std::isfinite(x1) || !std::isfinite(x2))
    return 0.0;
  double length = 0.0;
  double x = x1;
  do
  {
    const CDPoint from = GetCoshCurvePoint(l, s, k, origin, x);
    double next = x + kLengthStep;
    // The last chord ends at x2; so does one that could not advance at a huge magnitude.
    if (next > x2 || next == x)
      next = x2;
    length += (GetCoshCurvePoint(l, s, k, origin, next) - from).GetLength();
    // The exact comparison in the loop condition works because the last step assigns x2 itself.
    x = next;
  } while (x != x2);
  return length;
}

double GetCoshCurveXAtLength(double l, double s, double k, const CDPoint& origin, double x1, double len)
{
  if (!std::isfinite(x1) || !std::isfinite(len))
    return x1;
  // The sign of len only picks the walking direction; lengths are summed as positive values.
  const double target = std::fabs(len);
  const double step = len < 0.0 ? -kLengthStep : kLengthStep;
  double xp = x1;
  double xc = x1;
  double sum = 0.0;
  double chord = 0.0;
  CDPoint from;
  for (;;)
  {
    from = GetCoshCurvePoint(l, s, k, origin, xp);
    xc = xp + step;
    chord = (GetCoshCurvePoint(l, s, k, origin, xc) - from).GetLength();
    sum += chord;
    // On leaving, from is still the start of the last chord and sum includes that chord, which the
    // correction below relies on. The negated test also stops on a NaN sum, and xc == xp stops a
    // step lost to rounding.
    if (!(target > sum) || xc == xp)
      break;
    xp = xc;
  }
  // The last chord overshoots: move back along the curve's direction, then once more after
  // re-measuring that chord.
  const auto moveBack = [&](double excess)
  {
    // The horizontal share of the excess: 4 mm along a direction with x = 0.8 moves 3.2 mm. The
    // direction is taken at the current xc, so the second call uses the corrected position.
    const double amount = excess * GetCoshCurveDir(l, s, k, origin, xc).x;
    xc = step > 0.0 ? xc - amount : xc + amount;
  };
  moveBack(sum - target);
  // Swaps the last chord for its new length; if the first move went too far, the excess is
  // negative and xc moves onwards again.
  sum = sum - chord + (GetCoshCurvePoint(l, s, k, origin, xc) - from).GetLength();
  moveBack(sum - target);
  return xc;
}

BOOL GetCoshCurveMatchLine(double l, double s, double k, const CDPoint& origin, const CDPoint& a,
                           const CDPoint& d, CDPoint* pOut, double dy, double f)
{
  const double xs = -std::fabs(f) * l / 2.0;
  const double xe = std::fabs(f) * l / 2.0;
  if (!std::isfinite(xs) || !std::isfinite(xe))
    return FALSE;
  const CDPoint raise(0.0, dy);
  int hits = 0;
  CDPoint first;
  CDPoint second;
  double x = xs;
  for (;;)
  {
    const double next = x + kCrossingStep;
    // The last chord is cut at xe. With l = 12000 and f = 1 the walk takes 24 chords from −6000 to
    // 6000.
    const bool last = next >= xe || next == x;
    const CDPoint p1 = GetCoshCurvePoint(l, s, k, origin, x) + raise;
    const CDPoint p2 = GetCoshCurvePoint(l, s, k, origin, last ? xe : next) + raise;
    CDPoint meet;
    if (GetXyMatchSegAndLine(p1, p2, a, d, &meet))
    {
      // A third hit replaces the second.
      (hits == 0 ? first : second) = meet;
      ++hits;
    }
    if (last)
      break;
    x = next;
  }
  if (hits == 0)
    return FALSE;
  CDPoint result = first;
  // On equal distances the second hit wins.
  if (hits >= 2 && !((first - a).GetLength() < (second - a).GetLength()))
    result = second;
  WriteXyPoint(pOut, result);
  return TRUE;
}
