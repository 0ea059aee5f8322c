// Governing wall results over the stages: the depth-limited query that reads the embedded part of
// the wall for displacement, shear and moment, the stage walk to a depth, and the governing bit of
// each wall type.
#include "Driver/KsarCalcStd.h"

#include "Fixture/CalcSection.h"
#include "Fixture/WallDeckFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

constexpr LONG kPressure = 2, kValue4 = 4, kMoment = 6;

// Adds a stage with nodes at the given depths (m) and the values of one column.
void AddStage(CTDM_Manager& model, double excavation, const std::vector<double>& depths, LONG column,
              const std::vector<double>& values)
{
  auto* step = new CTDM_ResultStep;
  model.m_arrResultStep.Add(step);
  step->m_dExcavation = excavation;
  step->m_matResult.SetSize(static_cast<int>(depths.size()), CTDM_ResultStep::COLUMN_COUNT, 0.0);
  for (std::size_t r = 0; r < depths.size(); ++r)
  {
    step->m_matResult(static_cast<int>(r), 0) = static_cast<double>(r + 1);
    step->m_matResult(static_cast<int>(r), 1) = depths[r];
    step->m_matResult(static_cast<int>(r), column) = values[r];
  }
  model.m_bResult = 1;
}

struct CWallResults
{
  CCalcSection fx;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
};

const std::vector<double> kDepths = {0, 1, 2, 3, 4, 5, 6, 7};

// A stage excavated to 3 m whose moment peaks at 4 m, below the excavation.
TEST(CalcWallResults, LimitedQueryReadsTheEmbeddedPartExceptForEarthPressure)
{
  CWallResults w;
  AddStage(w.model, 3.0, kDepths, kMoment, {0, 2, -4, 6, -11, 8, 3, 50});
  CTDM_ResultStep* step = w.model.m_arrResultStep[0];
  const double pressure[] = {1, 2, 3, 9, 20, 30, 40, 50};
  for (int r = 0; r < 8; ++r)
    step->m_matResult(r, kPressure) = pressure[r];
  struct Case
  {
    const char* name;
    LONG column;
    int limited;
    double from, to, expected;
  };
  // clang-format off
  const Case cases[] = {
    {"moment peak below the excavation is found",  kMoment,   1, 0, 6, 11},
    {"a range wholly below the excavation",        kMoment,   1, 4.5, 6.5, 8},
    {"limited to the tip",                         kMoment,   1, 0, 0, 50},
    {"not limited",                                kMoment,   0, 0, 0, 50},
    {"earth pressure stops at the excavation",     kPressure, 1, 0, 6, 9},
    {"earth pressure to the stage depth",          kPressure, 1, 0, 0, 9},
    {"earth pressure not limited",                 kPressure, 0, 0, 0, 50},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.calc.GetSoilWallMax(c.column, c.limited, c.from, c.to), c.expected);
  }
}

TEST(CalcWallResults, LaterStageWithAnEqualValueReplacesTheKeptOne)
{
  CWallResults w;
  AddStage(w.model, 7.0, kDepths, kValue4, {0, 7, 0, 0, 0, 0, 0, 0});
  AddStage(w.model, 7.0, kDepths, kValue4, {0, 0, -7, 0, 0, 0, 0, 0});
  EXPECT_EQ(w.calc.GetSoilWallMax(kValue4, 0, 0, 0), -7.0);
  AddStage(w.model, 7.0, kDepths, kValue4, {0, 0, 0, 6.5, 0, 0, 0, 0});
  EXPECT_EQ(w.calc.GetSoilWallMax(kValue4, 0, 0, 0), -7.0) << "a smaller later value does not replace";
}

TEST(CalcWallResults, ExcavResultsAreScaledInSIProjects)
{
  CWallResults w;
  AddStage(w.model, 3.0, kDepths, kMoment, {0, 2, -4, 6, -11, 8, 3, 50});
  w.model.m_nSolver = 1;
  w.fx.Root().m_nUnitType = 1;
  EXPECT_EQ(w.calc.GetSoilWallMax(kMoment, 1, 0, 6), 110.0);
  w.fx.Root().m_nUnitType = 0;
  EXPECT_EQ(w.calc.GetSoilWallMax(kMoment, 1, 0, 6), 11.0);
}

TEST(CalcWallResults, NoResultsGiveZero)
{
  CWallResults w;
  EXPECT_EQ(w.calc.GetSoilWallMax(kMoment, 0, 0, 0), 0.0);
  EXPECT_EQ(w.calc.GetSoilWallMaxAtDig(kMoment, 5.0), 0.0);
  CKsarCalcStd unset;
  EXPECT_EQ(unset.GetSoilWallMax(kMoment, 0, 0, 0), 0.0);
}

TEST(CalcWallResults, StageWalkDownToADepth)
{
  CWallResults w;
  AddStage(w.model, 2.0, {0, 1, 2, 3}, kMoment, {-1, 4, -4, 100}); // later equal row replaces: -4
  AddStage(w.model, 2.0, {2.5, 3}, kMoment, {50, 60});             // no row above 2 m: keeps -4
  AddStage(w.model, 2.0, {0, 1}, kMoment, {-9, 2});                // -9
  struct Case
  {
    const char* name;
    double depth, expected;
  };
  // clang-format off
  const Case cases[] = {
    {"signed largest of the stage values",  2.0, -4},
    {"rows down to 1 m",                    1.0, 4},
    {"a depth above every row",            -1.0, 0},
    {"every row",                           3.0, 100},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.calc.GetSoilWallMaxAtDig(kMoment, c.depth), c.expected);
  }
  EXPECT_EQ(w.calc.GetSoilWallMaxAtDig(9, 3.0), 0.0) << "a column outside the table";
}

// A wall of three bits at the section's station: A 10-7 m, B 7-4 m, C 4-0 m (depths 0-3, 3-6 and
// 6-10 below the top), with the wall kinds and the moment peaks of each case.
TEST(CalcWallResults, GoverningBitOfEachWallType)
{
  struct Case
  {
    const char* name;
    LONG kinds[3];
    double moments[3];         // peak moment inside each bit's depth range
    std::vector<int> expected; // bits in the result
  };
  // clang-format off
  const Case cases[] = {
    {"the larger moment of one type",          {0, 3, 0}, {5, 7, 9}, {2, 1}},
    {"the later bit on equal moments",         {0, 3, 0}, {9, 7, 9}, {2, 1}},
    {"the earlier bit with the larger moment", {0, 3, 0}, {9, 7, 5}, {0, 1}},
    {"types in order of first appearance",     {3, 0, 3}, {9, 7, 5}, {0, 1}},
    {"one type for all bits",                  {6, 6, 6}, {1, 8, 2}, {1}},
    {"every bit its own type",                 {0, 1, 3}, {1, 8, 2}, {0, 1, 2}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWallResults w;
    CKsarDBDefault& catalogue = *w.fx.Project().Catalogue().m_pDBDefault;
    ASSERT_GE(catalogue.GetSoilWallSize(), 3);
    CKsarRetainingWall& wall = *w.fx.Site().AddRetainingWall();
    CDoubleArray ip;
    ip.Add(0.0);
    ip.Add(1.0);
    wall.SetArrIP(ip);
    wall.SetArrBasicPosByTempData();
    const double levels[] = {10, 7, 4, 0};
    CStringArray bits;
    for (LONG i = 0; i < 3; ++i)
    {
      catalogue.GetRetainingWall(i, 0)->m_nWallKind = c.kinds[i];
      bits.Add(AddSampleSegment(wall, i, levels[i], levels[i + 1])->GetKey());
    }
    w.fx.Side().SetGUID(wall.GetKey());
    // The side's wall changed: the driver is pointed again, as every command does.
    w.calc.RefreshSide();
    // Nodes every metre; each bit's peak in the middle of its range, the boundaries 0.
    std::vector<double> depths, moments;
    for (int d = 0; d <= 10; ++d)
    {
      depths.push_back(d);
      moments.push_back(d == 1 ? c.moments[0] : d == 5 ? c.moments[1] : d == 8 ? -c.moments[2] : 0.0);
    }
    AddStage(w.model, 8.0, depths, kMoment, moments);

    CStringArray keys;
    keys.Add("stale");
    w.calc.GetSortBitKeyArrayByOutput(keys);
    ASSERT_EQ(keys.GetSize(), static_cast<INT_PTR>(c.expected.size()));
    for (std::size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(keys[static_cast<INT_PTR>(k)], bits[c.expected[k]]) << k;
  }
}

TEST(CalcWallResults, NoGoverningBitWithoutSectionOrWall)
{
  CWallResults w;
  CStringArray keys;
  keys.Add("stale");
  w.fx.Side().SetGUID("NO-WALL");
  w.calc.RefreshSide();
  w.calc.GetSortBitKeyArrayByOutput(keys);
  EXPECT_EQ(keys.GetSize(), 0);
  keys.Add("stale");
  w.calc.PointAt(w.calc.m_nSite, 7);
  w.calc.GetSortBitKeyArrayByOutput(keys);
  EXPECT_EQ(keys.GetSize(), 0);
}

} // namespace
