// Tests of reading EXCAV listings generated from tables: one result step per stage from the
// per-node tables over several pages, skipped and repeated rows, the settlement lines, and the
// support reactions split over the model's anchors and struts.
#include "ResultFixtureWriter.h"
#include "Fixtures/SolverTestSupport.h"
#include "Model/TDM_Manager.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ksar::test
{
namespace
{

// Generates listings from tables of known numbers, reads them with ReadOutput, and compares the
// manager's result steps, settlement texts and support forces with the same numbers. Value is the
// common source: MakeListing writes it into the listing and ExpectSteps computes it again for the
// check, so both must use the same order of kind, node and stage. Tests of damaged or unusual
// input change the listing's fields or its bytes before the read. Where messages matter, a
// CMessageRecorder is created before the read so that it catches them.
constexpr double kTol = 1e-9;
// Indexed by the kind number that Value and MakeListing use. Columns 0 and 1 hold the node number
// and depth, and columns 4, 7 and 8 stay zero for these listings.
constexpr int kNodeColumn[4] = {2, 3, 5, 6}; // earth pressure, displacement, shear, moment

// Value of kind k at node i (0-based) in stage s (0-based): distinct in every place.
double Value(int k, int i, int s)
{
  // Kind 1 is shifted by -50 so that displacements are negative: kind 1, node 2, stage 3 gives 20
  // + 2 + 0.375 - 50 = -27.625. Stages differ by an eighth, which three decimals hold exactly.
  return (k + 1) * 10.0 + i + 0.125 * s - (k == 1 ? 50.0 : 0.0);
}

ExcavListing MakeListing(int stages, int nodes)
{
  ExcavListing l;
  for (int i = 0; i < nodes; ++i)
    l.depths.push_back(-0.5 * i);
  // The order is kind, then node, then stage: a row holds one node's values over the stages, while
  // a result step needs one stage's values over the nodes.
  l.kinds.resize(4);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < nodes; ++i)
    {
      std::vector<double> row;
      for (int s = 0; s < stages; ++s)
        row.push_back(Value(k, i, s));
      l.kinds[static_cast<std::size_t>(k)].push_back(row);
    }
  return l;
}

void ExpectSteps(const CTDM_Manager& m, int stages, int nodes)
{
  // A fatal check leaves only this helper, not the calling test; it is fatal because the loop
  // below indexes the steps by the expected count.
  ASSERT_EQ(m.m_arrResultStep.GetSize(), stages);
  for (int s = 0; s < stages; ++s)
  {
    SCOPED_TRACE(s);
    const CTDM_ResultStep* step = m.m_arrResultStep[s];
    // Step number, title and excavation depth are not filled from the listing, so they are
    // expected at -1, empty and zero.
    EXPECT_EQ(step->m_nStep, -1);
    EXPECT_TRUE(step->m_strTitle.IsEmpty());
    EXPECT_EQ(step->m_dExcavation, 0.0);
    const CDMatrix& t = step->m_matResult;
    ASSERT_EQ(t.m_nRows, nodes);
    ASSERT_EQ(t.m_nCols, 9);
    for (int i = 0; i < nodes; ++i)
    {
      // Node numbers count from 1 without gaps, which also shows that a skipped row takes no
      // number.
      EXPECT_EQ(t(i, 0), i + 1);
      EXPECT_NEAR(t(i, 1), -0.5 * i, kTol);
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(t(i, kNodeColumn[k]), Value(k, i, s), kTol) << "node " << i << " kind " << k;
      EXPECT_EQ(t(i, 4), 0.0);
      EXPECT_EQ(t(i, 7), 0.0);
      EXPECT_EQ(t(i, 8), 0.0);
    }
  }
}

// Inserts text before the first occurrence of marker.
std::string InsertBefore(std::string bytes, const std::string& marker, const std::string& text)
{
  // The marker is converted like the file's text, or Korean markers would not be found. A missing
  // marker fails the test but returns the bytes unchanged, so the caller carries on.
  const std::size_t at = bytes.find(ToFileBytes(marker));
  EXPECT_NE(at, std::string::npos) << marker;
  if (at != std::string::npos)
    bytes.insert(at, ToFileBytes(text));
  return bytes;
}

// Seven nodes at three per page give pages of 3, 3 and 1, so each table has to be joined from
// several pieces. The model has no stages of its own here, and four stages in the listing are
// still accepted.
TEST(ExcavRead, OneStepPerStageFromTablesOverSeveralPages)
{
  struct Case
  {
    const char* name;
    int nodesPerPage;
    bool theEnd;
  };
  const Case cases[] = {
      {"one page per table", 0, true},
      {"three nodes per page", 3, true},
      {"listing without THE END", 2, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageRecorder messages;
    TempDir dir;
    ExcavListing l = MakeListing(4, 7);
    l.nodesPerPage = c.nodesPerPage;
    l.theEnd = c.theEnd;
    WriteAll(dir.File("excav.out"), MakeExcavListing(l));
    CTDM_Manager m(1);
    EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), TDMReadStatus::Read);
    EXPECT_EQ(m.m_bResult, 1);
    EXPECT_EQ(messages.Count(), 0u);
    ExpectSteps(m, 4, 7);
  }
}

// The first row for a depth wins: the later 99.000 and 77.000 rows must leave no trace in the
// steps, and neither may the row numbered 0 or the one without values.
TEST(ExcavRead, RowsThatAreNoNodesAreSkipped)
{
  TempDir dir;
  const ExcavListing l = MakeListing(3, 4);
  std::string bytes = MakeExcavListing(l);
  // In the earth-pressure table: a row numbered 0, a repeated depth with other values, and a row
  // without values; in the moment table a repeated depth.
  bytes = InsertBefore(bytes, "   3   -1.00 ",
                       "   0   -7.00   9.000   9.000   9.000   9.000\n"
                       "   2   -0.50  99.000  99.000  99.000  99.000\n"
                       "   7   -9.00\n");
  const std::size_t moment = bytes.find(ToFileBytes("   각 절점의 모멘트 집계표"));
  ASSERT_NE(moment, std::string::npos);
  // The search starts at the moment table's title because the same row beginning also occurs in
  // the earlier tables. The inserted row repeats the depth of node 1 after node 2, so the repeat
  // does not directly follow its original.
  const std::size_t third = bytes.find(ToFileBytes("   3   -1.00 "), moment);
  ASSERT_NE(third, std::string::npos);
  bytes.insert(third, ToFileBytes("   1    0.00  77.000  77.000  77.000  77.000\n"));
  WriteAll(dir.File("excav.out"), bytes);
  CTDM_Manager m(1);
  EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), TDMReadStatus::Read);
  ExpectSteps(m, 3, 4);
}

// A second read must replace the steps and settlement lines, not append to them; appending would
// give four of each.
TEST(ExcavRead, ReadingTwiceGivesTheSameStepsAndSettlementLines)
{
  TempDir dir;
  ExcavListing l = MakeListing(2, 3);
  l.settleLines = {"   거리(m)     0.0     5.0    10.0", "   침하(mm)   12.5     6.0     1.0"};
  WriteAll(dir.File("excav.out"), MakeExcavListing(l));
  CTDM_Manager m(1);
  m.ReadOutput(dir.File("excav.out").c_str());
  ASSERT_EQ(m.m_arrSettleText.GetSize(), 2);
  EXPECT_EQ(m.m_arrSettleText[0], l.settleLines[0].c_str());
  EXPECT_EQ(m.m_arrSettleText[1], l.settleLines[1].c_str());
  // Held as an object of its own, not a reference, because the second read rebuilds the steps.
  const CDMatrix first = m.m_arrResultStep[1]->m_matResult;
  m.ReadOutput(dir.File("excav.out").c_str());
  ExpectSteps(m, 2, 3);
  EXPECT_TRUE(m.m_arrResultStep[1]->m_matResult == first);
  EXPECT_EQ(m.m_arrSettleText.GetSize(), 2);
}

// Settlement lines alone do not count as a result. A file that exists but yields no nodes is
// Malformed and shows one message, whereas a file that does not exist gives MissingFile and shows
// none.
TEST(ExcavRead, ListingWithoutNodeResultsBuildsNoStage)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    TDMReadStatus status;
    std::size_t messages;
  };
  ExcavListing noTables;
  noTables.settleLines = {"  0.0  1.0"};
  const Case cases[] = {
      {"no node tables", MakeExcavListing(noTables), TDMReadStatus::Malformed, 1},
      {"empty file", "", TDMReadStatus::Malformed, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageRecorder messages;
    TempDir dir;
    WriteAll(dir.File("excav.out"), c.bytes);
    CTDM_Manager m(1);
    EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), c.status);
    EXPECT_EQ(m.m_bResult, 0);
    EXPECT_EQ(m.m_arrResultStep.GetSize(), 0);
    EXPECT_EQ(messages.Count(), c.messages);
  }
  CMessageRecorder messages;
  CTDM_Manager m(1);
  TempDir dir;
  EXPECT_EQ(m.ReadOutput(dir.File("none.out").c_str()), TDMReadStatus::MissingFile);
  EXPECT_EQ(messages.Count(), 0u);
}

// Three stages in the listing against two in the model are reported with one message, yet all
// three steps are kept. The comparison matters only for a model that has stages, as the tests
// above read without any.
TEST(ExcavRead, StageCountIsComparedWithTheModelStages)
{
  CMessageRecorder messages;
  TempDir dir;
  WriteAll(dir.File("excav.out"), MakeExcavListing(MakeListing(3, 2)));
  CTDM_Manager m(1);
  for (int s = 0; s < 2; ++s)
    m.m_arrStepEXCAV.Add(new CStepData_EXCAV);
  EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), TDMReadStatus::StageMismatch);
  ExpectSteps(m, 3, 2);
  EXPECT_EQ(messages.Texts(), std::vector<CString>{kBadOutputMessage});
}

// A listing of three stages with reactions at three supports.
ExcavListing ReactionListing()
{
  ExcavListing l = MakeListing(3, 2);
  l.supportDepths = {-1.5, -3.0, -4.5};
  // One row per stage and one column per support. A support still at zero has no reaction yet, and
  // the negative values check that the sign survives.
  l.reactions = {{10.5, 0.0, 0.0}, {12.25, -20.0, 0.0}, {11.0, -18.5, 30.75}};
  return l;
}

// The listing's supports are matched by position: the model's single anchor takes the first column
// and the two struts take the second and third. The number of anchors and struts must therefore
// add up to the number of supports in the listing.
TEST(ExcavRead, ReactionsBecomeTheForcesOfTheModelsAnchorsThenStruts)
{
  CMessageRecorder messages;
  TempDir dir;
  const ExcavListing l = ReactionListing();
  WriteAll(dir.File("excav.out"), MakeExcavListing(l));
  CTDM_Manager m(1);
  m.AddAnchor_Excav(1, 2, 3, 4, 5, 6);
  m.AddStrut_Excav("S1", 1, 2, 3, 4, 5, 6, 1, 0, 0);
  m.AddStrut_Excav("S2", 1, 2, 3, 4, 5, 6, 2, 0, 0);
  for (int s = 1; s <= 3; ++s)
  {
    auto* step = new CStepData_EXCAV;
    step->m_dExcavation = 1.5 * s;
    m.m_arrStepEXCAV.Add(step);
  }
  EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), TDMReadStatus::Read);
  EXPECT_EQ(messages.Count(), 0u);
  // One entry per support in listing order, 1 for an anchor and 0 for a strut.
  ASSERT_EQ(m.m_arrSupportKind.GetSize(), 3);
  EXPECT_EQ(m.m_arrSupportKind[0], 1.0);
  EXPECT_EQ(m.m_arrSupportKind[1], 0.0);
  EXPECT_EQ(m.m_arrSupportKind[2], 0.0);
  // Both matrices have a row per stage and start with two columns for stage number and depth, so
  // one anchor makes 2 + 1 = 3 columns and two struts make 2 + 2 = 4.
  ASSERT_EQ(m.m_matAnchorForce.m_nRows, 3);
  ASSERT_EQ(m.m_matAnchorForce.m_nCols, 3);
  ASSERT_EQ(m.m_matStrutForce.m_nRows, 3);
  ASSERT_EQ(m.m_matStrutForce.m_nCols, 4);
  for (int s = 0; s < 3; ++s)
  {
    EXPECT_EQ(m.m_matStrutForce(s, 0), s + 1);
    // The depth equals the excavation depth set on the model's stage, 1.5 for each step down.
    EXPECT_NEAR(m.m_matStrutForce(s, 1), 1.5 * (s + 1), kTol);
    EXPECT_NEAR(m.m_matAnchorForce(s, 2), l.reactions[static_cast<std::size_t>(s)][0], kTol);
    EXPECT_NEAR(m.m_matStrutForce(s, 2), l.reactions[static_cast<std::size_t>(s)][1], kTol);
    EXPECT_NEAR(m.m_matStrutForce(s, 3), l.reactions[static_cast<std::size_t>(s)][2], kTol);
  }
  // The queries of both programs read the same layout.
  EXPECT_NEAR(m.GetValueAnchorForceMax(0), 12.25, kTol);
  // The maximum goes by size without sign: the first strut's forces are 0, -20 and -18.5, and the
  // answer is 20. The matrix itself keeps -20.
  EXPECT_NEAR(m.GetValueStrutForceMax(0), 20.0, kTol);
  // Both indices count from zero, so this is the third stage and the second strut, stored in
  // column 3.
  EXPECT_NEAR(m.GetValueStrutForce(2, 1), 30.75, kTol);
}

// A model without supports is a valid read, with or without a reaction table, and only sets the
// report's flag. Supports that do not match the table, or have none to match, give SupportMismatch
// and one message. In all four cases both force matrices stay invalid.
TEST(ExcavRead, ReactionsThatCannotBeAssignedAreReported)
{
  struct Case
  {
    const char* name;
    int anchors, struts;
    bool reactionTable;
    TDMReadStatus status;
    BOOL noSupportForce;
  };
  // clang-format off
  const Case cases[] = {
    {"model without supports",                      0, 0, true,  TDMReadStatus::Read,            TRUE},
    {"model without supports, listing without table", 0, 0, false, TDMReadStatus::Read,          TRUE},
    {"two supports for three",                      1, 1, true,  TDMReadStatus::SupportMismatch, FALSE},
    {"supports without a reaction table",           0, 3, false, TDMReadStatus::SupportMismatch, FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageRecorder messages;
    TempDir dir;
    ExcavListing l = ReactionListing();
    if (!c.reactionTable)
      l.supportDepths.clear();
    WriteAll(dir.File("excav.out"), MakeExcavListing(l));
    CTDM_Manager m(1);
    for (int a = 0; a < c.anchors; ++a)
      m.AddAnchor_Excav(1, 2, 3, 4, 5, 6);
    for (int s = 0; s < c.struts; ++s)
      m.AddStrut_Excav("S", 1, 2, 3, 4, 5, 6, 1, 0, 0);
    EXPECT_EQ(m.ReadOutput(dir.File("excav.out").c_str()), c.status);
    EXPECT_EQ(m.m_ReadReport.m_bNoSupportForce, c.noSupportForce);
    EXPECT_FALSE(m.m_matStrutForce.IsValid());
    EXPECT_FALSE(m.m_matAnchorForce.IsValid());
    EXPECT_EQ(m.m_bResult, 1); // the nodal results stand
    EXPECT_EQ(messages.Count(), c.status == TDMReadStatus::Read ? 0u : 1u);
    // Starts as TRUE so that the check below proves the query wrote FALSE; the returned 0.0 alone
    // could pass for a real force.
    BOOL exist = TRUE;
    EXPECT_EQ(m.GetValueStrutForceMax(0, &exist), 0.0);
    EXPECT_FALSE(exist);
  }
}

} // namespace
} // namespace ksar::test
