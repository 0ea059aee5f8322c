// Hand models of the validation: the single-propped wall in uniform sand with linear springs below
// the excavation level, its deck and its closed-form solution.
#pragma once

#include "Model/TDM_Manager.h"

namespace ksar::test
{

// The elastic modulus of the walls and struts of the hand models (tonf/m²).
inline constexpr double PROPPED_WALL_STEEL_E = 2.0e7;

// A wall in one cohesionless soil (γ 1.8, φ 30°) without water, a strut at the top of area
// strutArea and length 10 at spacing 1, one stage that installs the strut and excavates to d. The
// excavation side is a weightless soil of great cohesion (no at-rest pressure, a passive limit
// never reached) and the retained sand resists with ks where the wall is pushed back into it, so
// that the soil answers ks u whichever way the wall moves: the springs are linear.
void BuildProppedWall(CTDM_Manager& m, double d, double embedment, double ks, double strutArea, double EI);

struct CProppedWallHand
{
  double m_dProp = 0;           // prop force per metre
  double m_dMaxMoment = 0;      // largest span moment, excavation face in tension
  double m_dMaxMomentDepth = 0; // its depth
  double m_dLevelMoment = 0;    // moment at the excavation level
};

// The span 0..d under the active load a z with a prop spring kp at the top, joined at the
// excavation level to a semi-infinite beam on springs k whose load a (d + s) is carried by the
// particular solution u = a (d + s) / k. Span: u = a z⁵ / (120 EI) + C3 z³ + C1 z + C0 (M(0) = 0);
// prop: u(0) = R / kp, V(0) = R, so 6 C3 = -R / EI; embedded part:
// u = a (d + s) / k + e^(-βs) (A cos βs + B sin βs); u, u', u'' and u''' continuous at the
// excavation level. Then M(z) = R z - a z³ / 6 in the span.
CProppedWallHand SolveProppedWallByHand(double a, double d, double k, double kp, double EI);

} // namespace ksar::test
