// The whole section, end to end, in both unit systems: the grown example section (strut, earth
// anchor, raker on its block, rock bolt, tie cable, wale, timber lagging on side piles) goes through
// the bridge, sxr, ReadOutput and CalculateAll(0); every check it calls for has results, both wale
// lists hold a check per supported member, the verdict predicates answer with their texts, and every
// writer, both summary tables and one diagram per step go into one workbook, saved and read back
// with openpyxl. With KSAR_CALC_OUT set the workbook is kept there as section-report.xlsx.
#include "ChapterCells.h"
#include "Fixture/SectionReport.h"
#include "Fixture/SupportKindsSection.h"
#include "Summary/SummarySheet.h"
#include "Support/SavedChapter.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "RunProgram.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace ksar::test;

namespace
{

TEST(CalcEndToEnd, SectionThroughTheEngineIntoOneWorkbook)
{
  for (const LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "CGS");
    CSupportKindsSection fx;
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    fx.Root().m_nDisplacementLimitMode = 1;
    TempDir dir;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    calc.m_pDBDataStd = &fx.Project().Catalogue();
    const std::string deck = dir.File("section.dat");
    ASSERT_TRUE(calc.m_pSectionFem->MakeInputData(deck.c_str(), 0));
    const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
    ASSERT_TRUE(run.m_bExited && run.m_nExitCode == 0) << run.m_strStderr;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    ASSERT_EQ(model.ReadOutput(dir.File("section.out").c_str()), TDMReadStatus::Read);
    calc.CalculateAll(0);

    // Every check the section's supports and bits call for, with its results.
    const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
    ASSERT_EQ(d.GetStrutCalcSize(), 1);
    EXPECT_TRUE(d.GetStrutCalc(0)->m_bChecked) << d.GetStrutCalc(0)->m_strReason.GetString();
    ASSERT_EQ(d.GetRakerCalcSize(), 1);
    // The fixture's raker is too slender for an allowable stress: not checked, and it says why.
    EXPECT_TRUE(d.GetRakerCalc(0)->IsChecked() || !d.GetRakerCalc(0)->m_strReason.IsEmpty());
    ASSERT_EQ(d.GetRakerBlockCalcSize(), 1);
    ASSERT_EQ(d.m_pCalcAnchor->GetLevelSize(), 1);
    EXPECT_TRUE(d.m_pCalcAnchor->IsChecked(0));
    ASSERT_EQ(d.m_pCalcRockBolt->GetLevelSize(), 1);
    ASSERT_EQ(d.m_pCalcTieCable->GetLevelSize(), 1);
    EXPECT_TRUE(d.m_pCalcTieCable->IsChecked(0));
    ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
    EXPECT_TRUE(
        static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcToryoPan->HasResult());
    // Both wale lists: one check per member on the wale (strut, anchor, raker, tie cable).
    EXPECT_EQ(calc.m_arrCalcWale.GetSize(), 4);
    EXPECT_EQ(calc.m_arrCalcWaleSimple.GetSize(), 4);

    // The predicates answer with their texts.
    CString strText;
    calc.IsStressSoilWall(strText, 0);
    EXPECT_FALSE(strText.IsEmpty());
    strText.Empty();
    calc.IsStressSoilWall(strText, 1);
    EXPECT_FALSE(strText.IsEmpty());
    strText.Empty();
    calc.IsStressWale(strText);
    EXPECT_FALSE(strText.IsEmpty());
    for (LONG s = 0; s < model.m_arrResultStep.GetSize(); ++s)
    {
      strText.Empty();
      calc.IsDisSoilWall(strText, s);
      EXPECT_FALSE(strText.IsEmpty()) << s;
    }
    for (const LONG nKind : {0, 1})
    {
      strText.Empty();
      calc.IsCheckSettle(strText, nKind);
      EXPECT_FALSE(strText.IsEmpty()) << nKind;
    }

    // Every writer, both summary tables and the diagrams in one workbook.
    CChapterSheet sheet;
    WriteSectionReport(calc, sheet.text.get());
    sheet.ExpectNoMarkup();
    for (const char* v : {"O.K", "N.G"})
      for (const auto& pos : sheet.Find(v))
        EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v) == "O.K" ? 5 : 3)) << v;
    ExpectSavedChapter(sheet, nUnit ? "section-report-si.xlsx" : "section-report.xlsx", {"O.K"});

    // The support summary agrees with the chapters' judges.
    CChapterSheet summary;
    calc.m_pCalcSummary->WriteSummaryStand(summary.text.get(), 0, 1, 1, 1);
    const auto verdict = [](BOOL b) { return CString(b ? "O.K" : "N.G"); };
    const CKsarCalcStrut& strut = *d.GetStrutCalc(0);
    const LONG nStrut = RowOf(summary, "버팀보");
    EXPECT_EQ(VerdictInRow(summary, nStrut), verdict(strut.IsBendingOk()));
    EXPECT_EQ(VerdictInRow(summary, nStrut + 1), verdict(strut.IsAxialOk()));
    const CKsarCalcRaker& raker = *d.GetRakerCalc(0);
    if (raker.m_dFb != 0) // the raker installed after the last excavation carries no force
    {
      EXPECT_EQ(VerdictInRow(summary, RowOf(summary, "Raker")), verdict(raker.IsBendingOk()));
    }
    const LONG nAnchor = RowOf(summary, "앵커\n1단");
    EXPECT_EQ(VerdictInRow(summary, nAnchor + 1), verdict(d.m_pCalcAnchor->IsFreeLengthOk(0)));
    // A bond length that could not be computed shows the failing "범위초과" form.
    EXPECT_EQ(VerdictInRow(summary, nAnchor + 2) == "O.K", d.m_pCalcAnchor->IsBondOk(0) != FALSE);
    EXPECT_EQ(VerdictInRow(summary, RowOf(summary, "Tie\nCable-1")),
              verdict(d.m_pCalcTieCable->IsTensionOk(0)));
  }
}

} // namespace
