// The half profile of a U sheet pile.
#include "Shapes/SheetPileProfile.h"

#include "Skedra/SkedraBase.h"
#include "Units/AngleUnits.h"
#include "Values/DPoint.h"

#include <cmath>

namespace KsarDraw
{

namespace
{

// p + rho·(cos θ, sin θ), θ in degrees.
CDPoint Polar(const CDPoint& p, double rho, double deg)
{
  const double a = deg * kRadiansPerDegree;
  return CDPoint(p.x + rho * std::cos(a), p.y + rho * std::sin(a));
}

} // namespace

CSheetPileHalf DrawSheetPileHalfProfile(CSkedraBase& dom, double W, double h)
{
  const CDPoint O(-W / 2.0, 0.0);
  // Lip and its tip.
  const CDPoint P1 = Polar(O, 0.0258 * W, 45.0);
  const CDPoint P2 = Polar(O, 0.0258 * W, 225.0);
  dom.LineTo(P1, P2, -1);
  dom.Arc(Polar(P1, 0.0072 * W, 135.0), 0.0072 * W, -45.0, 135.0);
  // Claw, its back and heel.
  const CDPoint Q = Polar(O, 0.01635 * W, -51.0);
  dom.Arc(Q, 0.0432 * W, 86.0, 89.0);
  const CDPoint K = Polar(Q, 0.0432 * W, 175.0);
  dom.LineTo(K, Polar(K, 0.02206 * W, 265.0), -1);
  const CDPoint Hc = Polar(Q, 0.0292 * W, 224.0);
  dom.Arc(Hc, 0.024 * W, 175.0, 95.0);
  // Flange faces.
  const double flange = 0.05468 * W;
  const CDPoint lower0(Hc.x, Hc.y - 0.024 * W);
  const CDPoint lower1(lower0.x + flange, lower0.y);
  dom.LineTo(lower0, lower1, -1);
  const CDPoint S = Polar(P2, 0.0108 * W, -45.0);
  dom.Arc(S, 0.0108 * W, 135.0, 135.0);
  const CDPoint upper0(S.x, S.y - 0.0108 * W);
  const CDPoint upper1(upper0.x + flange, upper0.y);
  dom.LineTo(upper0, upper1, -1);
  // Lower bends.
  const double rb1 = 0.031217 * W;
  const double rb2 = 0.0456 * W;
  const CDPoint B1(upper1.x, upper1.y + rb1);
  dom.Arc(B1, rb1, 270.0, 83.0);
  const CDPoint B2(lower1.x, lower1.y + rb2);
  dom.Arc(B2, rb2, 270.0, 83.0);
  // Web faces.
  const CDPoint G1 = Polar(B1, rb1, -7.0);
  const CDPoint G1e = Polar(G1, 0.8575 * h, 83.0);
  dom.LineTo(G1, G1e, -1);
  const CDPoint G2 = Polar(B2, rb2, -7.0);
  const CDPoint G2e = Polar(G2, 0.809 * h, 83.0);
  dom.LineTo(G2, G2e, -1);
  // Upper bends.
  const double ru1 = 0.1938 * h;
  const double ru2 = 0.170368 * h;
  const CDPoint U1 = Polar(G1e, ru1, -7.0);
  dom.Arc(U1, ru1, 90.0, 83.0);
  const CDPoint U2 = Polar(G2e, ru2, -7.0);
  dom.Arc(U2, ru2, 90.0, 83.0);
  // Pan faces to the axis.
  CSheetPileHalf half;
  half.dPanTopY = U1.y + ru1;
  half.dPanBottomY = U2.y + ru2;
  dom.LineTo(CDPoint(U1.x, half.dPanTopY), CDPoint(0.0, half.dPanTopY), -1);
  dom.LineTo(CDPoint(U2.x, half.dPanBottomY), CDPoint(0.0, half.dPanBottomY), -1);
  return half;
}

} // namespace KsarDraw
