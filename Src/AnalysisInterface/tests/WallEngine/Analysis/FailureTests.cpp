// Walls that cannot stand fail their stage (exit 3, the stage named, no results), walls just able
// to stand settle with the soil law's residual within the tolerance, and stages that change
// nothing settle at once.
#include "Run/SxrRun.h"

#include "Fixtures/ModelDecks.h"

#include "Numbers.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace ksar::test
{
namespace
{

namespace fs = std::filesystem;

constexpr double kPhiSand = 32.0;   // degrees
constexpr double kGammaSand = 15.9; // kN/m³
constexpr double kRetained = 5.0;   // m retained by the cantilevers

double RankineKa(double phi)
{
  const double t = std::tan((45.0 - phi / 2) * std::numbers::pi / 180.0);
  return t * t;
}

double RankineKp(double phi)
{
  const double t = std::tan((45.0 + phi / 2) * std::numbers::pi / 180.0);
  return t * t;
}

// The conventional method's embedment of a cantilever retaining h in dry cohesionless soil: the
// wall turns rigidly about a point y0 below the excavation level; above it the retained side's
// active pressure Ka γ z and the excavation side's passive pressure Kp γ y act, below it the
// retained side's passive Kp γ z and the excavation side's active Ka γ y (z from the top,
// y = z - h). With L = h + D and zp = h + y0, per unit weight:
//   force   Ka zp²/2 - Kp y0²/2 + Kp (L² - zp²)/2 - Ka (D² - y0²)/2 = 0
//   moment  Ka zp³/3 - Kp (h y0²/2 + y0³/3) + Kp (L³ - zp³)/3 - Ka (h (D² - y0²)/2 + (D³ - y0³)/3) = 0
// For a trial D the force fixes y0 (it grows with y0); the moment about the top changes sign at
// the embedment sought.
double ConventionalEmbedment(double h, double ka, double kp)
{
  auto force = [&](double d, double y0)
  {
    const double l = h + d, zp = h + y0;
    return ka * zp * zp / 2 - kp * y0 * y0 / 2 + kp * (l * l - zp * zp) / 2 - ka * (d * d - y0 * y0) / 2;
  };
  auto moment = [&](double d, double y0)
  {
    const double l = h + d, zp = h + y0;
    return ka * zp * zp * zp / 3 - kp * (h * y0 * y0 / 2 + y0 * y0 * y0 / 3) +
           kp * (l * l * l - zp * zp * zp) / 3 -
           ka * (h * (d * d - y0 * y0) / 2 + (d * d * d - y0 * y0 * y0) / 3);
  };
  auto bisect = [](double a, double b, const std::function<bool(double)>& below)
  {
    for (int i = 0; i < 200; ++i)
    {
      const double m = (a + b) / 2;
      (below(m) ? a : b) = m;
    }
    return a;
  };
  auto pivot = [&](double d) { return bisect(0.0, d, [&](double y0) { return force(d, y0) > 0; }); };
  return bisect(0.1 * h, 5 * h, [&](double d) { return moment(d, pivot(d)) < 0; });
}

struct WallCase
{
  const char* name;
  std::function<void(CTDM_Manager&)> build;
  const char* says; // part of the message of a wall that fails
};

// A cantilever sheet pile in one soil (kN, m), excavated to kRetained in one stage.
void BuildCantilever(CTDM_Manager& m, double embedment, double cohesion, double phi, double inertia,
                     double ks)
{
  m.m_nUnit = 1;
  m.AddSoil("soil", kGammaSand, kGammaSand - 10.0, cohesion, phi, ks);
  m.AddProfile(0, kRetained + embedment, 0, 0);
  m.AddVWall(kRetained + embedment, 0.02, inertia, 2.1e8, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.1;
  SetExcavation(AddStage(m, "excavation"), kRetained);
}

const double kConventional = ConventionalEmbedment(kRetained, RankineKa(kPhiSand), RankineKp(kPhiSand));

// Builds the case's model, writes its deck into dir and runs it through sxr.
CSxrOutcome RunCase(const std::function<void(CTDM_Manager&)>& build, CTDM_Manager& m, TempDir& dir)
{
  build(m);
  WriteModelDeck(m, dir.File("wall.dat"));
  CSxrRequest request;
  request.m_arrArgument = {dir.File("wall.dat")};
  request.m_strWorkingFolder = dir.Path().string();
  return RunSxr(request);
}

TEST(Failure, WallsThatCannotStandFailTheirStage)
{
  const WallCase cases[] = {
      {"cantilever too short in sand",
       [](CTDM_Manager& m) { BuildCantilever(m, 3.0, 0.0, kPhiSand, 2.0e-4, 2.0e4); },
       "the wall is not held"},
      {"cantilever too short in clay with cohesion",
       [](CTDM_Manager& m) { BuildCantilever(m, 1.0, 8.0, 20.0, 2.0e-4, 2.0e4); }, "the wall is not held"},
      {"anchored wall with an anchor far too weak",
       [](CTDM_Manager& m)
       {
         BuildCantilever(m, 2.0, 0.0, kPhiSand, 2.0e-4, 2.0e4);
         m.AddAnchor(1.0, 1.0e-7, 15.0, 10.0, 2.0, 0.0, 0.0, 0.0, 0, "anchor");
         SetSupportCard(m.m_arrStepDAVOR[0], false, 1, 1);
       },
       "stage 1: "},
      {"a soft wall pushed past 1 m",
       [](CTDM_Manager& m) { BuildCantilever(m, 1.1 * kConventional, 0.0, kPhiSand, 2.0e-6, 500.0); },
       "moves more than 1 m"},
  };
  for (const WallCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    TempDir dir;
    const CSxrOutcome outcome = RunCase(c.build, m, dir);
    EXPECT_EQ(outcome.m_nExit, SxrExit::Analysis) << outcome.m_strError;
    EXPECT_NE(outcome.m_strError.find("stage 1: "), std::string::npos) << outcome.m_strError;
    EXPECT_NE(outcome.m_strError.find(c.says), std::string::npos) << outcome.m_strError;
    EXPECT_FALSE(fs::exists(dir.File("wall.out")));
    EXPECT_FALSE(fs::exists(dir.File("wall.tot")));
  }
}

// The residual printed on the listing's equilibrium line.
double PrintedResidual(const std::string& listing)
{
  const std::size_t at = listing.find(", residual ");
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 1e300 : _ttof(listing.substr(at + 11).c_str());
}

TEST(Failure, WallsJustAbleToStandSettle)
{
  const WallCase cases[] = {
      {"cantilever with its full embedment",
       [](CTDM_Manager& m) { BuildCantilever(m, 1.2 * kConventional, 0.0, kPhiSand, 2.0e-4, 2.0e4); },
       nullptr},
      {"the conventional embedment times 1.05",
       [](CTDM_Manager& m) { BuildCantilever(m, 1.05 * kConventional, 0.0, kPhiSand, 2.0e-4, 2.0e4); },
       nullptr},
  };
  for (const WallCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    TempDir dir;
    const CSxrOutcome outcome = RunCase(c.build, m, dir);
    ASSERT_EQ(outcome.m_nExit, SxrExit::Done) << outcome.m_strError;
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(0);
    const double tolerance = r.m_dIterationTolerance * std::fabs(r.m_dLoad);
    EXPECT_LE(std::fabs(r.m_dResidual), tolerance);
    EXPECT_LE(std::fabs(PrintedResidual(ReadAll(dir.File("wall.out")))), tolerance);
  }
}

// A 3 m cantilever of H-piles (spacing w1 1.8 m, 3B = w2 0.9 m, B = w3 0.3 m) with 6.5 m embedment in
// dry φ30 sand (γ 18 kN/m³, Ka 1/3, Kp 3), excavated in one stage. With its subgrade modulus on both
// sides the wall is held, and its free-earth factor about the toe is the hand value (L = 9.5 m):
//   Ma = Ka γ (L H²/2 - H³/3) + (w3/w1) Ka γ (L (L² - H²)/2 - (L³ - H³)/3)
//      = 6 × 33.75 + 1 × (385.9375 - 276.7917) = 202.5 + 109.146 = 311.646 kN·m/m
//   Mp = (w2/w1) Kp γ D³/6 = 0.5 × 54 × 274.625/6 = 1235.81 kN·m/m, factor 3.966.
// Without a modulus on the retained side its soil cannot resist the toe kicking back, and the
// excavation side alone cannot balance the wall: the retained loads, 27 kN/m at 2 m above the
// excavation level and (1/6) × 6 × (L² - H²)/2 = 40.625 kN/m at 6.813 m below it, sum to 67.625 kN/m
// at 4.891 m (330.8 kN·m/m about the top), while the excavation side's least pressure, the active
// (w2/w1) Ka γ D²/2 = 63.375 kN/m at 7.333 m, already gives 464.7 kN·m/m about the top, and the
// remaining 4.25 kN/m below 3 m cannot bring the moment down to 330.8: no equilibrium exists, and
// the stage fails as not held. Without a modulus on the excavation side nothing resists at all.
TEST(Failure, AThreeMetreHPileCantileverIsHeldOnlyWithItsSubgradeModulus)
{
  constexpr double kPhi = 30.0, kGamma = 18.0, kHeight = 3.0, kEmbed = 6.5, kKs = 2.0e4;
  const auto build = [&](double dKsRetained, double dKsExcavation)
  {
    return [=](CTDM_Manager& m)
    {
      m.m_nUnit = 1;
      m.AddSoil("sand", kGamma, kGamma - 10.0, 0.0, kPhi, dKsRetained, 0.0, kPhi, dKsExcavation);
      m.AddProfile(0, 20.0, 0, 0);
      m.AddVWall(kHeight + kEmbed, 0.01198, 2.04e-4, 2.1e8, 1.8, 0.9, 0.3, 0.0);
      m.m_dDivision = 0.1;
      CStepData_DAVOR* pStage = AddStage(m, "excavation");
      SetExcavation(pStage, kHeight);
      pStage->m_bDepthCheck = TRUE;
    };
  };
  {
    CTDM_Manager m;
    TempDir dir;
    const CSxrOutcome outcome = RunCase(build(kKs, kKs), m, dir);
    ASSERT_EQ(outcome.m_nExit, SxrExit::Done) << outcome.m_strError;
    const auto run = AnalyseModel(m);
    const CWallDepthCheck& check = run->m_arrResult.at(0).m_depthCheck;
    EXPECT_NEAR(check.m_dActive, 311.646, 0.001);
    EXPECT_NEAR(check.m_dPassive, 1235.81, 0.01);
    EXPECT_NEAR(check.m_dPassive / check.m_dActive, 3.966, 0.001);
  }
  const struct
  {
    const char* name;
    double dRetained, dExcavation;
  } refused[] = {{"no modulus on the retained side", 0.0, kKs},
                 {"no modulus on the excavation side", kKs, 0.0}};
  for (const auto& c : refused)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    TempDir dir;
    const CSxrOutcome outcome = RunCase(build(c.dRetained, c.dExcavation), m, dir);
    EXPECT_EQ(outcome.m_nExit, SxrExit::Analysis) << outcome.m_strError;
    EXPECT_NE(outcome.m_strError.find("the wall is not held"), std::string::npos) << outcome.m_strError;
  }
}

// The iterations of every stage as the listing prints them, in stage order.
std::vector<int> IterationsPerStage(const std::string& listing)
{
  std::vector<int> counts;
  const std::regex settled("states settled in ([0-9]+) of at most");
  for (auto it = std::sregex_iterator(listing.begin(), listing.end(), settled); it != std::sregex_iterator();
       ++it)
    counts.push_back(_ttoi((*it)[1].str().c_str()));
  return counts;
}

TEST(Failure, StagesThatChangeNothingSettleAtOnce)
{
  struct Case
  {
    const char* name;
    std::function<void(CTDM_Manager&)> build; // stage 1 excavates; later stages are idle
  };
  const Case cases[] = {
      {"an empty stage after an excavation that reached the passive limit",
       [](CTDM_Manager& m)
       {
         BuildCantilever(m, 1.3 * kConventional, 0.0, kPhiSand, 2.0e-4, 2.0e4);
         AddStage(m, "nothing");
         AddStage(m, "nothing again");
       }},
      {"an anchor without prestress installed after the excavation",
       [](CTDM_Manager& m)
       {
         BuildCantilever(m, 1.3 * kConventional, 0.0, kPhiSand, 2.0e-4, 2.0e4);
         m.AddAnchor(1.0, 0.0005, 15.0, 10.0, 2.0, 0.0, 0.0, 0.0, 0, "anchor");
         SetSupportCard(AddStage(m, "anchor"), false, 1, 1);
         AddStage(m, "nothing");
       }},
      {"an empty stage after a strut and a deeper excavation",
       [](CTDM_Manager& m)
       {
         BuildCantilever(m, 1.3 * kConventional, 0.0, kPhiSand, 2.0e-4, 2.0e4);
         m.m_arrStepDAVOR[0]->m_dExcavation = 2.0;
         m.AddStrut(1.0, 0.01, 8.0, 2.5, 50.0, 0.0, 0.0, 0.0, 0, 0, 0);
         SetSupportCard(AddStage(m, "strut"), false, 0, 1);
         SetExcavation(AddStage(m, "excavation"), kRetained);
         AddStage(m, "nothing");
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    TempDir dir;
    const CSxrOutcome outcome = RunCase(
        [&c](CTDM_Manager& model)
        {
          c.build(model);
          for (INT_PTR i = 0; i < model.m_arrStepDAVOR.GetSize(); ++i)
            model.m_arrStepDAVOR[i]->m_nIteration = 60;
        },
        m, dir);
    ASSERT_EQ(outcome.m_nExit, SxrExit::Done) << outcome.m_strError;
    const std::vector<int> counts = IterationsPerStage(ReadAll(dir.File("wall.out")));
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(m.m_arrStepDAVOR.GetSize()));
    // The last stage changes nothing in every case.
    EXPECT_LE(counts.back(), 2);
    const auto run = AnalyseModel(m);
    for (const CWallStageResult& r : run->m_arrResult)
      for (const CWallSupportResult& a : r.m_arrAnchor)
        EXPECT_FALSE(a.m_bActive && a.m_bLifted) << "stage " << r.m_nIndex;
  }
}

} // namespace
} // namespace ksar::test
