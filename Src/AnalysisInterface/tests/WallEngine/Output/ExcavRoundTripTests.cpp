// The EXCAV listing written by the engine, read back by the analysis interface's EXCAV readers
// (ReadOutput of an EXCAV model): every stage, node and support force, the settlement lines kept
// as text, titles carrying the readers' markers; and the same wall's DAVOR listing read by the
// DAVOR readers gives the same values.
#include "Analysis/GroundSettlement.h"
#include "Fixtures/ExcavFixtures.h"
#include "Output/ExcavListingWriter.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"

#include "Excav/StepDataEXCAV.h"
#include "Model/TDM_Manager.h"
#include "Results/ResultStep.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace ksar::test
{
namespace
{

// Half a unit of the third decimal, and a little more where a wide value gave up decimals.
double Printed(double value)
{
  return 5e-4 + 1e-5 * std::fabs(value);
}

// The EXCAV model of the hand-written wall as the readers need it: one anchor, one strut and the
// stages with their depths (negative downward).
void BuildExcavModel(CTDM_Manager& m, const CEngineRun& run)
{
  m.AddAnchor_Excav(0, 4, 12, 30, 0, 0);
  m.AddStrut_Excav("STRUT", 0, 0, 92.18, 0, 10, 0, 1, 0, 0);
  for (const CWallStageResult& r : run.m_arrResult)
  {
    auto* step = new CStepData_EXCAV;
    step->m_dExcavation = -r.m_dExcavation;
    m.m_arrStepEXCAV.Add(step);
  }
}

// The engine's EXCAV listing of run written beside the deck and read back by an EXCAV model.
void ReadExcavListing(CTDM_Manager& m, const CEngineRun& run, const TempDir& dir)
{
  const std::string path = dir.File("wall.out");
  WriteAll(path, WriteExcavListing(*run.m_pAnalysis, run.m_arrResult));
  EXPECT_EQ(m.ReadOutput(path.c_str()), TDMReadStatus::Read);
  for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
    ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
}

// Fields of 8 from byte start of a settlement line.
std::vector<double> SettlementFields(const CString& line, std::size_t start)
{
  std::vector<double> fields;
  const std::string text = line.str();
  for (std::size_t at = start; at + 8 <= text.size(); at += 8)
  {
    std::istringstream in(text.substr(at, 8));
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    fields.push_back(value);
  }
  return fields;
}

void ExpectEveryValue(const CTDM_Manager& m, const CEngineRun& run)
{
  ASSERT_EQ(m.m_arrResultStep.GetSize(), static_cast<INT_PTR>(run.m_arrResult.size()));
  ASSERT_EQ(m.m_matAnchorForce.m_nRows, static_cast<int>(run.m_arrResult.size()));
  ASSERT_EQ(m.m_matStrutForce.m_nRows, static_cast<int>(run.m_arrResult.size()));
  for (std::size_t s = 0; s < run.m_arrResult.size(); ++s)
  {
    SCOPED_TRACE(s + 1);
    const CWallStageResult& r = run.m_arrResult[s];
    const CDMatrix& t = m.m_arrResultStep[static_cast<INT_PTR>(s)]->m_matResult;
    ASSERT_EQ(t.m_nRows, static_cast<int>(r.m_arrNode.size()));
    for (std::size_t i = 0; i < r.m_arrNode.size(); ++i)
    {
      const CWallNodeResult& n = r.m_arrNode[i];
      const int row = static_cast<int>(i);
      EXPECT_EQ(t(row, 0), static_cast<double>(i + 1));
      EXPECT_NEAR(t(row, 1), -n.m_dDepth, 5e-4);
      EXPECT_NEAR(t(row, 2), n.m_dEarthPressure, Printed(n.m_dEarthPressure)) << i;
      EXPECT_NEAR(t(row, 3), n.m_dDisplacement * 1000, Printed(n.m_dDisplacement * 1000)) << i;
      // The EXCAV reader takes shear and moment as printed: the engine's own signs.
      EXPECT_NEAR(t(row, 5), n.m_dShear, Printed(n.m_dShear)) << i;
      EXPECT_NEAR(t(row, 6), n.m_dMoment, Printed(n.m_dMoment)) << i;
    }
    const int row = static_cast<int>(s);
    const CWallSupportResult& anchor = r.m_arrAnchor[0];
    const CWallSupportResult& strut = r.m_arrStrut[0];
    EXPECT_NEAR(m.m_matAnchorForce(row, 2), anchor.m_bActive ? anchor.m_dMemberForce : 0.0, 5e-3);
    EXPECT_NEAR(m.m_matStrutForce(row, 2), strut.m_bActive ? strut.m_dMemberForce : 0.0, 5e-3);
    EXPECT_NEAR(m.m_matStrutForce(row, 1), -r.m_dExcavation, 1e-9);
  }
}

TEST(ExcavRoundTrip, ReadersTakeEveryStageNodeAndSupport)
{
  const auto run = AnalyseExcavDeckBytes(JoinDeckLines(ExcavWallLines()));
  CTDM_Manager m(1);
  BuildExcavModel(m, *run);
  TempDir dir;
  ReadExcavListing(m, *run, dir);
  EXPECT_EQ(m.m_bResult, 1);
  ExpectEveryValue(m, *run);
  // Only the depth line of the reaction table gives supports: the anchor, then the strut.
  ASSERT_EQ(m.m_arrSupportKind.GetSize(), 2);
  EXPECT_EQ(m.m_arrSupportKind[0], 1.0);
  EXPECT_EQ(m.m_arrSupportKind[1], 0.0);

  // The settlement lines of the last stage are kept as text, with the engine's values in them.
  const CWallStageResult& last = run->m_arrResult.back();
  ASSERT_TRUE(last.m_bSettlement);
  const CWallSettlement& settlement = last.m_settlement;
  bool bDistances = false, bValues = false, bWall = false;
  for (INT_PTR i = 0; i < m.m_arrSettleText.GetSize(); ++i)
  {
    const CString& line = m.m_arrSettleText[i];
    // Distances from byte 17, settlements from byte 16, as the DAVOR listing gives them.
    if (line.Find("Distance") >= 0)
    {
      bDistances = true;
      const std::vector<double> fields = SettlementFields(line, 17);
      ASSERT_EQ(fields.size(), static_cast<std::size_t>(WALL_SETTLEMENT_POINTS)) << line.str();
      for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
        EXPECT_NEAR(fields[static_cast<std::size_t>(k)],
                    settlement.m_arrDistance[static_cast<std::size_t>(k)], 5e-4)
            << k;
    }
    else if (line.Find("Settlement(mm)") >= 0)
    {
      bValues = true;
      const std::vector<double> fields = SettlementFields(line, 16);
      ASSERT_EQ(fields.size(), static_cast<std::size_t>(WALL_SETTLEMENT_POINTS)) << line.str();
      for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
        EXPECT_NEAR(fields[static_cast<std::size_t>(k)],
                    settlement.m_arrValue[static_cast<std::size_t>(k)] * 1000, 5e-4)
            << k;
    }
    else if (line.Find("Sw =") >= 0)
    {
      bWall = true;
    }
    EXPECT_EQ(line.Find("THE END"), -1) << line.str();
  }
  EXPECT_TRUE(bDistances && bValues && bWall) << m.m_arrSettleText.GetSize() << " settlement lines";
}

TEST(ExcavRoundTrip, TitlesCarryingTheReadersMarkersDoNotMisleadThem)
{
  const char* const titles[] = {
      "THE END",
      "각 굴착 단계별 버팀대 지점의 반력 집계표",
      "굴착 주변의 지반침하 예측 벽면으로부터 거리",
      " 각 절점의 변위 집계표  Next Page",
  };
  for (const char* title : titles)
  {
    SCOPED_TRACE(title);
    std::vector<std::string> lines = ExcavWallLines();
    lines[1] = "TITLE/  " + Utf8ToCp949(title);
    const auto run = AnalyseExcavDeckBytes(JoinDeckLines(lines));
    CTDM_Manager m(1);
    BuildExcavModel(m, *run);
    TempDir dir;
    ReadExcavListing(m, *run, dir);
    ExpectEveryValue(m, *run);
    EXPECT_EQ(m.m_arrSupportKind.GetSize(), 2);
  }
}

TEST(ExcavRoundTrip, BothPathsReadTheSameValues)
{
  // The DAVOR twin's listing and totals read by a DAVOR model with the same supports.
  const auto davorRun = AnalyseDeckBytes(JoinDeckLines(ExcavWallDavorLines()));
  CTDM_Manager davor(0);
  davor.AddStrut(1.0, 0.009218);
  davor.AddAnchor(4.0, 0.0004, 30.0);
  TempDir davorDir;
  WriteAll(davorDir.File("wall.out"), WriteWallListing(*davorRun->m_pAnalysis, davorRun->m_arrResult));
  WriteAll(davorDir.File("wall.tot"), WriteWallTotals(*davorRun->m_pAnalysis, davorRun->m_arrResult));
  EXPECT_EQ(davor.ReadOutput(davorDir.File("wall.out").c_str()), TDMReadStatus::Read);
  for (INT_PTR i = 0; i < davor.m_ReadReport.m_arrMessage.GetSize(); ++i)
    ADD_FAILURE() << davor.m_ReadReport.m_arrMessage[i].str();

  const auto excavRun = AnalyseExcavDeckBytes(JoinDeckLines(ExcavWallLines()));
  CTDM_Manager excav(1);
  BuildExcavModel(excav, *excavRun);
  TempDir excavDir;
  ReadExcavListing(excav, *excavRun, excavDir);

  ASSERT_EQ(excav.m_arrResultStep.GetSize(), davor.m_arrResultStep.GetSize());
  for (INT_PTR s = 0; s < davor.m_arrResultStep.GetSize(); ++s)
  {
    SCOPED_TRACE(s + 1);
    const CDMatrix& d = davor.m_arrResultStep[s]->m_matResult;
    const CDMatrix& e = excav.m_arrResultStep[s]->m_matResult;
    ASSERT_EQ(e.m_nRows, d.m_nRows);
    for (int row = 0; row < d.m_nRows; ++row)
    {
      EXPECT_NEAR(e(row, 1), -d(row, 1), 5e-3) << "depth, node " << row + 1;
      for (int column : {2, 3, 5, 6})
        EXPECT_NEAR(e(row, column), d(row, column), 2 * Printed(d(row, column)))
            << "column " << column << ", node " << row + 1;
    }
    const int row = static_cast<int>(s);
    EXPECT_NEAR(excav.m_matStrutForce(row, 2), davor.m_matStrutForce(row, 2), 1e-2);
    EXPECT_NEAR(excav.m_matAnchorForce(row, 2), davor.m_matAnchorForce(row, 2), 1e-2);
  }
  EXPECT_NEAR(excav.GetValueStrutForceMax(1), davor.GetValueStrutForceMax(1), 1e-2);
}

} // namespace
} // namespace ksar::test
