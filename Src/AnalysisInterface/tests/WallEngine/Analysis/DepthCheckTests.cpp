// The embedment check by free-earth support against hand calculations in uniform sand, and its
// lines read back by the listing reader as the safety factor of the analysis pages.
#include "Fixtures/ModelDecks.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ksar::test
{
namespace
{

// Sand γ 1.8, φ 30° (Ka = 1/3, Kp = 3) with no water; a sheet pile of length L excavated to d;
// a strut at depth hs when hs >= 0. One stage with the depth check.
void BuildCheckedWall(CTDM_Manager& m, double d, double length, double hs)
{
  m.AddSoil("sand", 1.8, 0.8, 0.0, 30.0, 5000.0);
  m.AddProfile(0, length, 0, 0);
  m.AddVWall(length, 0.02, 2.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.25;
  if (hs >= 0)
    m.AddStrut(hs, 0.01, 10.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  CStepData_DAVOR* s = AddStage(m, "excavation and embedment check");
  s->m_nIteration = 500;
  s->m_bDepthCheck = TRUE;
  if (hs >= 0)
    SetSupportCard(s, false, 0, 1);
  SetExcavation(s, d);
}

TEST(DepthCheck, FreeEarthMomentsAgainstHandCalculation)
{
  // About the toe (no support): Ma = Ka γ L³ / 6, Mp = Kp γ D³ / 6 with D = L - d. About a support
  // at hs: Ma = Ka γ ∫ z (z - hs) dz over [hs, L], Mp = Kp γ ∫ (z - d)(z - hs) dz over [d, L].
  constexpr double kTolerance = 1e-9; // relative: the Gauss points integrate these exactly
  const double g = 1.8, ka = 1.0 / 3.0, kp = 3.0;
  struct Case
  {
    const char* name;
    double d, length, hs;
  };
  const Case cases[] = {
      {"cantilever sheet pile, about the toe", 3.0, 9.0, -1.0},
      {"propped wall, about the strut", 6.0, 10.0, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildCheckedWall(m, c.d, c.length, c.hs);
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(0);
    ASSERT_TRUE(r.m_bDepthCheck);
    const double L = c.length, d = c.d;
    double ma = 0, mp = 0;
    if (c.hs < 0)
    {
      ma = ka * g * L * L * L / 6;
      mp = kp * g * std::pow(L - d, 3) / 6;
      EXPECT_FALSE(r.m_depthCheck.m_bAboutSupport);
      EXPECT_DOUBLE_EQ(r.m_depthCheck.m_dLevel, L);
    }
    else
    {
      const double h = c.hs;
      auto F = [h](double z) { return z * z * z / 3 - h * z * z / 2; };
      ma = ka * g * (F(L) - F(h));
      auto G = [h, d](double z) { return z * z * z / 3 - (h + d) * z * z / 2 + h * d * z; };
      mp = kp * g * (G(L) - G(d));
      EXPECT_TRUE(r.m_depthCheck.m_bAboutSupport);
      EXPECT_NEAR(r.m_depthCheck.m_dLevel, h, 1e-9);
    }
    EXPECT_NEAR(r.m_depthCheck.m_dActive, ma, kTolerance * ma);
    EXPECT_NEAR(r.m_depthCheck.m_dPassive, mp, kTolerance * mp);

    // The reader takes the factor |Mp / Ma| from the printed lines, with status Read.
    TempDir dir;
    WriteAll(dir.File("deck.out"), WriteWallListing(*run->m_pAnalysis, run->m_arrResult));
    WriteAll(dir.File("deck.tot"), WriteWallTotals(*run->m_pAnalysis, run->m_arrResult));
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Read);
    for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
      ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
    EXPECT_EQ(m.m_bSafetyFactor, TRUE);
    EXPECT_NEAR(m.m_dSafetyFactor, mp / ma, 1e-3 * mp / ma);
  }
}

} // namespace
} // namespace ksar::test
