// Points, directions and perpendicular feet of straights, arcs and clothoid transitions.
#include "LineElement.h"

#include "Plane/TransitionCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

CDPoint Direction(double angle)
{
  return CDPoint(std::cos(angle), std::sin(angle));
}

// p turned by angle about the origin.
CDPoint Rotate(const CDPoint& p, double angle)
{
  const double c = std::cos(angle), s = std::sin(angle);
  return CDPoint(c * p.x - s * p.y, s * p.x + c * p.y);
}

double Dot(const CDPoint& a, const CDPoint& b)
{
  return a.x * b.x + a.y * b.y;
}

// The angle brought into [0, 2π).
double ToOneTurn(double angle)
{
  const double turn = 2.0 * std::numbers::pi;
  angle = std::fmod(angle, turn);
  return angle < 0.0 ? angle + turn : angle;
}

} // namespace

CDPoint CLineElement::GetPoint(double t) const
{
  switch (type)
  {
  case LineElementType::Arc:
  {
    const CDPoint centre = xyStt + CDPoint(-std::sin(dAngleStt), std::cos(dAngleStt)) * (nTurn * dRadius);
    const double angle = dAngleStt + nTurn * t / dRadius;
    return centre + CDPoint(std::sin(angle), -std::cos(angle)) * (nTurn * dRadius);
  }
  case LineElementType::SpiralIn:
  {
    const CDPoint local = GetClothoidXy(dA, t);
    return xyStt + Rotate(CDPoint(local.x, nTurn * local.y), dAngleStt);
  }
  case LineElementType::SpiralOut:
  {
    // Walked back from its end the exit spiral is an entry spiral turning the other way.
    const CDPoint local = GetClothoidXy(dA, dLength - t);
    return xyEnd + Rotate(CDPoint(local.x, -nTurn * local.y), dAngleEnd + std::numbers::pi);
  }
  case LineElementType::Straight:
  default:
    return xyStt + Direction(dAngleStt) * t;
  }
}

double CLineElement::GetAngle(double t) const
{
  switch (type)
  {
  case LineElementType::Arc:
    return dAngleStt + nTurn * t / dRadius;
  case LineElementType::SpiralIn:
    return dAngleStt + nTurn * t * t / (2.0 * dA * dA);
  case LineElementType::SpiralOut:
  {
    const double u = dLength - t;
    return dAngleEnd - nTurn * u * u / (2.0 * dA * dA);
  }
  case LineElementType::Straight:
  default:
    return dAngleStt;
  }
}

void CLineElement::CompleteEnds()
{
  if (type == LineElementType::SpiralOut)
  {
    xyStt = GetPoint(0.0);
    dAngleStt = GetAngle(0.0);
    return;
  }
  xyEnd = GetPoint(dLength);
  dAngleEnd = GetAngle(dLength);
}

void CLineElement::GetFeet(const CDPoint& pt, std::vector<double>& feet) const
{
  if (dLength <= 0.0)
    return;
  switch (type)
  {
  case LineElementType::Straight:
  {
    const double t = Dot(pt - xyStt, Direction(dAngleStt));
    if (t >= 0.0 && t <= dLength)
      feet.push_back(t);
    return;
  }
  case LineElementType::Arc:
  {
    const CDPoint centre = xyStt + CDPoint(-std::sin(dAngleStt), std::cos(dAngleStt)) * (nTurn * dRadius);
    const CDPoint v = pt - centre;
    if (v.x == 0.0 && v.y == 0.0)
      return;
    const CDPoint s = xyStt - centre;
    const double sweep = ToOneTurn(nTurn * (std::atan2(v.y, v.x) - std::atan2(s.y, s.x)));
    const double t = sweep * dRadius;
    // A point just before the start wraps to a full turn: it belongs to the start.
    if (t <= dLength * (1.0 + 1e-12))
      feet.push_back(std::min(t, dLength));
    else if (2.0 * std::numbers::pi * dRadius - t < 1e-9 * dRadius)
      feet.push_back(0.0);
    return;
  }
  case LineElementType::SpiralIn:
  case LineElementType::SpiralOut:
  {
    // The foot makes (pt − P(t)) · T(t) change sign; the clothoid bends slowly, so a fine sampling
    // brackets every foot and bisection finds it.
    auto f = [&](double t) { return Dot(pt - GetPoint(t), Direction(GetAngle(t))); };
    constexpr int kSamples = 64;
    double a = 0.0, fa = f(a);
    for (int i = 1; i <= kSamples; ++i)
    {
      const double b = dLength * i / kSamples;
      const double fb = f(b);
      if (fa == 0.0)
        feet.push_back(a);
      else if (fa * fb < 0.0 || (i == kSamples && fb == 0.0))
      {
        double lo = a, hi = b, flo = fa;
        for (int k = 0; k < 80 && hi - lo > 1e-12 * dLength; ++k)
        {
          const double mid = 0.5 * (lo + hi);
          const double fm = f(mid);
          if ((fm < 0.0) == (flo < 0.0))
          {
            lo = mid;
            flo = fm;
          }
          else
            hi = mid;
        }
        feet.push_back(fb == 0.0 ? b : 0.5 * (lo + hi));
      }
      a = b;
      fa = fb;
    }
    return;
  }
  }
}
