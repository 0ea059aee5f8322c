// The wall and ground checks on results of the engine: the example section (timber lagging over
// H-piles) analysed by the sxr program, read back, and run through the driver's whole calculation.
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "RunProgram.h"
#include "TempDir.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace ksar::test;

namespace
{

TEST(CalcWallEngine, LaggingAndGroundChecksOnEngineResults)
{
  CCalcSection fx;
  fx.Root().m_nUnitType = 0;
  fx.Root().SetStringUnitType();
  TempDir dir;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  const std::string deck = dir.File("lagging.dat");
  ASSERT_TRUE(calc.m_pSectionFem->MakeInputData(deck.c_str(), 0));
  const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
  ASSERT_TRUE(run.m_bExited && run.m_nExitCode == 0) << run.m_strStderr;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  ASSERT_EQ(model.ReadOutput(dir.File("lagging.out").c_str()), TDMReadStatus::Read);

  calc.CalculateAll(0);
  ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
  const auto& wall = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0]);
  ASSERT_EQ(wall.GetWallType(), CKsarCalcSoilWall::kTimberLagging);
  const CKsarCalcToryoPan& lagging = *wall.m_pCalcToryoPan;
  ASSERT_TRUE(lagging.HasResult());
  ASSERT_FALSE(lagging.IsRefused());
  // The governing pressure is the analysis' largest over the bit, rounded as the chapter shows it.
  EXPECT_EQ(lagging.m_dLoad, RoundHalfUp(calc.GetSoilWallMax(2, 1, 0, 10), 3));
  EXPECT_GT(lagging.m_dLoad, 0);
  // One row per distinct excavation stage on the bit, each on the wall between its top and tip.
  ASSERT_GT(lagging.GetRowCount(), 0);
  ASSERT_GE(lagging.m_nDesignRow, 0);
  ASSERT_LT(lagging.m_nDesignRow, lagging.GetRowCount());
  for (INT_PTR i = 0; i < lagging.GetRowCount(); ++i)
  {
    EXPECT_LE(lagging.m_arrEL[i], 10.0 + 1e-9);
    EXPECT_GE(lagging.m_arrEL[i], -1e-9);
    EXPECT_LE(lagging.m_arrLoad[i], lagging.m_arrLoad[lagging.m_nDesignRow]);
    // The engine's stages excavate in steps; a stage card without a depth makes no row, and the same
    // depth after it makes a row of its own.
    if (i > 0)
    {
      EXPECT_LE(lagging.m_arrEL[i], lagging.m_arrEL[i - 1]) << "deeper stage by stage";
    }
  }
  CString strText;
  const int nPass = calc.IsStressSoilWall(strText, 0);
  EXPECT_EQ(strText, nPass ? "토류판    O.K" : "토류판    N.G");

  ASSERT_TRUE(calc.m_pCalcHeaving->HasResult());
  ASSERT_TRUE(calc.m_pCalcBoiling->HasResult());
  CChapterSheet sheet;
  lagging.WriteCalcLoad(sheet.text.get(), 3, 1, 1, 1);
  lagging.WriteCalcThick(sheet.text.get(), 3, 1, 4, 1);
  lagging.WriteCalcStress(sheet.text.get(), 3, 1, 6, 1);
  lagging.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
  calc.m_pCalcHeaving->WriteCalcHeaving(sheet.text.get(), 4, 1, 1);
  calc.m_pCalcBoiling->WriteCalcBoiling(sheet.text.get(), 4, 3, 1);
  sheet.ExpectNoMarkup();
  EXPECT_TRUE(sheet.HasNumber(lagging.m_dLoad));
  EXPECT_EQ(sheet.Find("4.1 지지력 공식에 의한 안정성 검토").size(), 1u);
}

} // namespace
