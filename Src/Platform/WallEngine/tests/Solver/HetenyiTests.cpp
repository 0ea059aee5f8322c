// The beam-on-springs solver against Hetényi's closed form for a semi-infinite beam on an elastic
// foundation loaded at its end by a force and a moment: displacement, moment and shear along the
// beam, and the equilibrium of the solved system.
#include "Solver/WallBeam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Hetényi: EI u'''' + k u = 0, u = e^(-βz) (A cos βz + B sin βz), β = (k / 4EI)^(1/4). With an end
// force P (towards +u) and an end moment M0 (conjugate to du/dz), M = -EI u'' and V = dM/dz, the
// end conditions M(0) = M0 and V(0) = -P give B = 2β² M0 / k and A = 2β P / k - B.
struct Hetenyi
{
  double beta, A, B, EI;

  Hetenyi(double ei, double k, double P, double M0) : EI(ei)
  {
    beta = std::pow(k / (4 * ei), 0.25);
    B = 2 * beta * beta * M0 / k;
    A = 2 * beta * P / k - B;
  }
  double U(double z) const { return std::exp(-beta * z) * (A * std::cos(beta * z) + B * std::sin(beta * z)); }
  double M(double z) const
  {
    const double b2 = beta * beta;
    return -EI * b2 * std::exp(-beta * z) * (-2 * B * std::cos(beta * z) + 2 * A * std::sin(beta * z));
  }
  double V(double z) const
  {
    const double b3 = beta * beta * beta;
    return -EI * b3 * std::exp(-beta * z) *
           ((2 * A + 2 * B) * std::cos(beta * z) + (2 * B - 2 * A) * std::sin(beta * z));
  }
};

TEST(Hetenyi, SemiInfiniteBeamWithEndForceAndMoment)
{
  // Within 1 % of the largest value of each quantity along the beam.
  constexpr double kTolerance = 0.01;
  struct Case
  {
    const char* name;
    double EI, k, P, M0, division;
  };
  const Case cases[] = {
      {"end force only, H-pile wall per metre", 2380.0, 4000.0, 10.0, 0.0, 0.1},
      {"end moment only", 2380.0, 4000.0, 0.0, 10.0, 0.1},
      {"force and opposing moment, stiff soil", 8000.0, 50000.0, 25.0, -12.0, 0.05},
      {"soft soil, long wave", 50000.0, 500.0, 5.0, 3.0, 0.2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Hetenyi exact(c.EI, c.k, c.P, c.M0);
    // Long enough (β L = 14) for the far end to see nothing of the load.
    const double length = 14.0 / exact.beta;
    std::vector<double> depths;
    for (double z = 0; z < length; z += c.division)
      depths.push_back(z);
    depths.push_back(length);

    CWallBeamSystem sys;
    sys.Reset(depths);
    for (std::size_t e = 0; e + 1 < depths.size(); ++e)
    {
      sys.m_arrEI[e] = c.EI;
      sys.m_arrSpring[e] = {c.k, c.k, c.k, c.k};
    }
    sys.m_arrNodeForce[0] = c.P;
    sys.m_arrNodeMoment[0] = c.M0;
    CWallBeamSolution sol;
    ASSERT_TRUE(SolveWallBeam(sys, sol));

    double peakU = 0, peakM = 0, peakV = 0;
    for (double z : depths)
    {
      peakU = std::max(peakU, std::fabs(exact.U(z)));
      peakM = std::max(peakM, std::fabs(exact.M(z)));
      peakV = std::max(peakV, std::fabs(exact.V(z)));
    }
    for (std::size_t i = 0; i + 1 < depths.size(); ++i)
    {
      const double z = depths[i];
      EXPECT_NEAR(sol.m_arrU[i], exact.U(z), kTolerance * peakU) << "u at " << z;
      EXPECT_NEAR(sol.m_arrEnd[i][1], exact.M(z), kTolerance * peakM) << "M at " << z;
      EXPECT_NEAR(sol.m_arrEnd[i][0], exact.V(z), kTolerance * peakV) << "V at " << z;
    }
    // The springs carry the end force; the free far end carries nothing.
    EXPECT_NEAR(sol.m_dSpringReaction, c.P, 1e-9 * std::max(1.0, std::fabs(c.P)) + 1e-9);
    // Round-off relative to the forces in play.
    EXPECT_NEAR(sol.GetResidual(), 0.0, 1e-9 * (std::fabs(c.P) + peakV + exact.beta * peakM));
    EXPECT_NEAR(sol.m_arrEnd.back()[2], 0.0, 1e-6 * peakV);
  }
}

TEST(WallBeam, TipRestraintsCarryWhatTheSpringsDoNot)
{
  // A cantilever fixed at the tip, no springs, a force at the top: the tip carries all of it and
  // the moment at the tip is -P L (retained face in tension).
  struct Case
  {
    const char* name;
    WallBottom bottom;
    bool solvable;
  };
  const Case cases[] = {{"fixed tip", WallBottom::Fix, true},
                        {"hinged tip alone is a mechanism", WallBottom::Hinge, false},
                        {"free tip without springs floats", WallBottom::Free, false}};
  const double P = 3.0, L = 4.0, EI = 1000.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<double> depths;
    for (int i = 0; i <= 40; ++i)
      depths.push_back(L * i / 40.0);
    CWallBeamSystem sys;
    sys.Reset(depths);
    for (double& ei : sys.m_arrEI)
      ei = EI;
    sys.m_arrNodeForce[0] = P;
    sys.m_nBottom = c.bottom;
    CWallBeamSolution sol;
    ASSERT_EQ(SolveWallBeam(sys, sol), c.solvable);
    if (!c.solvable)
      continue;
    // Exact for the Hermite elements, to round-off.
    EXPECT_NEAR(sol.m_arrU[0], P * L * L * L / (3 * EI), 1e-9 * P * L * L * L / (3 * EI));
    EXPECT_NEAR(sol.m_dTipForce, -P, 1e-9 * P);
    EXPECT_NEAR(sol.m_arrEnd.back()[3], -P * L, 1e-9 * P * L);
    EXPECT_NEAR(sol.GetResidual(), 0.0, 1e-9 * P);
  }
}

} // namespace
