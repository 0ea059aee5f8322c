// The general sheets: the scale lookup, the plan composer's order, flags, progress and rotation, the
// placement rule of the plan sheets, the note boxes, the instrumentation sheet, the key plan, and the
// goldens of the plan pages.
#include "General/GeneralSheetFixture.h"

#include "CanvasQuery.h"

#include "General/GeneralScales.h"
#include "General/KsarPageGeneral.h"
#include "General/PlanComposer.h"
#include "GoldenExpect.h"
#include "Member/SmartContainers.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Root/RootRecords.h"
#include "SheetTexts.h"
#include "Site/GenPlanTableNames.h"
#include "Site/KsarOptionLayer.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ksar::test;

namespace
{
CKsarPlanComposer Composer(CDrawingSetHarness& h)
{
  h.set.RefreshDrawingContext();
  return CKsarPlanComposer(h.set, 0, &h.Option(0));
}

CString LevelKey(CDrawingSetHarness& h, LONG nStep)
{
  return GeneralSite(h).GetSppKeyFromDan(nStep);
}

CString PlanDump(CDrawingSetHarness& h, const CString& strKey, BOOL bOption, LONG nOption)
{
  CSkedra canvas;
  canvas.SetScaleDim(100.0);
  Composer(h).DrawGeneralPlan(&canvas, strKey, bOption, nOption);
  return DumpSkedra(canvas);
}

double Width(const CDRect& r)
{
  return r.right - r.left;
}
double Height(const CDRect& r)
{
  return r.bottom - r.top;
}
} // namespace

TEST(GeneralScales, EveryKindReadsItsFieldWithTheFieldsDefault)
{
  COutDrawingOptionData opt;
  opt.m_dScaleGeneral = opt.m_dScaleGenPlan = opt.m_dScaleKeyPlan = opt.m_dScaleGenTable = 0.0;
  opt.m_dScaleMidPilePlan = std::nan("");
  opt.m_dScaleJuPlan = 300.0;
  struct SCase
  {
    LONG nKind;
    double expected;
  };
  // A stored 0 or NaN draws at the default; a usable value is kept; kind 10 and unknown kinds keep
  // the page scale (here 42).
  const SCase cases[] = {{-1, 100.0}, {0, 100.0}, {1, 300.0}, {5, 250.0}, {7, 200.0},
                         {9, 250.0},  {10, 42.0}, {12, 42.0}, {-2, 42.0}};
  for (const SCase& c : cases)
    EXPECT_DOUBLE_EQ(GeneralScaleOfKind(&opt, c.nKind, 42.0), c.expected) << "kind " << c.nKind;
  EXPECT_DOUBLE_EQ(GeneralScaleOfKind(nullptr, 0, 42.0), 0.0);
}

TEST(GeneralProgress, WholeSharesPerStep)
{
  struct SCase
  {
    int total, from, span;
    std::vector<int> expected;
  };
  const SCase cases[] = {
      {4, 0, 60, {15, 30, 45, 60}},
      {7, 0, 60, {8, 16, 24, 32, 40, 48, 56}},
      {2, 50, 30, {65, 80}}, // the girder plan's walls after two decks
  };
  for (const SCase& c : cases)
  {
    const CProgressSteps steps(c.total, c.from, c.span);
    for (int k = 1; k <= c.total; ++k)
      EXPECT_EQ(steps.Percent(k), c.expected[static_cast<std::size_t>(k - 1)]) << c.total << " steps, " << k;
  }
  EXPECT_EQ(CProgressSteps(0, 60, 40).Percent(1), 60);
}

TEST(GeneralPlanComposer, BoltFiguresAreSymbolsAboveFifteenWalls)
{
  auto h = MakeGeneralSheetSet();
  CKsarObj& site = GeneralSite(*h);
  while (site.GetRetainingWallSize() < 15)
    site.AddRetainingWall();
  EXPECT_EQ(Composer(*h).Entry().m_bBoltDetail, 1);
  EXPECT_EQ(Composer(*h).Entry().m_bFirstFlag, 0);
  site.AddRetainingWall();
  EXPECT_EQ(Composer(*h).Entry().m_bBoltDetail, 0);
}

TEST(GeneralPlanComposer, LevelPlanProgressAndMissingLevel)
{
  auto h = MakeGeneralSheetSet();
  CString progress;
  h->set.GetPageMng().SetProgressSink(
      [&](const CString& text, int percent)
      {
        CString line;
        line.Format("%d %s|", percent, text.GetString());
        progress += line;
      });
  CSkedra canvas;
  canvas.SetScaleDim(100.0);
  CDRect rc;
  const CDRect extent = Composer(*h).DrawLevelPlan(rc, &canvas, LevelKey(*h, 0));
  EXPECT_EQ(progress,
            CString("15 흙막이벽1 출력완료|30 흙막이벽2 출력완료|45 흙막이벽3 출력완료|60 흙막이벽4 출력완료|"
                    "70 치수선 출력 완료  ...|70 중간파일 출력 완료  ...|"));
  // The lower-left corner at the origin.
  EXPECT_NEAR(extent.left, 0.0, 1e-6);
  EXPECT_NEAR(extent.top, 0.0, 1e-6);
  EXPECT_GT(canvas.GetObjCount(), 0);

  // A key of no level draws nothing and reports nothing.
  progress.Empty();
  CSkedra none;
  EXPECT_EQ(Width(Composer(*h).DrawLevelPlan(rc, &none, "no such level")), 0.0);
  EXPECT_EQ(none.GetObjCount(), 0);
  EXPECT_TRUE(progress.IsEmpty());
  h->set.GetPageMng().SetProgressSink(nullptr);
}

TEST(GeneralPlanComposer, OptionPlansOverlayTheirLevels)
{
  auto h = MakeGeneralSheetSet();
  const CString level0 = LevelKey(*h, 0);
  const CString plain = PlanDump(*h, level0, FALSE, 0);
  AddOption(*h, {1.0, 0.0}, "지보그룹1");
  AddOption(*h, {1.0, 0.5}, "지보그룹2");
  AddOption(*h, {1.0, 0.0, 1.0}, "지보그룹3");
  AddOption(*h, {1.0, 1.0}, "지보그룹4");
  AddOption(*h, {1.0, 1.0}, "");
  // With options on, the level plan draws the level set of the option numbered as the level.
  const CString plainWithOptions = PlanDump(*h, level0, FALSE, 0);
  const CString first = PlanDump(*h, level0, TRUE, 0);
  EXPECT_GT(first.GetLength(), 0);
  // 0.5 is neither drawn nor collected; a selected index without a level stops only that level.
  EXPECT_EQ(PlanDump(*h, level0, TRUE, 1), first);
  EXPECT_EQ(PlanDump(*h, level0, TRUE, 2), first);
  // A second selected level adds its members over the first, walls and chains only once.
  const CString both = PlanDump(*h, level0, TRUE, 3);
  EXPECT_GT(both.GetLength(), first.GetLength());
  // An option without a name is the plain plan of the key; a missing option draws nothing.
  EXPECT_EQ(PlanDump(*h, level0, TRUE, 4), plainWithOptions);
  CSkedra none;
  EXPECT_EQ(Width(Composer(*h).DrawGeneralPlan(&none, level0, TRUE, 9)), 0.0);
  EXPECT_EQ(none.GetObjCount(), 0);
  // Options off: the option page's index is not an option.
  h->Option(0).m_bOptionLayer = 0;
  EXPECT_EQ(PlanDump(*h, level0, TRUE, 0), plain);
}

TEST(GeneralPlanComposer, OnlyAnOptionPlanClearsTheWallsPlanMarks)
{
  auto h = MakeGeneralSheetSet();
  const CString level0 = LevelKey(*h, 0);
  AddOption(*h, {1.0, 0.0}, "지보그룹1");
  AddOption(*h, {1.0, 0.0}, "");
  const auto markAll = [&]
  {
    for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(GeneralSite(*h).m_mapRetainingWall))
      for (int i = 0; i < CKsarRetainingWall::kPlanMarks; ++i)
        wall.SetPlanMark(i, i + 1);
  };
  const auto marksLeft = [&]
  {
    int n = 0;
    for (const CKsarRetainingWall& wall :
         SmartItems<const CKsarRetainingWall>(GeneralSite(*h).m_mapRetainingWall))
      for (int i = 0; i < CKsarRetainingWall::kPlanMarks; ++i)
        n += wall.GetPlanMark(i) != 0 ? 1 : 0;
    return n;
  };
  ASSERT_GT(GeneralSite(*h).GetRetainingWallSize(), 0);
  const int nAll = static_cast<int>(GeneralSite(*h).GetRetainingWallSize()) * CKsarRetainingWall::kPlanMarks;
  // The level plan and an option without a name leave the marks; a named option clears them all.
  markAll();
  PlanDump(*h, level0, FALSE, 0);
  PlanDump(*h, level0, TRUE, 1);
  EXPECT_EQ(marksLeft(), nAll);
  PlanDump(*h, level0, TRUE, 0);
  EXPECT_EQ(marksLeft(), 0);
}

TEST(GeneralPlanComposer, OptionLevelsShareTheFirstLevelsOrigin)
{
  auto h = MakeGeneralSheetSet();
  CKsarOptionLayer& option = AddOption(*h, {1.0, 1.0}, "지보그룹1");
  CKsarPlanComposer composer = Composer(*h);
  CSkedra first, second;
  first.SetScaleDim(100.0);
  second.SetScaleDim(100.0);
  composer.DrawLevelPlanByOption(&first, option, LevelKey(*h, 0), 0, TRUE, FALSE);
  const CDRect reference = composer.GetPlanExtent();
  EXPECT_GT(Width(reference), 0.0);
  composer.DrawLevelPlanByOption(&second, option, LevelKey(*h, 0), 1, FALSE, TRUE);
  // The first level's extent is kept, and the second level moved by it as well.
  EXPECT_EQ(composer.GetPlanExtent().left, reference.left);
  first.SetCalcExtRect();
  EXPECT_NEAR(first.GetExtRect().left, 0.0, 1e-6);
  EXPECT_NEAR(first.GetExtRect().top, 0.0, 1e-6);
  second.SetCalcExtRect();
  EXPECT_GE(second.GetExtRect().left, -1e-6);
  // An index outside the option draws nothing.
  CSkedra none;
  EXPECT_EQ(Width(composer.DrawLevelPlanByOption(&none, option, LevelKey(*h, 0), 5, FALSE, TRUE)), 0.0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(GeneralPlanComposer, RotationTurnsTheReferenceWallOntoPlusX)
{
  auto h = MakeGeneralSheetSet();
  CKsarObj& site = GeneralSite(*h);
  CStringArray keys;
  site.GetKeyRetWallByName(keys, 1);
  ASSERT_GT(keys.GetSize(), 0);
  const CKsarRetainingWall& wall = *site.GetRetainingWall(keys[0]);
  const CVector a = wall.GetIPUpper(1);
  const CVector b = wall.GetIPUpper(0);
  COutDrawingOptionData& opt = h->Option(0);
  auto rotated = [&](LONG nWall, LONG nBase, LONG bRotate)
  {
    opt.m_nRotateWall = nWall;
    opt.m_nRotateBase = nBase;
    opt.m_bRotatePlan = bRotate;
    CSkedra line;
    line.LineTo(1000.0 * a.x, 1000.0 * a.y, 1000.0 * b.x, 1000.0 * b.y);
    Composer(*h).RotatePlanByWall(&line);
    line.SetCalcExtRect();
    return line.GetExtRect();
  };
  const double length = 1000.0 * std::hypot(b.x - a.x, b.y - a.y);
  // Base 0 turns about the start point, base 1 about the end point; either way the wall lies flat.
  const CDRect r0 = rotated(0, 0, 1);
  EXPECT_NEAR(Height(r0), 0.0, 1e-6);
  EXPECT_NEAR(Width(r0), length, 1e-6);
  EXPECT_NEAR(r0.left, 1000.0 * a.x, 1e-6);
  EXPECT_NEAR(r0.top, 1000.0 * a.y, 1e-6);
  const CDRect r1 = rotated(0, 1, 1);
  EXPECT_NEAR(Height(r1), 0.0, 1e-6);
  EXPECT_NEAR(Width(r1), length, 1e-6);
  EXPECT_NEAR(r1.left, 1000.0 * b.x, 1e-6);
  EXPECT_NEAR(r1.top, 1000.0 * b.y, 1e-6);
  // An unknown wall (-1), one past the list and the switch off leave the plan as drawn.
  const CDRect unrotated(std::min(a.x, b.x) * 1000.0, std::min(a.y, b.y) * 1000.0,
                         std::max(a.x, b.x) * 1000.0, std::max(a.y, b.y) * 1000.0);
  for (const CDRect& r :
       {rotated(-1, 0, 1), rotated(static_cast<LONG>(keys.GetSize()), 0, 1), rotated(0, 0, 0)})
  {
    EXPECT_NEAR(r.left, unrotated.left, 1e-6);
    EXPECT_NEAR(r.bottom, unrotated.bottom, 1e-6);
  }
}

TEST(GeneralPlanComposer, NoteBoxRowsAndEmptyNote)
{
  auto h = MakeGeneralSheetSet();
  CKsarObj& site = GeneralSite(*h);
  site.SetDrawingNote();
  auto& note = *dynamic_cast<CKsarNote*>(site.m_arrDrawingNote.GetAt(0));
  note.m_sArrLine.RemoveAll();
  for (const char* szLine : {"1. 첫째 줄", "2. 둘째 줄은 첫째 줄보다 훨씬 길다", "3. 셋째 줄"})
    note.m_sArrLine.Add(szLine);
  CSkedra box;
  box.SetScaleDim(100.0);
  const double widest = box.GetTextWidth(note.m_sArrLine[1]);
  CDRect rc;
  Composer(*h).DrawNoteBox(rc, &box, nullptr, 0);
  // Columns of 20u and 10u + the widest line, the shade band 1.5u to the right; no column line
  // between the two crosses the lines, so every upright line is the box's left or right side.
  EXPECT_NEAR(Width(rc), 20.0 * 100.0 + 10.0 * 100.0 + widest + 1.5 * 100.0, 1e-6);
  const double right = rc.right - 1.5 * 100.0;
  for (const Segment& s : SegmentsOf(AllParts(box)))
    if (std::abs(s.a.x - s.b.x) < 1e-6)
    {
      SCOPED_TRACE(s.a.x);
      EXPECT_TRUE(std::abs(s.a.x - rc.left) < 1e-6 || std::abs(s.a.x - right) < 1e-6);
    }
  // Five rows: 5u, three text rows of 2.5 text heights, 5u; the name tab 10u above, the shade band
  // 1.5u below.
  CSkedra probe;
  probe.SetScaleDim(100.0);
  h->set.m_pPelmoOptionStd->SetEnvType(&probe, 39, 0, -1);
  const double expected = 10.0 * 100.0 + 3.0 * 2.5 * probe.GetTextHeight(1) + 10.0 * 100.0 + 1.5 * 100.0;
  EXPECT_NEAR(Height(rc), expected, 1e-6);
  EXPECT_NEAR(rc.left, 0.0, 1e-6);
  EXPECT_NEAR(rc.top, 0.0, 1e-6);
  // No lines, a text given, or a note the site lacks: nothing.
  note.m_sArrLine.RemoveAll();
  for (LONG nIndex : {0, 5})
  {
    CSkedra none;
    EXPECT_EQ(Width(Composer(*h).DrawNoteBox(rc, &none, nullptr, nIndex)), 0.0);
    EXPECT_EQ(none.GetObjCount(), 0);
  }
  CSkedra none;
  Composer(*h).DrawNoteBox(rc, &none, "", 1);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(GeneralPlanSheet, PiecesAtTheirPaperOffsetsAndScales)
{
  auto h = MakeGeneralSheetSet();
  const LONG k = FindGeneralPage(*h, 0);
  ASSERT_GT(k, 0);
  // The plan drawn at 1:100 (341.5 mm high with its chains) does not fit its 331 mm room: the sheet
  // and the plan step to 1:200.
  const SDrawnPage at100 = DrawGeneralPage(*h, k);
  const double S = 200.0;
  const CMovableBlock* pPlan = FindBlock(at100, 10000);
  ASSERT_NE(pPlan, nullptr);
  // The plan's lower-left corner at (70, 200) paper mm of the sheet.
  EXPECT_NEAR(pPlan->extent.left, 70.0 * S, 1e-6);
  EXPECT_NEAR(pPlan->extent.top, 200.0 * S, 1e-6);
  // The blocks' ids are their kinds, the same on every level's page.
  for (LONG nId : {11000, 10011, 10021})
    EXPECT_NE(FindBlock(at100, nId), nullptr) << nId;
  // Both note boxes end 5 mm inside the frame, 10 mm from the 841 mm sheet's edge: at 826 mm.
  const CMovableBlock* pNote1 = FindBlock(at100, 10011);
  const CMovableBlock* pNote2 = FindBlock(at100, 10021);
  ASSERT_TRUE(pNote1 && pNote2);
  EXPECT_NEAR(pNote1->extent.right, 826.0 * S, 1e-6);
  EXPECT_NEAR(pNote1->extent.right, pNote2->extent.right, 1e-6);
  EXPECT_EQ(pNote1->strName, CString("NOTE1"));

  // The plan at 1:200 on the 1:100 sheet (233.5 x 208.5 mm, it fits): every object rescaled by
  // 100 / 200 exactly once (a plan drawn at 1:200 and redrawn once by hand gives the same extent), its
  // corner at (70, 200) x 100.
  h->Option(0).m_dScaleGenPlan = 200.0;
  const SDrawnPage at200 = DrawGeneralPage(*h, k);
  const CMovableBlock* pPlan200 = FindBlock(at200, 10000);
  ASSERT_NE(pPlan200, nullptr);
  CSkedra once;
  once.SetScaleDim(200.0);
  CDRect rc;
  Composer(*h).DrawLevelPlan(rc, &once, h->set.GetPageInfoOrg(kCategoryGeneral, k)->m_strKey);
  once.RedrawByScale(0.5, 1);
  once.SetCalcExtRect();
  EXPECT_NEAR(Width(pPlan200->extent), Width(once.GetExtRect()), 1e-6);
  EXPECT_NEAR(Height(pPlan200->extent), Height(once.GetExtRect()), 1e-6);
  EXPECT_LT(Width(pPlan200->extent), Width(pPlan->extent));
  EXPECT_NEAR(pPlan200->extent.left, 70.0 * 100.0, 1e-6);
  EXPECT_NEAR(pPlan200->extent.top, 200.0 * 100.0, 1e-6);
}

TEST(GeneralPlanSheet, OptionPagesAndDrawOrderIndependence)
{
  auto h = MakeGeneralSheetSet();
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  AddOption(*h, {0.0, 1.0}, "지보그룹2");
  h->set.MakePageInfo();
  const LONG k1 = FindGeneralPage(*h, 0, 0);
  const LONG k2 = FindGeneralPage(*h, 0, 1);
  ASSERT_TRUE(k1 > 0 && k2 > 0);
  EXPECT_EQ(h->set.GetPageInfoOrg(kCategoryGeneral, k1)->m_strTitle, CString("평면도-1"));
  EXPECT_EQ(h->set.GetPageInfoOrg(kCategoryGeneral, k2)->m_strTitle, CString("평면도-2"));
  // A page draws the same whatever was drawn before it.
  const CString first = PageDumpText(DrawGeneralPage(*h, k2));
  DrawGeneralPage(*h, k1);
  EXPECT_EQ(PageDumpText(DrawGeneralPage(*h, k2)), first);
}

TEST(GeneralDeckSheets, GirderPlanWithoutALevelNumberedZeroHasNoWalls)
{
  auto h = MakeGeneralSheetSet();
  CSkedra with;
  CDRect rc;
  Composer(*h).DrawGirderPlan(rc, &with);
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(GeneralSite(*h).m_mapSppStep))
    step.SetStep(step.GetStep() + 1);
  CSkedra without;
  Composer(*h).DrawGirderPlan(rc, &without);
  EXPECT_GT(without.GetObjCount(), 0); // decks and middle piles
  EXPECT_LT(without.GetObjCount(), with.GetObjCount());
}

TEST(GeneralInstrumentSheet, PlanTitleAndTable)
{
  auto h = MakeGeneralSheetSet();
  const LONG k = FindGeneralPage(*h, 2);
  ASSERT_GT(k, 0);
  const SDrawnPage page = DrawGeneralPage(*h, k);
  const CMovableBlock* pPlan = FindBlock(page, 10010);
  const CMovableBlock* pTitle = FindBlock(page, 11110);
  const CMovableBlock* pTable = FindBlock(page, 10041);
  ASSERT_TRUE(pPlan && pTitle && pTable && FindBlock(page, 11041));
  // The plan hangs from (100, top - 80) paper mm; the table 60 mm plus the plan's height below.
  const double S = 100.0;
  const double top = pPlan->extent.bottom / S;
  EXPECT_NEAR(pPlan->extent.left, 100.0 * S, 1e-6);
  EXPECT_NEAR(pTable->extent.left, 100.0 * S, 1e-6);
  EXPECT_NEAR(pTable->extent.bottom / S, top - Height(pPlan->extent) / S - 60.0, 1e-6);

  h->Option(0).m_dwGeneral &= ~kSheetsTelTable;
  const SDrawnPage plain = DrawGeneralPage(*h, k);
  EXPECT_NE(FindBlock(plain, 10010), nullptr);
  EXPECT_EQ(FindBlock(plain, 10041), nullptr);
  EXPECT_EQ(FindBlock(plain, 11041), nullptr);
}

TEST(GeneralInstrumentSheet, TheTableHasARowPerInstrumentTypeOfTheLevel)
{
  auto h = MakeGeneralSheetSet();
  CKsarObj& site = GeneralSite(*h);
  site.m_arrInstrumentName.Add("경사계");
  site.m_arrInstrumentName.Add("수위계");
  int nRows = 0;
  for (LONG n = 0; const LONG k = FindGeneralPage(*h, 2, n); ++n)
  {
    const SDrawnPage page = DrawGeneralPage(*h, k);
    CStringArray keys;
    site.GetArrInstruKeyByTypeInSppStep(h->set.GetPageInfoOrg(kCategoryGeneral, k)->m_strKey, keys);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      const CKsarInstrumentation* pItem = site.GetInstrumentation(keys[i]);
      ASSERT_NE(pItem, nullptr);
      EXPECT_TRUE(HasText(page.canvas, pItem->GetTypeName().GetString())) << pItem->GetTypeName();
    }
    EXPECT_EQ(CountText(page.canvas, "1 EA"), static_cast<int>(keys.GetSize()));
    nRows += static_cast<int>(keys.GetSize());
  }
  // Both instruments of the fixture stand on a level with an instrument page.
  EXPECT_EQ(nRows, 2);
}

TEST(GeneralKeyPlan, FrameAndHeadingBox)
{
  auto h = MakeGeneralSheetSet();
  h->Option(0).m_bDrawKeyStand = 0;
  CSkedra figure;
  figure.SetScaleDim(250.0);
  const CDRect framed = Composer(*h).DrawKeyPlan(&figure, CString());
  // The heading box stands on the frame: 30u above it; the frame 1000 units outside the figure.
  EXPECT_NEAR(framed.left, 0.0, 1e-6);
  EXPECT_NEAR(framed.top, 0.0, 1e-6);
  CSkedra stands;
  stands.SetScaleDim(250.0);
  h->Option(0).m_bDrawKeyStand = 1;
  Composer(*h).DrawKeyPlan(&stands, CString());
  EXPECT_GT(stands.GetObjCount(), figure.GetObjCount());
  ExpectGolden("dumps/keyplan.dump", DumpSkedra(figure));
}

TEST(GeneralSheetDumps, PlanPagesMatchTheirGoldens)
{
  auto h = MakeGeneralSheetSet();
  ExpectGolden("dumps/general-level-plan.dump", PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 0))));
  ExpectGolden("dumps/general-girder.dump", PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 1))));
  ExpectGolden("dumps/general-deck-plate.dump", PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 8))));
  ExpectGolden("dumps/general-instrument.dump", PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 2))));
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  h->set.MakePageInfo();
  ExpectGolden("dumps/general-option-plan.dump", PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 0))));
}

TEST(GeneralSheetInvariants, EveryGeneralPageDrawsEquallyForwardsAndBackwards)
{
  auto h = MakeGeneralSheetSet();
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  AddOption(*h, {0.0, 1.0}, "지보그룹2");
  h->set.MakePageInfo();
  std::vector<CString> forward;
  for (LONG k = 1; h->set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
  {
    SCOPED_TRACE(k);
    const SDrawnPage page = DrawGeneralPage(*h, k);
    forward.push_back(PageDumpText(page));
    EXPECT_TRUE(
        h->set.GetMovePoint(h->set.GetPageInfoOrg(kCategoryGeneral, k)->m_nPage)->GetDuplicateIds().empty());
    for (const CMovableBlock& b : page.blocks)
      EXPECT_TRUE(std::isfinite(b.extent.left) && std::isfinite(b.extent.top) &&
                  std::isfinite(b.extent.right) && std::isfinite(b.extent.bottom))
          << b.nId;
  }
  ASSERT_GE(forward.size(), 4u);
  for (LONG k = static_cast<LONG>(forward.size()); k >= 1; --k)
    EXPECT_EQ(PageDumpText(DrawGeneralPage(*h, k)), forward[static_cast<std::size_t>(k - 1)]) << k;
}

namespace
{
std::vector<CString> Texts(const CSkedraBase& canvas)
{
  std::vector<CString> texts;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      texts.push_back(pText->strText);
  return texts;
}

bool HasText(const std::vector<CString>& texts, const CString& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
} // namespace

TEST(GeneralSteelTable, EntriesPairUpAcrossGroupsAndNumberOnOverTheOptionsLevels)
{
  auto h = MakeGeneralSheetSet();
  h->set.RefreshDrawingContext();
  h->set.m_nTableScale = 200;
  CKsarObj& site = GeneralSite(*h);
  CStringArray groups[kGenPlanTableGroups];
  ASSERT_TRUE(GetGenPlanTableNames(site, LevelKey(*h, 0), groups));
  LONG nNames = 0;
  for (const CStringArray& group : groups)
    nNames += static_cast<LONG>(group.GetSize());
  ASSERT_GT(groups[0].GetSize(), 0); // wales
  ASSERT_GT(groups[5].GetSize(), 0); // middle piles, collected site-wide

  CSkedra table;
  const LONG f =
      h->set.DrawGenPlanTable(&table, 0, 0, 40, CDPoint(0, 0), 1, CString(), nullptr, 1, LevelKey(*h, 0), 0);
  EXPECT_EQ(f, 1 + nNames / 2);
  const std::vector<CString> texts = Texts(table);
  EXPECT_TRUE(HasText(texts, "구   분"));
  EXPECT_TRUE(HasText(texts, "띠장 1"));
  EXPECT_TRUE(HasText(texts, groups[0][0]));
  EXPECT_TRUE(HasText(texts, "중간파일 1"));
  EXPECT_FALSE(HasText(texts, "중간파일 2"));
  EXPECT_EQ(site.GetGenPlanTableRows(LevelKey(*h, 0)), (nNames + 1) / 2);

  // Fewer rows asked than the entries need: the grid grows to hold every entry.
  CSkedra small;
  EXPECT_EQ(
      h->set.DrawGenPlanTable(&small, 0, 0, 1, CDPoint(0, 0), 1, CString(), nullptr, 1, LevelKey(*h, 0), 0),
      f);
  const std::vector<CString> smallTexts = Texts(small);
  for (const CStringArray& group : groups)
    for (INT_PTR i = 0; i < group.GetSize(); ++i)
      EXPECT_TRUE(HasText(smallTexts, group[i])) << group[i].GetString();

  // Two levels of an option: the site-wide middle piles are listed again, their number running on.
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  CSkedra both;
  EXPECT_GT(h->set.DrawGenPlanTable(&both, 0, 0, 40, CDPoint(0, 0), 1, CString(), nullptr, 1, CString(), 0),
            f);
  EXPECT_TRUE(HasText(Texts(both), "중간파일 2"));

  // A level or option that names nothing: -1 and nothing drawn.
  for (const auto& [key, option] : {std::pair<CString, LONG>{"no such level", 0}, {CString(), 7}})
  {
    CSkedra none;
    EXPECT_EQ(h->set.DrawGenPlanTable(&none, 0, 0, 5, CDPoint(0, 0), 1, CString(), nullptr, 1, key, option),
              -1);
    EXPECT_EQ(none.GetObjCount(), 0);
  }
}
