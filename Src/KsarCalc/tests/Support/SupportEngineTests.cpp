// The support checks on results of the wall-analysis engine: the grown example section goes
// through the bridge and sxr, the driver runs every check, and each check finds its member, takes
// its force from the engine's tables and writes its verdicts into a workbook that openpyxl reads
// back. The raker is installed after the last excavation and the rock bolt lies below it, so the
// analysis gives them no force; the strut, the anchor and the tie cable carry the engine's forces. With
// KSAR_CALC_OUT set the deck and the workbook are kept there.
#include "Fixture/SupportKindsSection.h"

#include "ChapterCells.h"
#include "Support/SavedChapter.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"

#include "RunProgram.h"
#include "TempDir.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace ksar::test;

namespace
{

// The largest absolute value of a force-table column over the stages.
double ColumnMax(const CDMatrix& table, int column)
{
  double result = 0;
  for (int r = 0; r < table.m_nRows; ++r)
    result = std::fmax(result, std::fabs(table(r, column)));
  return result;
}

// The column of the support record at that depth (m) in a force table: records from column 2.
template <class TArray> int ColumnAt(const TArray& records, double dDepth)
{
  for (INT_PTR k = 0; k < records.GetSize(); ++k)
    if (std::fabs(records[k]->m_dValue1 - dDepth) < 1e-6)
      return static_cast<int>(k) + 2;
  return -1;
}

TEST(SupportChecksOnEngineResults, EveryCheckFindsItsMemberAndForce)
{
  CSupportKindsSection fx;
  fx.Root().m_nUnitType = 0;
  fx.Root().SetStringUnitType();
  TempDir dir;
  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  calc.m_pDBDataStd = &fx.Project().Catalogue();
  const std::string deck = dir.File("support_kinds.dat");
  const BOOL bDeck = calc.m_pSectionFem->MakeInputData(deck.c_str(), 0);
  std::string strMessages;
  for (INT_PTR i = 0; i < calc.m_pSectionFem->GetMessages().GetSize(); ++i)
    strMessages += calc.m_pSectionFem->GetMessages()[i].str() + "\n";
  ASSERT_TRUE(bDeck) << strMessages;
  const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
  ASSERT_TRUE(run.m_bExited && run.m_nExitCode == 0) << run.m_strStderr;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  ASSERT_EQ(model.ReadOutput(dir.File("support_kinds.out").c_str()), TDMReadStatus::Read);
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
  {
    std::filesystem::create_directories(out);
    for (const char* ext : {".dat", ".out", ".tot"})
      if (std::filesystem::exists(dir.File(std::string("support_kinds") + ext)))
        std::filesystem::copy_file(dir.File(std::string("support_kinds") + ext),
                                   std::filesystem::path(out) / (std::string("support_kinds") + ext),
                                   std::filesystem::copy_options::overwrite_existing);
  }

  calc.CalculateAll(0);
  const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;

  ASSERT_EQ(d.GetStrutCalcSize(), 1);
  const CKsarCalcStrut& strut = *d.GetStrutCalc(0);
  EXPECT_EQ(strut.m_nStand, CSupportKindsSection::kStrutStand);
  // With its wale the strut has real buckling lengths, within the 20 m strut.
  EXPECT_EQ(strut.m_bChecked, 1) << strut.m_strReason.GetString();
  EXPECT_GT(strut.m_dBucklingLenX, 0.0);
  EXPECT_LE(strut.m_dBucklingLenX, 20.0);
  EXPECT_GT(strut.m_dBucklingLenY, 0.0);
  EXPECT_GT(std::fabs(calc.GetStrutAxialForce(CSupportKindsSection::kStrutStand)), 0.0);

  const CKsarCalcAnchor& anchor = *d.m_pCalcAnchor;
  ASSERT_EQ(anchor.GetLevelSize(), 1);
  const double dAnchorForce = calc.GetAnchorAxialForce(CSupportKindsSection::kAnchorStand);
  EXPECT_GT(std::fabs(dAnchorForce), 0.0);
  EXPECT_EQ(anchor.m_arrAxialForce[0], dAnchorForce) << anchor.m_arrReason[0].GetString();
  // The force is the engine's totals column of that support (the anchor at 4.5 m).
  const int nAnchorColumn = ColumnAt(model.m_arrAnchor, 4.5);
  ASSERT_GE(nAnchorColumn, 2);
  EXPECT_EQ(std::fabs(dAnchorForce), ColumnMax(model.m_matAnchorForce, nAnchorColumn));
  const int nStrutColumn = ColumnAt(model.m_arrStrut, 2.0);
  ASSERT_GE(nStrutColumn, 2);
  EXPECT_EQ(std::fabs(calc.GetStrutAxialForce(CSupportKindsSection::kStrutStand)),
            ColumnMax(model.m_matStrutForce, nStrutColumn));
  EXPECT_EQ(anchor.m_arrJackForce.GetSize(), 1);

  ASSERT_EQ(d.GetRakerCalcSize(), 1);
  const CKsarCalcRaker& raker = *d.GetRakerCalc(0);
  const double dRakerForce = calc.GetRakerAxialForce(CSupportKindsSection::kRakerStand);
  EXPECT_EQ(raker.m_nStand, CSupportKindsSection::kRakerStand);
  EXPECT_EQ(raker.m_strStepKey.IsEmpty(), false);
  EXPECT_EQ(raker.m_dRmax, dRakerForce);
  // The deck's raker and the checked one are one member of √(3² + 3²) = 4.243 m, 3 m out and 3 m
  // down: λ = 424.3 / 7.51 = 56.49 and ℓ/B = 424.3 / 30 = 14.14 (H-300×300×10×15), within the
  // allowable-stress ranges, so it is checked when the analysis gives it a force; a raker without
  // one is in no stage and is not judged.
  const double dRakerLength = std::sqrt(18.0);
  const CModelData_Strut* pDeckRaker = nullptr;
  for (INT_PTR k = 0; k < model.m_arrStrut.GetSize(); ++k)
    if (model.m_arrStrut[k]->m_nKind == 1)
      pDeckRaker = model.m_arrStrut[k];
  ASSERT_NE(pDeckRaker, nullptr);
  EXPECT_NEAR(pDeckRaker->m_dValue3, dRakerLength, 1e-9);
  EXPECT_NEAR(raker.m_dLength, dRakerLength, 1e-9);
  EXPECT_EQ(raker.IsChecked(), dRakerForce != 0) << raker.m_strReason.GetString();
  EXPECT_EQ(raker.IsInNoStage(), dRakerForce == 0);
  ASSERT_EQ(d.GetRakerBlockCalcSize(), 1);

  // The strut, the anchor, the raker and the tie cable bear on the wale: ordinals 0 ... 3 by kind,
  // each kind in order of depth.
  ASSERT_EQ(calc.m_arrWaleLoad.GetSize(), 4);
  for (INT_PTR i = 0; i < 4; ++i)
    EXPECT_EQ(static_cast<const CKsarCalcWaleLoad*>(calc.m_arrWaleLoad[i])->m_dOrdinal, static_cast<double>(i));

  const CKsarCalcRockBolt& bolt = *d.m_pCalcRockBolt;
  ASSERT_EQ(bolt.m_arrStepKey.GetSize(), 1);
  EXPECT_EQ(bolt.GetLevelSize(), 1);

  const CKsarCalcTieCable& tie = *d.m_pCalcTieCable;
  ASSERT_EQ(tie.GetLevelSize(), 1);
  EXPECT_TRUE(tie.IsChecked(0)) << tie.m_arrReason[0].GetString();
  const double dTieForce = calc.GetTieCableAxialForce(CSupportKindsSection::kTieCableStand);
  EXPECT_GT(std::fabs(dTieForce), 0.0);
  EXPECT_EQ(tie.m_arrForce[0], dTieForce);
  EXPECT_EQ(std::fabs(dTieForce), ColumnMax(model.m_matAnchorForce, ColumnAt(model.m_arrAnchor, 3.0)));

  // The chapters with their verdicts in a workbook, as a user opens it.
  CChapterSheet sheet;
  CXLFormatText* t = sheet.text.get();
  anchor.WriteCalcFreeLength(t, 6, 2, 1, 0);
  anchor.WriteCalcAnchorSettle(t, 6, 4, 1, 0);
  anchor.WriteCalcAnchorAllowCheck(t, 6, 7, 1, 0);
  raker.WriteCalcAllowStressExamineRaker(t, 7, 5, 1, 0);
  tie.WriteCalcAllowTie(t, 9, 2, 1, 0);
  d.GetRakerBlockCalc(0)->WriteCalcGigi_RakerPile(t, 8, 13, 1, 0);
  sheet.ExpectNoMarkup();
  ExpectSavedChapter(sheet, "support-engine.xlsx", {});
}

} // namespace
