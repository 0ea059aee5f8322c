// The single-propped wall's deck and its closed-form solution.
#include "Fixtures/HandModels.h"

#include "Fixtures/ModelDecks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksar::test
{

void BuildProppedWall(CTDM_Manager& m, double d, double embedment, double ks, double strutArea, double EI)
{
  m.m_strTitle = "propped wall";
  m.AddSoil("sand", 1.8, 0.8, 0.0, 30.0, ks);
  m.AddSoil("linear springs", 0.01, 0.01, 0.0, 30.0, ks, 1.0e9, 89.0, ks);
  // Soils are named by the order in which they were added: 0 is the retained sand, 1 the linear
  // springs on the excavation side. Swapping the AddSoil calls would swap the sides.
  m.AddProfile(0, d + embedment, 0, 1);
  m.AddVWall(d + embedment, 0.01, EI / PROPPED_WALL_STEEL_E, PROPPED_WALL_STEEL_E, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(0.0, strutArea, 10.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  m.m_dDivision = 0.05;
  CStepData_DAVOR* s = AddStage(m, "excavation with the prop");
  s->m_nIteration = 200; // to the exact states
  SetSupportCard(s, false, 0, 1);
  SetExcavation(s, d);
}

CProppedWallHand SolveProppedWallByHand(double a, double d, double k, double kp, double EI)
{
  const double beta = std::pow(k / (4 * EI), 0.25), b2 = beta * beta, b3 = b2 * beta;
  // Unknowns C0, C1, C3, R, A, B.
  const std::vector<std::vector<double>> lhs = {
      {1, 0, 0, -1 / kp, 0, 0},          {0, 0, 6, 1 / EI, 0, 0},     {1, d, d * d * d, 0, -1, 0},
      {0, 1, 3 * d * d, 0, beta, -beta}, {0, 0, 6 * d, 0, 0, 2 * b2}, {0, 0, 6, 0, -2 * b3, -2 * b3},
  };
  // One entry per row of lhs: prop force, prop shear, then continuity of u, u', u'' and u''' at
  // the excavation level.
  const std::vector<double> rhs = {0,
                                   0,
                                   a * d / k - a * std::pow(d, 5) / (120 * EI),
                                   a / k - a * std::pow(d, 4) / (24 * EI),
                                   -a * d * d * d / (6 * EI),
                                   -a * d * d / (2 * EI)};
  const std::vector<double> x = SolveDenseSystem(lhs, rhs);
  CProppedWallHand hand;
  hand.m_dProp = x[3];
  // The moment peaks where its slope R - a z² / 2 is zero. With a = 6 and R = 12 that is z = 2 and
  // M = 24 - 8 = 16; a span of only 1.5 caps z at 1.5.
  hand.m_dMaxMomentDepth = std::min(d, std::sqrt(2 * hand.m_dProp / a));
  const double z = hand.m_dMaxMomentDepth;
  hand.m_dMaxMoment = hand.m_dProp * z - a * z * z * z / 6;
  hand.m_dLevelMoment = hand.m_dProp * d - a * d * d * d / 6;
  return hand;
}

} // namespace ksar::test
