// Whole sections, end to end, in both unit systems: the grown example section (strut, earth anchor,
// raker on its block, rock bolt, tie cable, wale, timber lagging on side piles), the strut-and-deck
// section (four struts on a wale, a strut middle pile, clay over rock) and the anchored CIP section
// (soil nail, anchor, raker, rock bolt and tie cable behind CIP piles, sand under water) go through
// the bridge, sxr, ReadOutput and CalculateAll(0); every check each calls for has results, both wale
// lists hold a check per supported member, the verdict predicates answer with their texts, and every
// writer, both summary tables and one diagram per step go into one workbook, saved and read back
// with openpyxl. With KSAR_CALC_OUT set the workbooks are kept there (section-report.xlsx and
// the others named by the section).
#include "ChapterCells.h"
#include "Fixture/CheckedSections.h"
#include "Fixture/SectionReport.h"
#include "Fixture/SupportKindsSection.h"
#include "Summary/SummarySheet.h"
#include "Support/SavedChapter.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcMidPile.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcSoilNail.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "GoldenFile.h"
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

// The section in the given units through the bridge, sxr and ReadOutput, then CalculateAll(0).
void Analyse(CCalcSection& fx, CKsarCalcStd& calc, LONG nUnit)
{
  fx.Root().m_nUnitType = nUnit;
  fx.Root().SetStringUnitType();
  fx.Root().m_nDisplacementLimitMode = 1;
  TempDir dir;
  calc.m_pDBDataStd = &fx.Project().Catalogue();
  const std::string deck = dir.File("section.dat");
  ASSERT_TRUE(calc.m_pSectionFem->MakeInputData(deck.c_str(), 0));
  const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
  ASSERT_TRUE(run.m_bExited && run.m_nExitCode == 0) << run.m_strStderr;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  ASSERT_EQ(model.ReadOutput(dir.File("section.out").c_str()), TDMReadStatus::Read);
  calc.CalculateAll(0);
}

// The predicates that every analysed section answers with a text: the wall (0 and 1), the wales,
// the displacement of every step and the settlement (0 and 1).
void ExpectPredicateTexts(CKsarCalcStd& calc, BOOL bWales)
{
  CString strText;
  for (const LONG nKind : {0, 1})
  {
    strText.Empty();
    calc.IsStressSoilWall(strText, nKind);
    EXPECT_FALSE(strText.IsEmpty()) << nKind;
  }
  if (bWales)
  {
    strText.Empty();
    calc.IsStressWale(strText);
    EXPECT_FALSE(strText.IsEmpty());
  }
  const CTDM_Manager& model = *calc.GetResultManager();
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
}

// Every writer, both summary tables and the diagrams in one workbook on the report's template: no
// mark-up left, every verdict in its colour, saved and read back.
void ExpectReportWorkbook(CKsarCalcStd& calc, const char* szFile)
{
  CChapterSheet sheet;
  // The report's base template holds the chapters' pictures.
  sheet.text->SetExcelFileName("DravoExcelBase.dll");
  sheet.text->SetExcelFileSheetName("Title");
  WriteSectionReport(calc, sheet.text.get());
  sheet.ExpectNoMarkup();
  for (const char* v : {"O.K", "N.G"})
    for (const auto& pos : sheet.Find(v))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v) == "O.K" ? 5 : 3)) << v;
  ExpectSavedChapter(sheet, szFile, {"O.K"});
}

CString Verdict(BOOL b)
{
  return b ? "O.K" : "N.G";
}

// The wall and support summary tables of the run in one sheet, cell by cell against the reviewed
// dump "chapters/summary-<szCase>-<cgs|si>.dump".
void ExpectSummaryGolden(const CChapterSheet& summary, const char* szCase, LONG nUnit)
{
  summary.ExpectNoMarkup();
  CString strGolden;
  strGolden.Format("chapters/summary-%s-%s.dump", szCase, nUnit ? "si" : "cgs");
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, strGolden.str(), summary.DumpCells());
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

TEST(CalcEndToEnd, SectionThroughTheEngineIntoOneWorkbook)
{
  for (const LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "CGS");
    CSupportKindsSection fx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    Analyse(fx, calc, nUnit);
    if (HasFatalFailure())
      return;
    // Every check the section's supports and bits call for, with its results.
    const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
    ASSERT_EQ(d.GetStrutCalcSize(), 1);
    EXPECT_TRUE(d.GetStrutCalc(0)->m_bChecked) << d.GetStrutCalc(0)->m_strReason.GetString();
    ASSERT_EQ(d.GetRakerCalcSize(), 1);
    // The fixture's raker, 4.243 m long (λ = 56.5, ℓ/B = 14.1), is within the allowable ranges, but
    // installed after the last excavation it carries no force: it is in no stage, not judged.
    EXPECT_TRUE(d.GetRakerCalc(0)->IsInNoStage()) << d.GetRakerCalc(0)->m_strReason.GetString();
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

    ExpectPredicateTexts(calc, TRUE);
    ExpectReportWorkbook(calc, nUnit ? "section-report-si.xlsx" : "section-report.xlsx");

    // The support summary agrees with the chapters' judges.
    CChapterSheet summary;
    calc.m_pCalcSummary->WriteSummaryStand(summary.text.get(), 0, 1, 1, 1);
    const auto verdict = Verdict;
    const CKsarCalcStrut& strut = *d.GetStrutCalc(0);
    const LONG nStrut = RowOf(summary, "버팀보");
    // A bending allowable beyond the code's range prints "범위초과", not a verdict on 0.
    EXPECT_EQ(VerdictInRow(summary, nStrut),
              strut.m_dFba != 0 ? verdict(strut.IsBendingOk()) : CString("범위초과"));
    EXPECT_EQ(VerdictInRow(summary, nStrut + 1), verdict(strut.IsAxialOk()));
    const CKsarCalcRaker& raker = *d.GetRakerCalc(0);
    EXPECT_EQ(VerdictInRow(summary, RowOf(summary, "Raker")),
              raker.IsInNoStage() ? CString("검토 불가") : verdict(raker.IsBendingOk()));
    const LONG nAnchor = RowOf(summary, "앵커\n1단");
    EXPECT_EQ(VerdictInRow(summary, nAnchor + 1), verdict(d.m_pCalcAnchor->IsFreeLengthOk(0)));
    // A bond length that could not be computed shows the failing "범위초과" form.
    EXPECT_EQ(VerdictInRow(summary, nAnchor + 2) == "O.K", d.m_pCalcAnchor->IsBondOk(0) != FALSE);
    EXPECT_EQ(VerdictInRow(summary, RowOf(summary, "Tie\nCable-1")),
              verdict(d.m_pCalcTieCable->IsTensionOk(0)));
  }
}

// A summary row's verdict: the check's own, or the "범위초과" form where nothing acts.
CString SummaryVerdict(double dActing, BOOL bPass)
{
  return dActing == 0 ? CString("범위초과") : Verdict(bPass);
}

TEST(CalcEndToEnd, StrutsUnderTheDeckWithAMiddlePileOnClayOverRock)
{
  for (const LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "CGS");
    CStrutDeckSection fx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    Analyse(fx, calc, nUnit);
    if (HasFatalFailure())
      return;

    // Four struts of one type: one strut check at the governing strut, and its wale in both lists.
    const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
    ASSERT_EQ(d.GetStrutCalcSize(), 1);
    EXPECT_TRUE(d.GetStrutCalc(0)->m_bChecked) << d.GetStrutCalc(0)->m_strReason.GetString();
    EXPECT_EQ(calc.m_arrCalcWale.GetSize(), 1);
    EXPECT_EQ(calc.m_arrCalcWaleSimple.GetSize(), 1);
    // The strut middle pile, checked under the four strut levels.
    ASSERT_EQ(calc.m_arrCalcMidPile.GetSize(), 1);
    const auto& mid = *static_cast<const CKsarCalcMidPile*>(calc.m_arrCalcMidPile[0]);
    EXPECT_TRUE(mid.IsChecked()) << mid.m_strReason.GetString();
    EXPECT_GT(mid.m_dStrutWeight, 0);
    // The lagging and the side pile have results; the clay under the bottom is checked for heaving.
    ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
    EXPECT_TRUE(
        static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcToryoPan->HasResult());
    const CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
    EXPECT_TRUE(pile.m_strReason.IsEmpty()) << pile.m_strReason.GetString();
    EXPECT_GT(pile.m_dfb, 0);
    EXPECT_TRUE(calc.m_pCalcHeaving->HasResult());

    ExpectPredicateTexts(calc, TRUE);
    ExpectReportWorkbook(calc, nUnit ? "section-strut-deck-si.xlsx" : "section-strut-deck.xlsx");

    // The wall summary's side-pile rows follow the side pile's judges.
    CChapterSheet summary;
    calc.m_pCalcSummary->WriteSummarySoilWall(summary.text.get(), 0, 1, 1, 1);
    calc.m_pCalcSummary->WriteSummaryStand(summary.text.get(), 0, 1, 2, 1);
    ExpectSummaryGolden(summary, "strut-deck", nUnit);
    const LONG nPile = RowOf(summary, "측면\n파일\n");
    ASSERT_GE(nPile, 0);
    EXPECT_EQ(VerdictInRow(summary, nPile), SummaryVerdict(pile.m_dfb, pile.IsBendingOk()));
    EXPECT_EQ(VerdictInRow(summary, nPile + 1), SummaryVerdict(pile.m_dfc, pile.IsCompressionOk()));
    EXPECT_EQ(VerdictInRow(summary, nPile + 2), SummaryVerdict(pile.m_dTau, pile.IsShearOk()));
  }
}

TEST(CalcEndToEnd, TensionMembersBehindACipWallInSandUnderWater)
{
  for (const LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "CGS");
    CAnchoredCipSection fx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    Analyse(fx, calc, nUnit);
    if (HasFatalFailure())
      return;

    const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
    EXPECT_EQ(d.GetStrutCalcSize(), 0);
    ASSERT_EQ(d.GetSoilNailCalcSize(), 1);
    const CKsarCalcSoilNail& nail = *d.GetSoilNailCalc(0);
    EXPECT_TRUE(nail.IsChecked()) << nail.m_strReason.GetString();
    ASSERT_EQ(d.m_pCalcAnchor->GetLevelSize(), 1);
    EXPECT_TRUE(d.m_pCalcAnchor->IsChecked(0));
    ASSERT_EQ(d.GetRakerCalcSize(), 1);
    ASSERT_EQ(d.GetRakerBlockCalcSize(), 1);
    ASSERT_EQ(d.m_pCalcRockBolt->GetLevelSize(), 1);
    ASSERT_EQ(d.m_pCalcTieCable->GetLevelSize(), 1);
    EXPECT_TRUE(d.m_pCalcTieCable->IsChecked(0));
    // The wale under the anchor, the raker and the tie cable, in both lists.
    EXPECT_EQ(calc.m_arrCalcWale.GetSize(), 3);
    EXPECT_EQ(calc.m_arrCalcWaleSimple.GetSize(), 3);
    // The CIP piles have results, and so has the boiling check (it reads the site's borings, which
    // this section has none of, so it writes why it needs no check).
    ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
    const CKsarCalcCIP& cip = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcCIP;
    ASSERT_TRUE(cip.HasResult());
    EXPECT_TRUE(calc.m_pCalcBoiling->HasResult());

    ExpectPredicateTexts(calc, TRUE);
    ExpectReportWorkbook(calc, nUnit ? "section-anchored-cip-si.xlsx" : "section-anchored-cip.xlsx");

    // The wall summary's CIP rows follow the CIP check's judges.
    CChapterSheet summary;
    calc.m_pCalcSummary->WriteSummarySoilWall(summary.text.get(), 0, 1, 1, 1);
    calc.m_pCalcSummary->WriteSummaryStand(summary.text.get(), 0, 1, 2, 1);
    ExpectSummaryGolden(summary, "anchored-cip", nUnit);
    const LONG nCip = RowOf(summary, "1단\nC.I.P");
    ASSERT_GE(nCip, 0);
    EXPECT_EQ(VerdictInRow(summary, nCip), SummaryVerdict(cip.m_dfc, cip.IsPassConc()));
    EXPECT_EQ(VerdictInRow(summary, nCip + 1), SummaryVerdict(cip.m_dfs, cip.IsPassSteel()));
  }
}

} // namespace
