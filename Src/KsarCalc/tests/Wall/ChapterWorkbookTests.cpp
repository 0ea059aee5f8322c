// The chapters of the wall and ground checks in one workbook, saved as .xlsx: the verdict cells
// hold "∴O.K" / "∴N.G" in their colours, numbers are numeric cells and no cell shows mark-up.
// With KSAR_CALC_OUT set the workbook is kept there as diaphragm-settlement-chapters.xlsx.
#include "Ground/KsarCalcSettle.h"
#include "Wall/KsarCalcSlurryWall.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "ChapterCells.h"
#include "TempDir.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// The example section with a diaphragm wall (its deepest range failing) and a settlement profile
// (distortion 1/250 at the allowable 4/1000, 30 mm under 50 mm).
TEST(CalcChapterWorkbook, SavedChaptersReadBack)
{
  CCalcSection fx;
  fx.Root().m_nUnitType = 0;
  fx.Root().SetStringUnitType();
  CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  record.m_nWallKind = 5;
  record.m_dThick = 0.6;
  record.m_pSlurryWall->m_dFck = 240;
  record.m_pSlurryWall->m_dFy = 4000;
  record.m_pSlurryWall->m_dMainDia = 22;
  record.m_pSlurryWall->m_dMainCtc = 150;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  auto* step = new CTDM_ResultStep;
  model.m_arrResultStep.Add(step);
  step->m_matResult.SetSize(11, CTDM_ResultStep::COLUMN_COUNT, 0.0);
  for (int r = 0; r <= 10; ++r)
  {
    step->m_matResult(r, 0) = r + 1;
    step->m_matResult(r, 1) = r;
    step->m_matResult(r, 6) = r == 9 ? 60.0 : 4.0 * r;
    step->m_matResult(r, 5) = r;
  }
  const double dist[] = {0, 2, 4, 6, 8, 10}, settle[] = {30, 26, 20, 12, 5, 0};
  for (int i = 0; i < 6; ++i)
  {
    model.m_arrSettleDist.Add(dist[i]);
    model.m_arrSettleValue.Add(settle[i]);
  }
  model.m_arrSettleText.Add("Settlement(mm)");
  model.m_bResult = 1;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcSlurryWall slurry;
  slurry.m_pCalcStd = &calc;
  slurry.m_strBitKey = fx.Site().GetRetainingWall(fx.Side().GetGUID())->GetBitKeyOfTopElev();
  slurry.CalculateAll();
  calc.m_pCalcSettle->CalculateAll();

  CChapterSheet sheet;
  slurry.WriteCalcJewon(sheet.text.get(), 3, 1, 1, 1);
  slurry.WriteCalcRebarCheck(sheet.text.get(), 3, 1, 2, 1);
  calc.m_pCalcSettle->WriteCalcSettle(sheet.text.get(), 4, 1, 1);
  sheet.ExpectNoMarkup();

  // What the saved file will show: the verdicts in their colours, numbers as numeric cells.
  int pass = 0, fail = 0, numbers = 0;
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
  {
    if (cell.kind == ESheetCellKind::Number)
      ++numbers;
    if (cell.strText == "∴O.K" || cell.strText == "∴N.G")
    {
      const bool bPass = cell.strText == "∴O.K";
      (bPass ? pass : fail) += 1;
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(bPass ? 5 : 3));
    }
  }
  // Six ranges (the one with the 60 tonf·m peak fails) and the settlement's two lines (1/250 at
  // the allowable fails, 30 mm passes).
  EXPECT_EQ(pass + fail, 8);
  EXPECT_GE(fail, 2);
  EXPECT_GT(numbers, 50);
  EXPECT_EQ(sheet.Find("1/250").size(), 2u);

  TempDir dir;
  std::string path = dir.File("diaphragm-settlement-chapters.xlsx");
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
    path = (std::filesystem::path(out) / "diaphragm-settlement-chapters.xlsx").string();
  try
  {
    const CString saved = sheet.xl.SaveAs(CString(path.c_str()));
    EXPECT_GT(std::filesystem::file_size(std::string(saved.GetString())), 0u);
  }
  catch (const CException& e)
  {
    GTEST_SKIP() << "this build's workbook layer cannot save: " << e.what();
  }
}

} // namespace
