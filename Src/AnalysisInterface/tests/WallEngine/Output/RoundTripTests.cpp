// The listing and totals written by the engine, read back by the analysis interface's readers
// (ReadOutput): every stage, node and support force, the force tables wrapped into blocks, the
// writer's golden deck, the ground settlement lines, and texts that carry the readers' markers.
#include "Analysis/GroundSettlement.h"
#include "Fixtures/ModelDecks.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ksar::test
{
namespace
{

// Writes the engine's results as <dir>/deck.out and deck.tot and returns the listing's path.
std::string WriteResults(const CEngineRun& run, const TempDir& dir)
{
  WriteAll(dir.File("deck.out"), WriteWallListing(*run.m_pAnalysis, run.m_arrResult));
  WriteAll(dir.File("deck.tot"), WriteWallTotals(*run.m_pAnalysis, run.m_arrResult));
  return dir.File("deck.out");
}

// Half a unit of the last printed decimal, and a little more where a wide value gave up decimals.
double Printed(double value, int decimals)
{
  return 0.5 * std::pow(10.0, -decimals) + 1e-5 * std::fabs(value);
}

// The reader's tables against the engine's results.
void ExpectReadBack(const CTDM_Manager& m, const CEngineRun& run)
{
  ASSERT_EQ(m.m_arrResultStep.GetSize(), static_cast<INT_PTR>(run.m_arrResult.size()));
  for (std::size_t s = 0; s < run.m_arrResult.size(); ++s)
  {
    SCOPED_TRACE(s + 1);
    const CWallStageResult& r = run.m_arrResult[s];
    const CTDM_ResultStep& step = *m.m_arrResultStep[static_cast<INT_PTR>(s)];
    EXPECT_EQ(step.m_nStep, static_cast<LONG>(s) + 1);
    EXPECT_EQ(step.m_strTitle.str(), Cp949ToUtf8(r.m_strTitle));
    EXPECT_NEAR(step.m_dExcavation, r.m_dExcavation, 5e-4);
    ASSERT_EQ(step.GetNodeCount(), static_cast<int>(r.m_arrNode.size()));
    for (std::size_t i = 0; i < r.m_arrNode.size(); ++i)
    {
      const CWallNodeResult& n = r.m_arrNode[i];
      const CDMatrix& t = step.m_matResult;
      const int row = static_cast<int>(i);
      EXPECT_EQ(t(row, 0), static_cast<double>(i + 1));
      EXPECT_NEAR(t(row, 1), n.m_dDepth, Printed(n.m_dDepth, 2));
      EXPECT_NEAR(t(row, 2), n.m_dEarthPressure, Printed(n.m_dEarthPressure, 3));
      EXPECT_NEAR(t(row, 3), n.m_dDisplacement * 1000, Printed(n.m_dDisplacement * 1000, 3));
      EXPECT_NEAR(t(row, 4), n.m_dReaction, Printed(n.m_dReaction, 3));
      // The reader negates the printed shear and moment back to the engine's signs.
      EXPECT_NEAR(t(row, 5), n.m_dShear, Printed(n.m_dShear, 3));
      EXPECT_NEAR(t(row, 6), n.m_dMoment, Printed(n.m_dMoment, 3));
      EXPECT_NEAR(t(row, 7), n.m_dWaterPressure, Printed(n.m_dWaterPressure, 3));
      EXPECT_EQ(t(row, 8), 0.0);
    }
    // Totals: the pile-force row and the forces along every member.
    ASSERT_GT(m.m_matPileForce.m_nRows, static_cast<int>(s));
    const int row = static_cast<int>(s);
    EXPECT_EQ(m.m_matPileForce(row, 0), static_cast<double>(s + 1));
    const double pile[] = {r.m_maxDisplacement.m_dValue * 1000,
                           r.m_maxMoment.m_dValue,
                           r.m_maxMoment.m_dDepth,
                           r.m_minMoment.m_dValue,
                           r.m_minMoment.m_dDepth,
                           r.m_maxShear.m_dValue,
                           r.m_maxShear.m_dDepth,
                           r.m_minShear.m_dValue,
                           r.m_minShear.m_dDepth};
    for (int k = 0; k < 9; ++k)
      EXPECT_NEAR(m.m_matPileForce(row, k + 1), pile[k], Printed(pile[k], k % 2 == 0 && k > 0 ? 2 : 3)) << k;
    for (std::size_t k = 0; k < r.m_arrStrut.size(); ++k)
    {
      const double f = r.m_arrStrut[k].m_bActive ? r.m_arrStrut[k].m_dMemberForce : 0.0;
      EXPECT_NEAR(m.m_matStrutForce(row, static_cast<int>(k) + 2), f, Printed(f, 2)) << "strut " << k + 1;
      EXPECT_NEAR(m.m_matStrutForce(row, 1), r.m_dExcavation, 5e-4);
    }
    for (std::size_t k = 0; k < r.m_arrAnchor.size(); ++k)
    {
      const double f = r.m_arrAnchor[k].m_bActive ? r.m_arrAnchor[k].m_dMemberForce : 0.0;
      EXPECT_NEAR(m.m_matAnchorForce(row, static_cast<int>(k) + 2), f, Printed(f, 2)) << "anchor " << k + 1;
    }
  }
}

TEST(RoundTrip, ReadersTakeEveryStageNodeAndForce)
{
  struct Case
  {
    const char* name;
    double scale;
  };
  const Case cases[] = {{"tonf and m", 1.0}, {"SI", 10.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildStagedWall(m, c.scale, 1.8, 0.9, 0.3);
    const auto run = AnalyseModel(m);
    TempDir dir;
    EXPECT_EQ(m.ReadOutput(WriteResults(*run, dir).c_str()), TDMReadStatus::Read);
    for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
      ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
    EXPECT_EQ(m.m_bResult, 1);
    EXPECT_EQ(m.m_matStrutForce.m_nCols, 2 + 2);
    EXPECT_EQ(m.m_matAnchorForce.m_nCols, 2 + 1);
    ExpectReadBack(m, *run);
    // The queries the checks use see the engine's extremes.
    EXPECT_NEAR(m.GetValueStrutForceMax(1), std::fabs(run->m_arrResult.back().m_arrStrut[1].m_dMemberForce),
                0.01);
  }
}

TEST(RoundTrip, ForceTablesWrapIntoBlocksOfNine)
{
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 14.0, 0, 0);
  m.AddVWall(14.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  for (int k = 0; k < 12; ++k)
    m.AddStrut(0.5 + 0.25 * k, 0.005, 10.0, 3.0, 1.0 * k, 0.0, 0.0, 0.0, 0, 0, 0);
  SetExcavation(AddStage(m, "excavation 4"), 4.0);
  CStepData_DAVOR* install = AddStage(m, "struts");
  for (LONG k = 1; k <= 10; ++k)
    SetSupportCard(install, false, 0, k);
  CStepData_DAVOR* more = AddStage(m, "two more struts");
  SetSupportCard(more, false, 0, 11);
  SetSupportCard(more, false, 0, 12);
  const auto run = AnalyseModel(m);
  TempDir dir;
  EXPECT_EQ(m.ReadOutput(WriteResults(*run, dir).c_str()), TDMReadStatus::Read);
  ASSERT_EQ(m.m_arrStrutBlock.GetSize(), 2);
  EXPECT_EQ(m.m_arrStrutBlock[0], 9.0);
  EXPECT_EQ(m.m_arrStrutBlock[1], 3.0);
  EXPECT_EQ(m.m_matStrutForce.m_nCols, 2 + 12);
  ExpectReadBack(m, *run);
}

TEST(RoundTrip, StageNumbersOfThreeDigits)
{
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 6.0, 0, 0);
  m.AddVWall(6.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.5;
  for (int s = 0; s < 120; ++s)
    SetExcavation(AddStage(m, "stage title"), 0.01 * (s / 20));
  const auto run = AnalyseModel(m);
  TempDir dir;
  EXPECT_EQ(m.ReadOutput(WriteResults(*run, dir).c_str()), TDMReadStatus::Read);
  ExpectReadBack(m, *run);
}

TEST(RoundTrip, GoldenDeckOfTheWriter)
{
  // The writer's golden deck (one strut, one anchor, three stages, the last with the depth check)
  // through the engine and back: the reader takes the depth check of the last stage.
  const auto run = AnalyseDeckBytes(ReadAll(std::string(KSAR_TEST_DATA_DIR) + "/davor_three_stages.dat"));
  CTDM_Manager m;
  m.AddStrut(1.5, 0.0119, 5.0, 3.0, 40.0, 5.0, 0.0, 0.0, 0, 12, 0);
  m.AddAnchor(3.5, 0.000416, 30.0, 12.0, 2.0, 35.0, 10.0, 0.0, 0, "anchor");
  for (int s = 0; s < 3; ++s)
    AddStage(m, "stage")->m_bDepthCheck = s == 2 ? TRUE : FALSE;
  TempDir dir;
  EXPECT_EQ(m.ReadOutput(WriteResults(*run, dir).c_str()), TDMReadStatus::Read);
  for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
    ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
  ExpectReadBack(m, *run);
  const CWallDepthCheck& check = run->m_arrResult.back().m_depthCheck;
  ASSERT_TRUE(run->m_arrResult.back().m_bDepthCheck);
  EXPECT_EQ(m.m_bSafetyFactor, TRUE);
  EXPECT_NEAR(m.m_dSafetyFactor, std::fabs(check.m_dPassive / check.m_dActive),
              1e-3 * std::fabs(check.m_dPassive / check.m_dActive));
}

TEST(RoundTrip, TextsCarryingTheReadersMarkersDoNotMisleadThem)
{
  // Titles and names the user typed with the readers' markers in them.
  CTDM_Manager m;
  BuildStagedWall(m, 1.0, 1.8, 0.9, 0.3);
  m.m_strTitle = "Step No.   1  Note Active Passive ( m ) Settlement(mm) 1.2 is recommended";
  m.m_arrSoil[0]->m_strName = "Step No.   2 see FOUNDATION ANALYSIS";
  m.m_arrStepDAVOR[1]->m_strTitle = "Note  1  0.00 Step No.   3";
  m.m_bNoEcho = FALSE;
  const auto run = AnalyseModel(m);
  TempDir dir;
  const std::string listingPath = WriteResults(*run, dir);
  EXPECT_EQ(m.ReadOutput(listingPath.c_str()), TDMReadStatus::Read);
  ExpectReadBack(m, *run);

  // Marker lines of the listing: one heading, one depth line and one closing line per stage.
  const std::string listing = ReadAll(listingPath);
  int headings = 0, depths = 0, notes = 0, firstNodes = 0;
  std::size_t start = 0;
  while (start < listing.size())
  {
    const std::size_t end = listing.find("\r\n", start);
    const std::string line = listing.substr(start, end - start);
    start = end == std::string::npos ? listing.size() : end + 2;
    if (line.rfind(" Step No.  ", 0) == 0)
      ++headings;
    if (line.find("EXCAVATION DEPTH") != std::string::npos)
      ++depths;
    if (line.rfind(" Note : ", 0) == 0)
      ++notes;
    if (line.rfind("   1  0.00", 0) == 0)
      ++firstNodes;
    // Node lines: a node number in bytes 0-3, the depth in 5-9 and byte 10 blank.
    if (line.size() >= 66 && line.find_first_not_of(" 0123456789", 0) >= 4 && line[3] != ' ')
    {
      EXPECT_EQ(line[4], ' ') << line;
      EXPECT_EQ(line[10], ' ') << line;
    }
  }
  EXPECT_EQ(headings, 8);
  EXPECT_EQ(depths, 8);
  EXPECT_EQ(notes, 8);
  EXPECT_EQ(firstNodes, 8);
  EXPECT_EQ(listing.find("TOTAL SOLUTION TIME"), std::string::npos);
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
