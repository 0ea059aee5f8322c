// Tests of the result queries on result tables set up directly: nodal maxima with and without the
// absolute and depth-limit flags, maxima over a depth range below the excavation, the node nearest a depth,
// the pile-force table and the forces of the n-th support of each kind, including supports the model does not
// have.
#include "Model/TDM_Manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Adds a stage whose rows are (node, depth, and value in column `column`).
CTDM_ResultStep* AddStep(CTDM_Manager& m, double excavation, const std::vector<double>& depths, int column,
                         const std::vector<double>& values, int firstNode = 1)
{
  // The manager's list takes the stage over. The list holds the pointer, so the stage can still be
  // filled after it was added.
  auto* step = new CTDM_ResultStep;
  m.m_arrResultStep.Add(step);
  step->m_dExcavation = excavation;
  // Nine columns make 8 the last valid index, which is why the tests use column 9 as the one past
  // the table. Cells that are not set below stay 0.
  step->m_matResult.SetSize(static_cast<int>(depths.size()), 9, 0.0);
  // The depths set the number of rows, so values must have at least as many entries.
  for (int r = 0; r < static_cast<int>(depths.size()); ++r)
  {
    step->m_matResult(r, 0) = firstNode + r;
    step->m_matResult(r, 1) = depths[static_cast<std::size_t>(r)];
    step->m_matResult(r, column) = values[static_cast<std::size_t>(r)];
  }
  return step;
}

TEST(ResultQueries, LargestNodalValueOfAStage)
{
  CTDM_Manager m;
  AddStep(m, 10.0, {0, 1, 2}, 4, {3, -7, 5});              // step 0
  AddStep(m, 10.0, {0, 1, 2}, 2, {-3, -1, -2});            // step 1
  AddStep(m, 2.5, {0, 1, 2, 3, 4}, 6, {1, 5, -9, 20, 30}); // step 2
  // Column 4 comes back with its sign, the others as a magnitude. In step 1 the largest of -3, -1
  // and -2 is -1, given as 1; a search starting from 0 would give 0. In step 2 the limit of 2.5 m
  // leaves the values 1, 5 and -9, hence 9 with the absolute flag and 5 without. A top and bottom
  // of 0 with the limit set mean the whole stretch down to the stage depth.
  struct Case
  {
    const char* name;
    LONG step, column;
    int absolute, limited;
    double top, bottom, expected;
  };
  // clang-format off
  const Case cases[] = {
    {"column 4 keeps the sign of the absolutely largest",  0, 4, 1, 0, 0, 0, -7},
    {"column 4 without the absolute flag",                 0, 4, 0, 0, 0, 0, 5},
    {"without the absolute flag the start row counts",     1, 2, 0, 0, 0, 0, 1},
    {"with the absolute flag",                             1, 2, 1, 0, 0, 0, 3},
    {"whole table",                                        2, 6, 1, 0, 0, 0, 30},
    {"down to the stage depth",                            2, 6, 1, 1, 0, 0, 9},
    {"down to the stage depth without the absolute flag",  2, 6, 0, 1, 0, 0, 5},
    {"range cut at the stage depth",                       2, 6, 1, 1, 1, 3.5, 9},
    {"range above the stage depth",                        2, 6, 1, 1, 0, 1.5, 5},
    {"range passing over the first row",                   2, 6, 0, 1, 0.5, 2, 5},
    {"column below the table values",                      2, 1, 1, 0, 0, 0, 0},
    {"column past the table",                              2, 9, 1, 0, 0, 0, 0},
    {"negative step",                                     -1, 6, 1, 0, 0, 0, 0},
    {"step past the results",                              3, 6, 1, 0, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.GetValueResultMax(c.step, c.column, c.absolute, c.limited, c.top, c.bottom), c.expected);
  }
}

// The range query ignores the stage's excavation depth, so the embedded part of the wall counts.
TEST(ResultQueries, LargestNodalValueInADepthRange)
{
  CTDM_Manager m;
  // Excavated to 3 m, moment peak at 4 m below the dredge level.
  AddStep(m, 3.0, {0, 1, 2, 3, 4, 5, 6, 7}, 6, {0, 2, -4, 6, -11, 8, 3, 50});
  // EXCAV tables hold depths negative downward.
  AddStep(m, 3.0, {0, -1, -2, -3, -4}, 4, {1, -6, 6, 2, -9});
  // In stage 0 the range 0 to 6 leaves out the 50 at 7 m, so -11 at 4 m wins and is given as 11.
  // In stage 1 the range 1 to 3 matches the depths -1 to -3 with -6, 6 and 2; the equal magnitudes
  // -6 and 6 are settled by order, and column 4 keeps the sign. A range without a node gives 0,
  // not the value of the nearest node.
  struct Case
  {
    const char* name;
    LONG step, column;
    int absolute;
    double top, bottom, expected;
  };
  // clang-format off
  const Case cases[] = {
    {"peak below the excavation is found",          0, 6, 1, 0, 6, 11},
    {"range wholly below the excavation",           0, 6, 1, 4.5, 6.5, 8},
    {"both ends inclusive",                         0, 6, 1, 4, 4, 11},
    {"largest without the absolute flag",           0, 6, 0, 0, 6, 8},
    {"range holding no node",                       0, 6, 1, 4.2, 4.8, 0},
    {"range below the wall",                        0, 6, 1, 8, 9, 0},
    {"negative depths by their magnitude",          1, 4, 1, 1, 3, -6},
    {"first of equal magnitudes is kept",           1, 4, 1, 1, 2, -6},
    {"signed column keeps its sign",                1, 4, 1, 0, 4, -9},
    {"column below the table values",               0, 1, 1, 0, 6, 0},
    {"column past the table",                       0, 9, 1, 0, 6, 0},
    {"step past the results",                       2, 6, 1, 0, 6, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.GetValueResultMaxInRange(c.step, c.column, c.absolute, c.top, c.bottom), c.expected);
  }
  // The limited walk of the same range stops at the excavation depth and misses the peak.
  EXPECT_EQ(m.GetValueResultMax(0, 6, 1, 1, 0, 6), 6.0);
}

TEST(ResultQueries, NodeNearestADepth)
{
  CTDM_Manager m;
  // Numbering from 11 keeps node numbers apart from row indexes, so a query that returned the row
  // would fail.
  AddStep(m, 4.0, {0, 1, 2, 3, 4}, 6, {1, 5, -9, 20, 30}, 11);
  // A tie goes to the earlier row: 1.5 lies 0.5 from both node 12 and node 13 and gives 12. The
  // distance must stay below 1000: -999 is 999 from the top node and is found, while 1004 is
  // exactly 1000 from the last node and gives -1.
  struct Case
  {
    const char* name;
    double depth;
    LONG node;
    double moment;
  };
  // clang-format off
  const Case cases[] = {
    {"exactly between two nodes gives the first", 1.5,     12, 5},
    {"nearest node",                              2.2,     13, -9},
    {"on a node",                                 4.0,     15, 30},
    {"999 m above the top is still found",       -999.0,   11, 1},
    {"1000 m away or more is not",                1004.0,  -1, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.GetNumberNodeByDepth(0, c.depth), c.node);
    // The value is read at the node found above and keeps its sign, as the -9 of node 13 shows;
    // without a node it is 0.
    EXPECT_EQ(m.GetValueResult(0, c.depth, 6), c.moment);
  }
  // A node lies at exactly 2.0, so the zeros come from the column check. Column 1 of that row
  // holds the depth 2.0, which must not be given out as a result.
  EXPECT_EQ(m.GetValueResult(0, 2.0, 1), 0.0);
  EXPECT_EQ(m.GetValueResult(0, 2.0, 9), 0.0);
  EXPECT_EQ(m.GetNumberNodeByDepth(1, 2.0), -1);
  EXPECT_EQ(m.GetNumberNodeByDepth(-1, 2.0), -1);
}

TEST(ResultQueries, PileForceTable)
{
  CTDM_Manager m;
  m.m_matPileForce.SetSize(3, 10, 0.0);
  // Each cell tells its own place: row 2, column 9 holds 29, and row 1 is negative, so its column
  // 2 holds -12.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c)
      m.m_matPileForce(r, c) = (r == 1 ? -1.0 : 1.0) * (10.0 * r + c);
  EXPECT_EQ(m.GetValuePileForce(2, 9), 29.0);
  EXPECT_EQ(m.GetValuePileForce(1, 2), -12.0);
  // The first pair is inside the table and its cell holds 1, yet the answer is 0, as column 1 is
  // not given out as a force. The other pairs lie outside the rows or columns.
  for (const auto& [row, column] : std::vector<std::pair<LONG, LONG>>{{0, 1}, {3, 5}, {-1, 5}, {0, 10}})
    EXPECT_EQ(m.GetValuePileForce(row, column), 0.0) << row << ", " << column;
  // The table has only three rows, so the 99 cannot be a row index that limits the search. Column
  // 3 holds 3, -13 and 23.
  EXPECT_EQ(m.GetValuePileForceMax(99, 3), 23.0);
  // Column 0 is accepted here and gives its largest value, 20, from the last row.
  EXPECT_EQ(m.GetValuePileForceMax(0, 0), 20.0);
  EXPECT_EQ(m.GetValuePileForceMax(0, 10), 0.0);
  EXPECT_EQ(m.GetValuePileForceMax(0, -1), 0.0);
}

// Stage rows 0-2; support column c of stage r holds (c * 10 + r), negated for odd stages.
void FillForces(CDMatrix& table, int supports)
{
  // Two columns come before the forces, so the support at index i of the model list is found in
  // column i + 2.
  table.SetSize(3, supports + 2, 0.0);
  for (int r = 0; r < 3; ++r)
  {
    table(r, 0) = r + 1;
    for (int c = 2; c < supports + 2; ++c)
      table(r, c) = (r % 2 ? -1.0 : 1.0) * (c * 10.0 + r);
  }
}

TEST(ResultQueries, ForceOfTheNthSupportOfAKind)
{
  CTDM_Manager m;
  // The kinds are mixed so that the n-th support of a kind differs from the n-th in the list. The
  // only strut is at index 1, hence column 3 with 30, -31 and 32; the second raker is at index 2,
  // hence column 4 with 40, -41 and 42.
  for (LONG kind : {1, 0, 1}) // raker, strut, raker
    m.AddStrut(1, 0.01, 10, 1, 0, 0, 0, 0, kind, 0, 0);
  for (LONG kind : {0, 1, 3}) // earth anchor, rock bolt, soil nail
    m.AddAnchor(1, 0.001, 30, 10, 1, 0, 0, 0, kind, "");
  FillForces(m.m_matStrutForce, 3);
  FillForces(m.m_matAnchorForce, 3);

  struct Case
  {
    const char* name;
    double value;
    BOOL exist;
    double expected;
    BOOL expectedExist;
  };
  // Each query has its own flag. Members in a braced list are initialised from left to right, so
  // the query in the value member has written its flag before the next member copies it. Moving
  // the flag in front of the query would copy the initial FALSE.
  BOOL e[14] = {};
  // clang-format off
  const Case cases[] = {
    {"first strut is the second of the list",  m.GetValueStrutForceMax(0, &e[0]),    e[0], 32, TRUE},
    {"second raker is the third of the list",  m.GetValueRakerForceMax(1, &e[1]),    e[1], 42, TRUE},
    {"first raker in stage 2 keeps its sign",  m.GetValueRakerForce(1, 0, &e[2]),    e[2], -21, TRUE},
    {"no second strut",                        m.GetValueStrutForceMax(1, &e[3]),    e[3], 0, FALSE},
    {"no second strut in a stage",             m.GetValueStrutForce(0, 1, &e[4]),    e[4], 0, FALSE},
    {"no tie cable",                           m.GetValueTieForceMax(0, &e[5]),      e[5], 0, FALSE},
    {"no tie cable in a stage",                m.GetValueTieForce(0, 0, &e[6]),      e[6], 0, FALSE},
    {"earth anchor",                           m.GetValueAnchorForceMax(0, &e[7]),   e[7], 22, TRUE},
    {"rock bolt",                              m.GetValueRockForce(2, 0, &e[8]),     e[8], 32, TRUE},
    {"soil nail",                              m.GetValueSoilNailForceMax(0, &e[9]), e[9], 42, TRUE},
    {"rock bolt of no stage row",              m.GetValueRockForce(3, 0, &e[10]),    e[10], 0, FALSE},
    {"negative stage row",                     m.GetValueAnchorForce(-1, 0, &e[11]), e[11], 0, FALSE},
    {"negative n",                             m.GetValueSoilNailForce(0, -1, &e[12]), e[12], 0, FALSE},
    {"soil nail in stage 1",                   m.GetValueSoilNailForce(0, 0, &e[13]), e[13], 40, TRUE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_EQ(c.exist, c.expectedExist);
  }
  // Without the indication the answers are the same.
  EXPECT_EQ(m.GetValueStrutForceMax(1), 0.0);
  // The same query as in the second case, with the pointer left out.
  EXPECT_EQ(m.GetValueRakerForceMax(1), 42.0);
}

TEST(ResultQueries, SupportBeyondTheForceTableHasNoForce)
{
  CTDM_Manager m;
  for (LONG kind : {0, 0, 0})
    m.AddStrut(1, 0.01, 10, 1, 0, 0, 0, 0, kind, 0, 0);
  FillForces(m.m_matStrutForce, 2); // a table with forces of two struts only
  // Starts as TRUE, so the FALSE for the third strut must have been written by the query. That
  // strut is in the model, but its column 4 is past the table's last column, 3.
  BOOL exist = TRUE;
  EXPECT_EQ(m.GetValueStrutForce(0, 1, &exist), 30.0);
  EXPECT_TRUE(exist);
  EXPECT_EQ(m.GetValueStrutForce(0, 2, &exist), 0.0);
  EXPECT_FALSE(exist);
  EXPECT_EQ(m.GetValueStrutForceMax(2, &exist), 0.0);
  EXPECT_FALSE(exist);
}

TEST(ResultQueries, ManagerWithoutResultsAnswersZero)
{
  CTDM_Manager m;
  // The supports exist in the model while no force table has been sized, so a query that checks
  // only the model would read outside an empty table.
  m.AddStrut(1, 0.01);
  m.AddAnchor(1, 0.001, 30);
  EXPECT_EQ(m.GetValueResultMax(0, 3, 1, 0, 0, 0), 0.0);
  EXPECT_EQ(m.GetNumberNodeByDepth(0, 1.0), -1);
  EXPECT_EQ(m.GetValueResult(0, 1.0, 3), 0.0);
  EXPECT_EQ(m.GetValuePileForce(0, 2), 0.0);
  EXPECT_EQ(m.GetValuePileForceMax(0, 2), 0.0);
  // Set to TRUE beforehand, so that the first query has to clear it.
  BOOL exist = TRUE;
  EXPECT_EQ(m.GetValueStrutForceMax(0, &exist), 0.0);
  EXPECT_FALSE(exist);
  EXPECT_EQ(m.GetValueAnchorForce(0, 0, &exist), 0.0);
  EXPECT_FALSE(exist);
  EXPECT_EQ(m.GetValueRakerForceMax(0), 0.0);
  EXPECT_EQ(m.GetValueRockForceMax(0), 0.0);
  EXPECT_EQ(m.GetValueTieForceMax(0), 0.0);
  EXPECT_EQ(m.GetValueSoilNailForceMax(0), 0.0);
}

} // namespace
