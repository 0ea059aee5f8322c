// Tests of reading DAVOR results from generated listings and ".tot" summaries: stages and their
// nodal tables, page repeats, the depth check and the safety factor, settlement lines, truncated
// and missing files, stage and support mismatches, and the force-table blocks.
#include "ResultFixtureWriter.h"
#include "Fixtures/SolverTestSupport.h"
#include "Model/TDM_Manager.h"
#include "Results/ResultLineReader.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ksar::test
{
namespace
{

// Values go through three-decimal texts; the doubles read back are within this of the tables.
constexpr double kTol = 1e-9;

// Each value depends on the node number, and several on the stage too, so a row taken from the
// wrong place shows up. None needs more than two decimals, so the listing's texts lose nothing.
// MakeNode(2, 3) gives depth 1.0, pressure 2.03, displacement -0.6, shear 1.0 and moment 0.0.
NodeRow MakeNode(int stage, int i)
{
  NodeRow n;
  n.node = i;
  // Nodes count from 1, which puts the first one at depth 0.
  n.depth = 0.5 * (i - 1);
  n.pressure = stage + 0.01 * i;
  n.displacement = -0.1 * stage * i;
  n.value4 = i;
  n.shear = 2.0 * stage - i;
  n.moment = 0.5 * stage * i - 3.0;
  n.value7 = 100.0 + i;
  n.value8 = -i;
  return n;
}

DavorStage MakeStage(int number, int nodes)
{
  DavorStage s;
  s.number = number;
  // The first title names 2.000 m while the excavation set below is 1.5, so a reader that took the
  // depth from the title would be caught.
  s.title = number == 1 ? "1단계 굴착 : 2.000 m" : "단계";
  s.excavation = 1.5 * number;
  for (int i = 1; i <= nodes; ++i)
    s.nodes.push_back(MakeNode(number, i));
  return s;
}

// Compares all nine columns in listing order. For a stage written without its last two values the
// table must hold zeros there, not leftovers.
void ExpectNodeTable(const CTDM_ResultStep& step, const DavorStage& stage)
{
  // A failing ASSERT leaves only this helper and the calling test goes on, but it keeps the loops
  // below from indexing a table of the wrong size.
  ASSERT_EQ(step.GetNodeCount(), static_cast<int>(stage.nodes.size()));
  ASSERT_EQ(step.m_matResult.m_nCols, 9);
  for (int r = 0; r < step.GetNodeCount(); ++r)
  {
    const NodeRow& n = stage.nodes[static_cast<std::size_t>(r)];
    const double expected[9] = {static_cast<double>(n.node),
                                n.depth,
                                n.pressure,
                                n.displacement,
                                n.value4,
                                n.shear,
                                n.moment,
                                stage.withValues78 ? n.value7 : 0.0,
                                stage.withValues78 ? n.value8 : 0.0};
    for (int c = 0; c < 9; ++c)
      EXPECT_NEAR(step.m_matResult(r, c), expected[c], kTol) << "row " << r << " column " << c;
  }
}

// Three stages with struts in the listing and the summary; the model holds three stage records
// and two struts.
struct DavorCase
{
  std::vector<DavorStage> stages;
  DavorTotals totals;

  DavorCase()
  {
    for (int s = 1; s <= 3; ++s)
      stages.push_back(MakeStage(s, 6));
    // Row s holds the stage number and nine values of s * 10 + k * 0.5: for stage 2 that is 2,
    // then 20.5 up to 24.5. The ten numbers of a row all differ, so swapped columns are noticed.
    for (int s = 1; s <= 3; ++s)
    {
      std::vector<double> row = {static_cast<double>(s)};
      for (int k = 1; k <= 9; ++k)
        row.push_back(s * 10.0 + k * 0.5);
      totals.pile.push_back(row);
      totals.stageDepth.push_back(1.5 * s);
    }
    // The heading "2" is the highest strut number of the block, and each inner list is one stage
    // with a force per strut.
    totals.strutBlocks.push_back({"2", {{0.0, 0.0}, {12.5, 0.0}, {-20.25, 7.5}}});
  }
};

// Stages count from 1, so the default of -1 matches none and no record gets the depth check.
void AddModelStages(CTDM_Manager& m, int count, int depthCheckStage = -1)
{
  for (int s = 1; s <= count; ++s)
  {
    auto* step = new CStepData_DAVOR;
    step->m_nStep = s;
    step->m_bDepthCheck = s == depthCheckStage ? TRUE : FALSE;
    m.m_arrStepDAVOR.Add(step);
  }
}

// Both files share the name deck because ReadOutput is given only the listing and derives the
// summary path by replacing the extension.
void WriteFiles(const TempDir& dir, const DavorCase& c, bool listing = true, bool totals = true)
{
  if (listing)
    WriteAll(dir.File("deck.out"), MakeDavorListing(c.stages));
  if (totals)
    WriteAll(dir.File("deck.tot"), MakeDavorTotals(c.totals));
}

TEST(DavorRead, EveryStageOfAListingWithItsSummary)
{
  CMessageRecorder messages;
  TempDir dir;
  const DavorCase c;
  WriteFiles(dir, c);
  CTDM_Manager m;
  AddModelStages(m, 3);
  // Two struts match the block headed "2"; any other count above zero would end in
  // SupportMismatch.
  m.AddStrut(1.0, 0.01);
  m.AddStrut(3.0, 0.01);

  EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Read);
  EXPECT_EQ(m.m_bResult, 1);
  EXPECT_EQ(messages.Count(), 0u);
  ASSERT_EQ(m.m_arrResultStep.GetSize(), 3);
  for (int s = 0; s < 3; ++s)
  {
    SCOPED_TRACE(s);
    const CTDM_ResultStep* step = m.m_arrResultStep[s];
    EXPECT_EQ(step->m_nStep, s + 1);
    EXPECT_EQ(step->m_strTitle, c.stages[static_cast<std::size_t>(s)].title.c_str());
    EXPECT_NEAR(step->m_dExcavation, 1.5 * (s + 1), kTol);
    ExpectNodeTable(*step, c.stages[static_cast<std::size_t>(s)]);
  }
  ASSERT_EQ(m.m_matPileForce.m_nRows, 3);
  ASSERT_EQ(m.m_matPileForce.m_nCols, 10);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 10; ++k)
      EXPECT_NEAR(m.m_matPileForce(r, k),
                  c.totals.pile[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)], kTol);
  ASSERT_EQ(m.m_matStrutForce.m_nRows, 3);
  ASSERT_EQ(m.m_matStrutForce.m_nCols, 4);
  // Column 0 is the stage number and column 1 the stage depth, 1.5 * 3 = 4.5. The forces start at
  // column 2, so two struts make four columns.
  EXPECT_NEAR(m.m_matStrutForce(2, 0), 3.0, kTol);
  EXPECT_NEAR(m.m_matStrutForce(2, 1), 4.5, kTol);
  EXPECT_NEAR(m.m_matStrutForce(2, 2), -20.25, kTol);
  EXPECT_NEAR(m.m_matStrutForce(2, 3), 7.5, kTol);
  // The summary has no anchor block, so the anchor table stays unset instead of becoming a table
  // of zeros.
  EXPECT_FALSE(m.m_matAnchorForce.IsValid());
  EXPECT_FALSE(m.m_bSafetyFactor);
}

TEST(DavorRead, ReadingTwiceGivesTheSameResults)
{
  TempDir dir;
  DavorCase c;
  // The case has a depth check, a settlement table and a summary, so every kind of result that
  // could pile up on a second read is present.
  c.stages[2].depthCheck = true;
  c.stages[2].active = 4.0;
  c.stages[2].passive = 6.0;
  c.stages[1].settleDist = {1, 2, 3, 4, 5, 6};
  c.stages[1].settleValue = {10, 8, 6, 4, 2, 0};
  WriteFiles(dir, c);
  CTDM_Manager m;
  m.ReadOutput(dir.File("deck.out").c_str());
  // Taken as copies, because the second read replaces the tables they are compared with.
  const CDMatrix firstTable = m.m_arrResultStep[1]->m_matResult;
  const CDMatrix firstPile = m.m_matPileForce;
  const INT_PTR settle = m.m_arrSettleText.GetSize();
  m.ReadOutput(dir.File("deck.out").c_str());
  // Three stages and not six: a read has to drop the earlier results before it adds its own. The
  // settlement lines and distances below follow the same rule.
  ASSERT_EQ(m.m_arrResultStep.GetSize(), 3);
  EXPECT_TRUE(m.m_arrResultStep[1]->m_matResult == firstTable);
  EXPECT_TRUE(m.m_matPileForce == firstPile);
  EXPECT_EQ(m.m_arrSettleText.GetSize(), settle);
  EXPECT_EQ(m.m_arrSettleDist.GetSize(), 6);
  // Passive 6.0 over active 4.0.
  EXPECT_NEAR(m.m_dSafetyFactor, 1.5, kTol);
}

TEST(DavorRead, NodeLineRepeatedOnTheNextPageIsTakenOnce)
{
  TempDir dir;
  DavorCase c;
  // The page breaks after the third node, whose line then appears twice in the file. The table
  // must still have six rows, with no second row for node 3.
  c.stages[0].pageBreakAfter = 3;
  WriteFiles(dir, c);
  CTDM_Manager m;
  m.ReadOutput(dir.File("deck.out").c_str());
  ASSERT_EQ(m.m_arrResultStep.GetSize(), 3);
  ExpectNodeTable(*m.m_arrResultStep[0], c.stages[0]);
}

TEST(DavorRead, ColumnSevenNeedsALineLongerThan54Characters)
{
  TempDir dir;
  DavorStage stage = MakeStage(1, 2);
  // Without the last two values a node line is exactly 54 characters long, which the check on end
  // - at confirms. The character inserted at its end is therefore the first one of column 7.
  stage.withValues78 = false;
  std::string listing = MakeDavorListing({stage});
  // Give the second node line a 55th character.
  const std::string second = "   2  0.50";
  const std::size_t at = listing.find(second);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = listing.find("\r\n", at);
  ASSERT_EQ(end - at, 54u);
  listing.insert(end, "7");
  WriteAll(dir.File("deck.out"), listing);
  CTDM_Manager m;
  // No summary is written in this test, so the path is set by hand and the listing reader is
  // called directly instead of through ReadOutput.
  m.m_strOutFile = dir.File("deck.out").c_str();
  m.ReadOutputDAVOR();
  ASSERT_EQ(m.m_arrResultStep.GetSize(), 1);
  const CDMatrix& table = m.m_arrResultStep[0]->m_matResult;
  // The untouched first row reads 0 in column 7 and the lengthened second row reads 7. Column 8
  // stays 0 there, as the line ends before it.
  EXPECT_EQ(table(0, 7), 0.0);
  EXPECT_EQ(table(1, 7), 7.0);
  EXPECT_EQ(table(1, 8), 0.0);
}

// The model and the listing both have three stages in the last case, so the mismatch comes from
// the depth check flag alone. A mismatch raises a message but discards nothing: the values, the
// node table and the factor are expected in every case.
TEST(DavorRead, DepthCheckIsTakenFromTheListing)
{
  struct Case
  {
    const char* name;
    int modelStages;     // 0: no model stages, nothing compared
    int modelDepthCheck; // stage number with the depth check in the model, -1 none
    TDMReadStatus status;
    std::size_t messages;
  };
  // clang-format off
  const Case cases[] = {
    {"model without stages",                        0, -1, TDMReadStatus::Read,          0},
    {"model agreeing with the listing",             3,  3, TDMReadStatus::Read,          0},
    {"model without the depth check on that stage", 3, -1, TDMReadStatus::StageMismatch, 1},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    DavorCase c;
    c.stages[2].depthCheck = true;
    c.stages[2].active = 2.0;
    c.stages[2].passive = -3.0;
    WriteFiles(dir, c);
    CTDM_Manager m;
    AddModelStages(m, k.modelStages, k.modelDepthCheck);
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), k.status);
    EXPECT_EQ(messages.Count(), k.messages);
    ASSERT_EQ(m.m_arrResultStep.GetSize(), 3);
    const CTDM_ResultStep* step = m.m_arrResultStep[2];
    EXPECT_NEAR(step->m_dActive, 2.0, kTol);
    EXPECT_NEAR(step->m_dPassive, -3.0, kTol);
    ExpectNodeTable(*step, c.stages[2]);
    EXPECT_TRUE(m.m_bSafetyFactor);
    // The factor is the absolute value of passive over active, so -3.0 over 2.0 gives 1.5.
    EXPECT_NEAR(m.m_dSafetyFactor, std::fabs(-3.0 / 2.0), kTol);
  }
}

TEST(DavorRead, DepthCheckWithoutActiveValueGivesNoSafetyFactor)
{
  CMessageRecorder messages;
  TempDir dir;
  DavorCase c;
  // On its own this stage would give 2.0 / 1.0 = 2. The last stage has the final word, so that
  // earlier factor must not survive.
  c.stages[0].depthCheck = true; // an earlier stage with a factor
  c.stages[0].active = 1.0;
  c.stages[0].passive = 2.0;
  c.stages[2].depthCheck = true;
  c.stages[2].active = 0.0;
  c.stages[2].passive = -3.0;
  WriteFiles(dir, c);
  CTDM_Manager m;
  EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Read);
  // An active value of 0 must not be divided by: the flag is off and the factor is a plain 0, not
  // infinity. The user sees no message box, but the read report holds a note about it.
  EXPECT_FALSE(m.m_bSafetyFactor);
  EXPECT_EQ(m.m_dSafetyFactor, 0.0);
  EXPECT_TRUE(std::isfinite(m.m_dSafetyFactor));
  EXPECT_EQ(messages.Count(), 0u);
  EXPECT_FALSE(m.m_ReadReport.m_arrMessage.IsEmpty());
}

TEST(DavorRead, SettlementOfTheLastStageWithATable)
{
  TempDir dir;
  DavorCase c;
  // The nines of the first stage would appear in the result if the reader kept the first table or
  // appended the later one to it.
  c.stages[0].settleDist = {9, 9, 9, 9, 9, 9};
  c.stages[0].settleValue = {9, 9, 9, 9, 9, 9};
  // The last stage has both a depth check and a settlement table, so reading one must not swallow
  // the lines of the other.
  c.stages[2].depthCheck = true;
  c.stages[2].active = 1;
  c.stages[2].passive = 1;
  c.stages[2].settleDist = {0.0, 2.5, 5.0, 7.5, 10.0, 12.5};
  c.stages[2].settleValue = {12.25, 10.0, 7.5, 4.0, 1.5, 0.0};
  WriteFiles(dir, c);
  CTDM_Manager m;
  m.ReadOutput(dir.File("deck.out").c_str());
  ASSERT_EQ(m.m_arrSettleDist.GetSize(), 6);
  ASSERT_EQ(m.m_arrSettleValue.GetSize(), 6);
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_NEAR(m.m_arrSettleDist[k], c.stages[2].settleDist[static_cast<std::size_t>(k)], kTol);
    EXPECT_NEAR(m.m_arrSettleValue[k], c.stages[2].settleValue[static_cast<std::size_t>(k)], kTol);
  }
  // The lines after the settlement heading up to the closing line of the stage.
  ASSERT_EQ(m.m_arrSettleText.GetSize(), 2);
  // Find returns a position counted from 0, so these two checks also show that the leading blanks
  // of the lines are kept.
  EXPECT_EQ(m.m_arrSettleText[0].Find("( m )"), 7);
  EXPECT_EQ(m.m_arrSettleText[1].Find("Settlement(mm)"), 1);
  // The stage keeps the same number of lines as the manager, which takes over those of the last
  // stage that has a table.
  EXPECT_EQ(m.m_arrResultStep[2]->m_arrSettleText.GetSize(), 2);
}

TEST(DavorRead, SettlementOnlyStageCollectsTheSettlementSections)
{
  CResultLineReader ar;
  // The text walks through the section rules. The Korean heading opens a section; the Next Page
  // line and the rule of equal signs are dropped without ending it, so "1.5  0.5" is still
  // collected. The line about the distance from the wall closes it, which leaves "outside" out. A
  // second heading opens it again until THE END.
  ASSERT_TRUE(ar.SetText(ToFileBytes("   1  0.00   1.000\n"
                                     " 굴착 주변의 지반침하 예측\n"
                                     "  0.0  5.0\n"
                                     "  Next Page\n"
                                     " ======\n"
                                     "  1.5  0.5\n"
                                     "  벽면으로부터 거리 (m)\n"
                                     "  outside\n"
                                     " 굴착 주변의 지반침하 예측\n"
                                     "  2.0\n"
                                     " THE END\n"
                                     "  after the end\n")));
  CTDM_ResultStep step;
  // The text starts with a line shaped like a node row, yet with these arguments the stage must
  // finish with no nodes and still count as read.
  EXPECT_TRUE(step.ReadStepResult(ar, 0, 1));
  EXPECT_EQ(step.GetNodeCount(), 0);
  ASSERT_EQ(step.m_arrSettleText.GetSize(), 3);
  EXPECT_EQ(step.m_arrSettleText[0], "  0.0  5.0");
  EXPECT_EQ(step.m_arrSettleText[1], "  1.5  0.5");
  EXPECT_EQ(step.m_arrSettleText[2], "  2.0");
}

TEST(DavorRead, HeadingsAreSoughtInSequence)
{
  TempDir dir;
  DavorCase c;
  // After heading 1 the reader looks for heading 2, which is absent, and does not jump ahead to 3.
  // One stage is the result, and that is enough for m_bResult to be 1.
  c.stages.erase(c.stages.begin() + 1); // headings 1 and 3
  WriteFiles(dir, c);
  CTDM_Manager m;
  m.ReadOutput(dir.File("deck.out").c_str());
  EXPECT_EQ(m.m_arrResultStep.GetSize(), 1);
  EXPECT_EQ(m.m_bResult, 1);
}

TEST(DavorRead, EveryStageIsReadWhateverTheModelHolds)
{
  struct Case
  {
    const char* name;
    int modelStages;
    TDMReadStatus status;
  };
  // The listing always has three stages. With two or four in the model all three are still stored,
  // neither cut nor padded, and one message tells of the difference. A model without stages has
  // nothing to compare.
  const Case cases[] = {
      {"model with fewer stages", 2, TDMReadStatus::StageMismatch},
      {"model with more stages", 4, TDMReadStatus::StageMismatch},
      {"model without stages", 0, TDMReadStatus::Read},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    const DavorCase c;
    WriteFiles(dir, c);
    CTDM_Manager m;
    AddModelStages(m, k.modelStages);
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), k.status);
    EXPECT_EQ(m.m_arrResultStep.GetSize(), 3);
    EXPECT_EQ(m.m_ReadReport.m_nStageListing, 3);
    EXPECT_EQ(m.m_ReadReport.m_nStageModel, k.modelStages);
    EXPECT_EQ(messages.Count(), k.status == TDMReadStatus::Read ? 0u : 1u);
  }
}

TEST(DavorRead, TruncatedListingKeepsTheCompleteStages)
{
  struct Case
  {
    const char* name;
    int openStage; // 0-based stage whose table never ends (the file stops there)
    LONG result;
  };
  const Case cases[] = {
      {"last stage cut", 2, 1},
      {"only stage cut", 0, 0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    DavorCase c;
    c.stages.resize(static_cast<std::size_t>(k.openStage) + 1);
    // Only the last stage lacks its closing line; those before it stay complete.
    c.stages.back().closed = false;
    WriteAll(dir.File("deck.out"), MakeDavorListing(c.stages));
    // The summary is cut to the same number of stages and loses its strut blocks, which have three
    // rows, so the listing alone accounts for the status and the single message.
    c.totals.pile.resize(c.stages.size());
    c.totals.strutBlocks.clear();
    WriteAll(dir.File("deck.tot"), MakeDavorTotals(c.totals));
    CTDM_Manager m;
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Malformed);
    // With two complete stages before the cut one the result counts as usable, 1; when the cut
    // stage is the only one it is 0.
    EXPECT_EQ(m.m_bResult, k.result);
    ASSERT_EQ(m.m_arrResultStep.GetSize(), k.openStage + 1);
    // The cut stage keeps its place in the array but has no nodes, so code that walks the stages
    // must accept an empty table.
    EXPECT_EQ(m.m_arrResultStep[k.openStage]->GetNodeCount(), 0);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{kBadOutputMessage});
  }
}

TEST(DavorRead, MissingFilesAreToldByTheStatus)
{
  struct Case
  {
    const char* name;
    bool listing, totals;
    TDMReadStatus listingStatus, summaryStatus;
    LONG result;
  };
  // clang-format off
  const Case cases[] = {
    {"no listing",  false, true,  TDMReadStatus::MissingFile, TDMReadStatus::Read,        0},
    {"no summary",  true,  false, TDMReadStatus::Read,        TDMReadStatus::MissingFile, 1},
    {"no files",    false, false, TDMReadStatus::MissingFile, TDMReadStatus::MissingFile, 0},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    const DavorCase c;
    WriteFiles(dir, c, k.listing, k.totals);
    CTDM_Manager m;
    // One absent file is enough for the overall status, so the two entries of the report are
    // needed to tell which one it was. m_bResult follows the listing alone: without a summary it
    // is still 1.
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::MissingFile);
    EXPECT_EQ(m.m_ReadReport.m_nListing, k.listingStatus);
    EXPECT_EQ(m.m_ReadReport.m_nSummary, k.summaryStatus);
    EXPECT_EQ(m.m_bResult, k.result);
    EXPECT_EQ(messages.Count(), 0u);
    // The summary is read even when the listing is absent, so the pile table depends on its own
    // file only.
    EXPECT_EQ(m.m_matPileForce.IsValid(), k.totals ? TRUE : FALSE);
  }
}

TEST(DavorRead, EmptyPathReadsNothing)
{
  CTDM_Manager m;
  // An empty path is reported as a missing file in the same way as a name that does not exist, and
  // no result is set.
  EXPECT_EQ(m.ReadOutput(""), TDMReadStatus::MissingFile);
  EXPECT_EQ(m.m_bResult, 0);
  EXPECT_EQ(m.m_ReadReport.m_nSummary, TDMReadStatus::MissingFile);
}

TEST(DavorRead, ForceTableBlocksAreSizedFromTheirHeadings)
{
  TempDir dir;
  DavorCase c;
  c.totals.strutBlocks.clear();
  // Blocks headed 10, 20 and 25: 10, 10 and 5 struts; support k of stage s has force s + k / 100.
  int first = 0;
  for (int highest : {10, 20, 25})
  {
    CString heading;
    heading.Format("%d", highest);
    // The heading names the highest strut of the block, not its size, so the widths follow from
    // differences: 10 - 0, 20 - 10 and 25 - 20.
    TotBlock block{heading.str(), {}};
    for (int s = 1; s <= 3; ++s)
    {
      std::vector<double> forces;
      for (int k = first; k < highest; ++k)
        forces.push_back(s + k / 100.0);
      block.forces.push_back(forces);
    }
    c.totals.strutBlocks.push_back(block);
    first = highest;
  }
  c.totals.anchorBlocks.push_back({"1", {{-1.5}, {-2.5}, {-3.5}}});
  WriteFiles(dir, c);
  CTDM_Manager m;
  // The supports have to match the blocks, 25 struts and one anchor, or the read would end in
  // SupportMismatch instead of Read.
  for (int k = 0; k < 25; ++k)
    m.AddStrut(k, 0.01);
  m.AddAnchor(3.0, 0.001, 30.0);
  EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Read);
  ASSERT_EQ(m.m_arrStrutBlock.GetSize(), 3);
  EXPECT_EQ(m.m_arrStrutBlock[0], 10);
  EXPECT_EQ(m.m_arrStrutBlock[1], 10);
  EXPECT_EQ(m.m_arrStrutBlock[2], 5);
  ASSERT_EQ(m.m_matStrutForce.m_nRows, 3);
  // 25 force columns follow the stage number and the stage depth. The columns run on across the
  // blocks, so strut index 12 of stage 2 is found in column 14 with a force of 2.12.
  ASSERT_EQ(m.m_matStrutForce.m_nCols, 27);
  for (int s = 1; s <= 3; ++s)
    for (int k = 0; k < 25; ++k)
      EXPECT_NEAR(m.m_matStrutForce(s - 1, 2 + k), s + k / 100.0, kTol) << "stage " << s << " strut " << k;
  ASSERT_EQ(m.m_matAnchorForce.m_nCols, 3);
  EXPECT_NEAR(m.m_matAnchorForce(1, 2), -2.5, kTol);
  EXPECT_EQ(m.m_arrAnchorBlock.GetSize(), 1);
}

TEST(DavorRead, InconsistentSummaryBlocksAreReportedAndKeptInBounds)
{
  struct Case
  {
    const char* name;
    std::vector<TotBlock> blocks;
    int columns;             // of the strut table, 0 for none
    double forceOfLastStrut; // stage 1, last column
  };
  const std::vector<std::vector<double>> two = {{1, 2}, {1, 2}, {1, 2}};
  const std::vector<std::vector<double>> three = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
  // In each case the table must have six columns: stage, depth and four struts. Headings "2", "1",
  // "4" give 2 columns, then none because 1 is not above 2, then 4 - 2 = 2 more. The heading "x4"
  // adds none either. The fourth row with its nines has no stage and must not be stored.
  const Case cases[] = {
      {"heading going back", {{"2", two}, {"1", three}, {"4", two}}, 6, 2},
      {"heading that is not a number", {{"2", two}, {"x4", two}, {"4", two}}, 6, 2},
      {"block with more forces than its heading", {{"2", three}, {"4", three}}, 6, 2},
      {"more rows than stages", {{"2", {{1, 2}, {1, 2}, {1, 2}, {9, 9}}}, {"4", two}}, 6, 2},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    DavorCase c;
    c.totals.strutBlocks = k.blocks;
    WriteFiles(dir, c);
    CTDM_Manager m;
    // Four struts match the highest heading "4", so no support mismatch gets mixed into the
    // status.
    for (int s = 0; s < 4; ++s)
      m.AddStrut(s, 0.01);
    const TDMReadStatus status = m.ReadOutput(dir.File("deck.out").c_str());
    // The width is asserted first because the next line indexes the last column.
    ASSERT_EQ(m.m_matStrutForce.m_nCols, k.columns);
    EXPECT_NEAR(m.m_matStrutForce(0, k.columns - 1), k.forceOfLastStrut, kTol);
    if (std::string(k.name) == "block with more forces than its heading")
    {
      // Forces beyond a block's count are not read; nothing is inconsistent in the headings.
      EXPECT_EQ(status, TDMReadStatus::Read);
      // Column 3 is the second strut of the first block. A 3 here would mean that the surplus
      // force had moved the columns.
      EXPECT_NEAR(m.m_matStrutForce(0, 3), 2, kTol);
      EXPECT_EQ(messages.Count(), 0u);
    }
    else
    {
      EXPECT_EQ(status, TDMReadStatus::Malformed);
      // The status is kept per file: the listing counts as read although the overall result is
      // Malformed, and the report's first message names deck.tot as the source.
      EXPECT_EQ(m.m_ReadReport.m_nListing, TDMReadStatus::Read);
      EXPECT_EQ(messages.Texts(), std::vector<CString>{kBadOutputMessage});
      ASSERT_FALSE(m.m_ReadReport.m_arrMessage.IsEmpty());
      EXPECT_NE(m.m_ReadReport.m_arrMessage[0].Find("deck.tot"), -1);
    }
  }
}

TEST(DavorRead, SummaryThatDoesNotFitTheModelIsReported)
{
  struct Case
  {
    const char* name;
    int struts;
    int pileRows;
    TDMReadStatus status;
  };
  // clang-format off
  const Case cases[] = {
    {"forces of two struts for three",      3, 3, TDMReadStatus::SupportMismatch},
    {"model without struts is not compared", 0, 3, TDMReadStatus::Read},
    {"summary of two stages for three",     2, 2, TDMReadStatus::StageMismatch},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMessageRecorder messages;
    TempDir dir;
    DavorCase c;
    // The rows of the pile table and of the strut blocks are cut together, so the summary agrees
    // with itself and differs only from the listing or the model.
    c.totals.pile.resize(static_cast<std::size_t>(k.pileRows));
    for (TotBlock& b : c.totals.strutBlocks)
      b.forces.resize(static_cast<std::size_t>(k.pileRows));
    WriteFiles(dir, c);
    CTDM_Manager m;
    // No stages are added to the model, so in the last case the two summary rows are measured
    // against the three stages of the listing. Its two struts agree with the block, which leaves
    // the stage count as the only difference.
    for (int s = 0; s < k.struts; ++s)
      m.AddStrut(s, 0.01);
    EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), k.status);
    // The listing is complete, so the overall status is that of the summary.
    EXPECT_EQ(m.m_ReadReport.m_nSummary, k.status);
    EXPECT_EQ(messages.Count(), k.status == TDMReadStatus::Read ? 0u : 1u);
  }
}

TEST(DavorRead, BothFilesBadGiveOneMessageEach)
{
  CMessageRecorder messages;
  TempDir dir;
  DavorCase c;
  // Each file gets one open table, the pile table in the summary and the last stage in the
  // listing. The strut blocks are removed so that they add no message of their own.
  c.totals.pileClosed = false;
  c.totals.strutBlocks.clear();
  c.stages[2].closed = false;
  WriteFiles(dir, c);
  CTDM_Manager m;
  EXPECT_EQ(m.ReadOutput(dir.File("deck.out").c_str()), TDMReadStatus::Malformed);
  // The two files report separately: the same text is expected twice and is not merged into one
  // message.
  EXPECT_EQ(messages.Texts(), (std::vector<CString>{kBadOutputMessage, kBadOutputMessage}));
}

TEST(DavorRead, SummaryPathReplacesTheExtension)
{
  struct Case
  {
    const char* path;
    const char* summary;
  };
  // clang-format off
  const Case cases[] = {
    {"work/deck.out",          "work/deck.tot"},
    {"deck.o",                 "deck.tot"},
    {"work/deck",              "work/deck.tot"},
    {"work.v2/result",         "work.v2/result.tot"},
    {"C:\\work\\result.OUT",   "C:\\work\\result.tot"},
    {"work/.out",              "work/.out.tot"},
    {"결과_단면1.out",          "결과_단면1.tot"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    // The paths cover what counts as an extension. Only a dot in the last part of the path does,
    // so the folder work.v2 stays whole, with either kind of slash before the name. A name that
    // begins with its only dot, .out, has no extension and gets .tot appended. The old extension
    // may have any length or case.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(CTDM_Manager::GetTotFilePath(c.path), c.summary);
  }
}

} // namespace
} // namespace ksar::test
