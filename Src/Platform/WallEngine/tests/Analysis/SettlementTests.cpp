// The ground settlement: the parabolic profile of a known deflection shape, and the settlement
// lines of the listing read back by the listing reader.
#include "Analysis/GroundSettlement.h"
#include "Fixtures/EngineFixtures.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ksar::test
{
namespace
{

TEST(Settlement, ParabolaOfAKnownDeflection)
{
  // u = a (L - z) on nodes: the trapezoidal rule is exact, Vs = a L² / 2; a shape partly behind
  // the wall counts only where it moves towards the excavation.
  constexpr double kTolerance = 1e-12; // relative
  struct Case
  {
    const char* name;
    double a, shift; // u = a (L - z) - shift
    double area;
  };
  const double L = 10.0;
  const Case cases[] = {
      {"wall leaning into the excavation", 0.002, 0.0, 0.002 * L * L / 2},
      {"toe moved back: only the part towards the excavation", 0.002, 0.01, 0.002 * 5.0 * 5.0 / 2},
      {"wall moved back only", -0.001, 0.0, 0.0},
  };
  std::vector<double> depth;
  for (int i = 0; i <= 20; ++i)
    depth.push_back(0.5 * i);
  const double D = GetSettlementDistance(L, 30.0);
  EXPECT_NEAR(D, L * std::tan(std::numbers::pi / 6), kTolerance * L);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<double> u;
    for (double z : depth)
      u.push_back(c.a * (L - z) - c.shift);
    const CWallSettlement s = GetWallSettlement(depth, u, D);
    EXPECT_NEAR(s.m_dArea, c.area, kTolerance * 0.1);
    const double sw = 3 * c.area / D;
    EXPECT_NEAR(s.m_dWall, sw, kTolerance * 0.1);
    for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
    {
      const double d = D * k / 5.0;
      EXPECT_NEAR(s.m_arrDistance[static_cast<std::size_t>(k)], d, kTolerance * D);
      EXPECT_NEAR(s.m_arrValue[static_cast<std::size_t>(k)], sw * (D - d) * (D - d) / (D * D),
                  kTolerance * 0.1);
    }
    EXPECT_EQ(s.m_arrValue.back(), 0.0);
  }
}

TEST(Settlement, ListingLinesReadBack)
{
  CTDM_Manager m;
  BuildStagedWall(m, 1.0, 1.0, 1.0, 1.0);
  m.m_arrStepDAVOR[m.m_arrStepDAVOR.GetSize() - 1]->m_bGroundSettlement = TRUE;
  const auto run = AnalyseModel(m);
  const CWallStageResult& r = run->m_arrResult.back();
  ASSERT_TRUE(r.m_bSettlement);
  EXPECT_GT(r.m_settlement.m_dWall, 0.0);
  TempDir dir;
  WriteAll(dir.File("deck.out"), WriteWallListing(*run->m_pAnalysis, run->m_arrResult));
  WriteAll(dir.File("deck.tot"), WriteWallTotals(*run->m_pAnalysis, run->m_arrResult));
  EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Read);
  for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
    ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
  ASSERT_EQ(m.m_arrSettleDist.GetSize(), WALL_SETTLEMENT_POINTS);
  ASSERT_EQ(m.m_arrSettleValue.GetSize(), WALL_SETTLEMENT_POINTS);
  for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
  {
    EXPECT_NEAR(m.m_arrSettleDist[k], r.m_settlement.m_arrDistance[static_cast<std::size_t>(k)], 5e-4);
    EXPECT_NEAR(m.m_arrSettleValue[k], r.m_settlement.m_arrValue[static_cast<std::size_t>(k)] * 1000, 5e-4);
  }
}

} // namespace
} // namespace ksar::test
