// The standard sheets: the scales, the first sheet's blocks, the section stack and its notes, the
// standard plan as the composer's overlay, the external DXF files, the note texts, the second
// sheet's design box, and the goldens of the first sheet.
#include "Standard/StandardSheetFixture.h"
#include "SheetTexts.h"

#include "General/PlanComposer.h"
#include "GoldenExpect.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarOptionLayer.h"
#include "Standard/KsarPagePyojun.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{
// clang-format off
constexpr LONG  kKindSheet1 = 0;
constexpr LONG  kKindSheet2 = 1;
constexpr LONG  kKindSectionSheet = 3;
constexpr DWORD kDesign = 0x1, kPlan = 0x2, kSections = 0x4, kNotes = 0x10;
// clang-format on

CString DxfFile(const char* szName)
{
  return CString(KSAR_TEST_DATA_DIR) + "/dxf/" + szName;
}

CKsarPagePyojun& StandardPart(CDrawingSetHarness& h)
{
  h.set.RefreshDrawingContext();
  auto* pPart = dynamic_cast<CKsarPagePyojun*>(h.set.GetPageMng().GetPage(h.set.GetIndexCategory(kCategoryPyojun)));
  pPart->m_nTemp = 0;
  return *pPart;
}

void PlaceDxf(COutDrawingOptionData& opt, const CString& path, double x, double y, double z)
{
  opt.m_arrDxfPath.Add(path);
  opt.m_arrDxfPos.Add(CVector(x, y, z));
}

double Height(const CDRect& r)
{
  return r.bottom - r.top;
}
} // namespace

TEST(StandardSheets, ScalesAreTheStandardOnes)
{
  auto fx = MakeStandardSet();
  CKsarPagePyojun& part = StandardPart(*fx->h);
  COutDrawingOptionData& opt = fx->Option();
  opt.m_dScaleStandard = 100.0;
  opt.m_dScaleStdPlan = 0.0; // unusable: 100
  opt.m_dScaleStdSection = 200.0;
  opt.m_dScaleGeneral = 300.0;
  EXPECT_DOUBLE_EQ(part.GetScalePyojun(-1), 100.0);
  EXPECT_DOUBLE_EQ(part.GetScalePyojun(0), 100.0);
  EXPECT_DOUBLE_EQ(part.GetScalePyojun(1), 100.0);
  EXPECT_DOUBLE_EQ(part.GetScalePyojun(2), 200.0);
  // A section at 1:200 on the 1:100 sheet is smaller than at 1:100 (its texts keep their paper size);
  // its title says 1:200.
  CSkedra half;
  half.SetScaleDim(100.0);
  const CDRect small = part.DrawStandardSection(&half, fx->section.nDesignSec);
  opt.m_dScaleStdSection = 100.0;
  CSkedra full;
  full.SetScaleDim(100.0);
  const CDRect large = part.DrawStandardSection(&full, fx->section.nDesignSec);
  EXPECT_LT(Height(small), 0.75 * Height(large));
  opt.m_dScaleStdSection = 200.0;
  const SDrawnPage page = DrawStandardPage(*fx->h, kKindSheet1);
  EXPECT_TRUE(HasText(page.canvas, "S=1:200"));
}

TEST(StandardSheets, FirstSheetBlocksByTheirBits)
{
  auto fx = MakeStandardSet();
  CDrawingSetHarness& h = *fx->h;
  ASSERT_EQ(h.set.GetCountCategoryPage(kCategoryPyojun), 2);
  {
    fx->Option().m_dwStandard = kNotes;
    const SDrawnPage page = DrawStandardPage(h, kKindSheet1);
    ASSERT_EQ(page.blocks.size(), 1u);
    EXPECT_EQ(page.blocks[0].nId, 25000);
    EXPECT_EQ(page.blocks[0].strName, "NOTE1");
  }
  {
    fx->Option().m_dwStandard = kDesign | kPlan | kSections | kNotes;
    const SDrawnPage page = DrawStandardPage(h, kKindSheet1);
    for (const LONG id : {20000, 20001, 20100, 25100, 21000, 21100, 25203, 25000})
      EXPECT_NE(FindBlock(page, id), nullptr) << id;
    EXPECT_EQ(FindBlock(page, 21000)->strName, "A-A");
    EXPECT_EQ(FindBlock(page, 21100)->strName, "A-A제목");
    EXPECT_EQ(FindBlock(page, 25203)->strName, "NOTE3");
    EXPECT_TRUE(HasText(page.canvas, "평 면 도"));
    EXPECT_TRUE(HasText(page.canvas, "허용 응력 설계법"));
    EXPECT_TRUE(HasText(page.canvas, "강종 : SY 295, SS 400"));
    // The plan's note below the plan, the section's title above its section.
    EXPECT_LT(FindBlock(page, 25100)->extent.top, FindBlock(page, 20001)->extent.top);
    EXPECT_GT(FindBlock(page, 21100)->extent.bottom, FindBlock(page, 21000)->extent.bottom);
  }
}

TEST(StandardSheets, SectionsStackDownwardsWithTheirNotes)
{
  auto fx = MakeStandardSet();
  AddSectionLike(*fx, "B-B");
  AddSectionLike(*fx, "C-C");
  CDrawingSetHarness& h = *fx->h;
  const double S = 100.0;
  fx->Option().m_dwStandard = kSections | kNotes;
  h.set.MakePageInfo();
  const LONG i0 = fx->section.nDesignSec;
  ASSERT_EQ(i0, 0);
  const SDrawnPage page = DrawStandardPage(h, kKindSheet1);
  // Section 0 with its lower edge at 330 mm; the next one at least 50 mm below it and below its note,
  // each title above its section.
  const CDRect s0 = FindBlock(page, 21000)->extent, s1 = FindBlock(page, 21001)->extent;
  EXPECT_NEAR(s0.top, 330.0 * S, 1e-6);
  EXPECT_LE(s1.bottom, s0.top - 50.0 * S + 1e-6);
  EXPECT_LE(FindBlock(page, 21101)->extent.bottom, FindBlock(page, 25203)->extent.top - 10.0 * S + 1e-6);
  for (const LONG id : {21000, 21001})
    EXPECT_GE(FindBlock(page, id + 100)->extent.top, FindBlock(page, id)->extent.bottom + 5.0 * S - 1e-6)
        << id;
  // The fixture's sections are 125 mm tall: the third does not fit below the second and goes to a
  // sheet of its own, numbered after the second sheet, at its top left; its note type has no rows.
  EXPECT_EQ(FindBlock(page, 21002), nullptr);
  EXPECT_NE(FindBlock(page, 25203), nullptr);
  EXPECT_NE(FindBlock(page, 25204), nullptr);
  ASSERT_NE(FindCategoryPage(h, kCategoryPyojun, kKindSectionSheet), 0);
  const LONG k = FindCategoryPage(h, kCategoryPyojun, kKindSectionSheet);
  EXPECT_EQ(h.set.GetPageInfoOrg(kCategoryPyojun, k)->m_strTitle, "가시설 표준 설계 요령(3)");
  const SDrawnPage own = DrawCategoryPage(h, kCategoryPyojun, k);
  ASSERT_NE(FindBlock(own, 21002), nullptr);
  EXPECT_NE(FindBlock(own, 21102), nullptr);
  EXPECT_EQ(FindBlock(own, 25205), nullptr);
  EXPECT_EQ(FindBlock(own, 21000), nullptr);
  EXPECT_NEAR(FindBlock(own, 21002)->extent.left, 40.0 * S, 1e-6);
  EXPECT_TRUE(HasText(page.canvas, "* 폭우 후에는 반드시 안전점검을 실시한다"));

  // Section 0 unmarked: section 1 takes the first place, with the note of type 3, and section 2
  // fits below it; no sheet of its own.
  fx->section.pSection->m_bOutSkedra = 0;
  h.set.MakePageInfo();
  const SDrawnPage second = DrawStandardPage(h, kKindSheet1);
  EXPECT_EQ(FindBlock(second, 21000), nullptr);
  EXPECT_NEAR(FindBlock(second, 21001)->extent.top, 330.0 * S, 1e-6);
  EXPECT_LE(FindBlock(second, 21002)->extent.bottom, FindBlock(second, 21001)->extent.top - 50.0 * S + 1e-6);
  EXPECT_NE(FindBlock(second, 25204), nullptr);
  EXPECT_EQ(FindCategoryPage(h, kCategoryPyojun, kKindSectionSheet), 0);
}

TEST(StandardSheets, EverySectionInsideTheFrameAndClearOfTheOtherBlocks)
{
  struct Case
  {
    const char* szName;
    int nExtra; // sections like the fixture's added to it
    DWORD dwStandard;
    double dSectionScale; // 1 : n of the sections on the 1 : 100 sheet
    int nMinOwnSheets, nMaxOwnSheets;
  };
  // clang-format off
  const Case cases[] = {
    {"one section",                     0, 0xFFFFFFFF, 100.0, 0, 0},
    {"three sections",                  2, 0xFFFFFFFF, 100.0, 1, 1},
    {"twelve sections",                11, 0xFFFFFFFF, 100.0, 1, 6},
    {"twelve sections without notes",  11, kDesign | kPlan | kSections, 100.0, 1, 6},
    {"twelve sections without a plan", 11, kDesign | kSections | kNotes, 100.0, 1, 6},
    {"three large sections",            2, 0xFFFFFFFF, 60.0, 2, 3},
  };
  // clang-format on
  const double S = 100.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.szName);
    auto fx = MakeStandardSet();
    for (int k = 0; k < c.nExtra; ++k)
    {
      CString name;
      name.Format("S-%d", k + 1);
      AddSectionLike(*fx, name.GetString());
    }
    fx->Option().m_dwStandard = c.dwStandard;
    fx->Option().m_dScaleStdSection = c.dSectionScale;
    CDrawingSetHarness& h = *fx->h;
    h.set.MakePageInfo();
    int nOwn = 0;
    while (FindCategoryPage(h, kCategoryPyojun, kKindSectionSheet, nOwn) != 0)
      ++nOwn;
    EXPECT_GE(nOwn, c.nMinOwnSheets);
    EXPECT_LE(nOwn, c.nMaxOwnSheets);
    // Every section once over the first sheet and the sheets of their own, each with its title, the
    // pages numbered in order.
    int nSections = 0, nTitles = 0;
    for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryPyojun, k); ++k)
    {
      CString title;
      title.Format("가시설 표준 설계 요령(%d)", static_cast<int>(k));
      EXPECT_EQ(pInfo->m_strTitle, title);
      if (pInfo->m_nKind != kKindSheet1 && pInfo->m_nKind != kKindSectionSheet)
        continue;
      SCOPED_TRACE(pInfo->m_strTitle.GetString());
      const SDrawnPage page = DrawCategoryPage(h, kCategoryPyojun, k);
      ExpectBlocksInsideTheFrameAndApart(page, S);
      int nHere = 0;
      for (const CMovableBlock& b : page.blocks)
      {
        nHere += b.nId >= 21000 && b.nId < 21100 ? 1 : 0;
        nTitles += b.nId >= 21100 && b.nId < 21200 ? 1 : 0;
      }
      EXPECT_TRUE(pInfo->m_nKind == kKindSheet1 || nHere > 0) << "a sheet of its own without a section";
      nSections += nHere;
    }
    EXPECT_EQ(nSections, c.nExtra + 1);
    EXPECT_EQ(nTitles, c.nExtra + 1);
  }
}

TEST(StandardSheets, ASectionTooWideForItsPlaceMovesLeftToEndInsideTheFrame)
{
  auto fx = MakeStandardSet();
  const double S = 100.0;
  const SDrawnPage page = DrawStandardPage(*fx->h, kKindSheet1);
  const CDRect plan = FindBlock(page, 20001)->extent;
  const CDRect section = FindBlock(page, 21000)->extent;
  ASSERT_GT(section.right - section.left, (821.0 - 450.0) * S)
      << "the fixture's section is wider than the room";
  // Its right edge 10 mm inside the frame, clear of the plan; its note under its left edge.
  EXPECT_NEAR(section.right, 821.0 * S, 1e-6);
  EXPECT_GE(section.left, plan.right + 10.0 * S);
  EXPECT_NEAR(FindBlock(page, 25203)->extent.left, section.left, 1e-6);
}

TEST(StandardSheets, ExternalDxfFilesByTheirTarget)
{
  auto fx = MakeStandardSet();
  CDrawingSetHarness& h = *fx->h;
  CKsarPagePyojun& part = StandardPart(h);
  COutDrawingOptionData& opt = fx->Option();
  const LONG i = fx->section.nDesignSec;
  auto sectionTexts = [&]()
  {
    CSkedra canvas;
    canvas.SetScaleDim(100.0);
    part.DrawStandardSection(&canvas, i);
    return canvas;
  };
  // z = 1.9 truncates to 1: design section 0; the plan's file goes to target 0 only.
  PlaceDxf(opt, DxfFile("section-detail.dxf"), 500.0, 500.0, 1.9);
  PlaceDxf(opt, DxfFile("plan-detail.dxf"), 0.0, 0.0, 0.0);
  EXPECT_TRUE(HasText(sectionTexts(), "SECTION DETAIL"));
  EXPECT_FALSE(HasText(sectionTexts(), "PLAN DETAIL"));
  CSkedra plan;
  plan.SetScaleDim(100.0);
  part.DrawStandardPlan(&plan);
  EXPECT_TRUE(HasText(plan, "PLAN DETAIL"));
  // A truncated file is left out; the others are still drawn.
  PlaceDxf(opt, DxfFile("truncated.dxf"), 0.0, 0.0, 1.0);
  EXPECT_TRUE(HasText(sectionTexts(), "SECTION DETAIL"));
  // Two paths with one placement: no file at all.
  opt.m_arrDxfPos.Resize(1);
  EXPECT_FALSE(HasText(sectionTexts(), "SECTION DETAIL"));
}

TEST(StandardSheets, PlanIsTheComposersOverlayOfTheSelectedLevels)
{
  auto fx = MakeStandardSet({1.0, 0.0, 1.0});
  CDrawingSetHarness& h = *fx->h;
  CKsarPagePyojun& part = StandardPart(h);
  CSkedra plan;
  plan.SetScaleDim(100.0);
  const CDRect drawn = part.DrawStandardPlan(&plan);
  EXPECT_NEAR(drawn.left, 0.0, 1e-6);
  EXPECT_NEAR(drawn.top, 0.0, 1e-6);
  // The same overlay through the composer, moved to the origin.
  CKsarOptionLayer option;
  option.m_strName = "표준 평면도";
  for (double v : {1.0, 0.0, 1.0})
    option.m_arrLayer.Add(v);
  CSkedra expected;
  expected.SetScaleDim(100.0);
  CSkedra overlay(&expected);
  overlay.SetScaleDim(100.0);
  CKsarPlanComposer(h.set, 0, &fx->Option()).DrawOptionOverlay(overlay, option, CString(), 1.0);
  MergeAtOrigin(overlay, expected);
  EXPECT_EQ(DumpSkedra(plan), DumpSkedra(expected));
  // No level selected: nothing drawn, the empty extent.
  fx->Option().m_arrPlanLevel.RemoveAll();
  CSkedra empty;
  const CDRect none = part.DrawStandardPlan(&empty);
  EXPECT_EQ(empty.GetObjCount(), 0);
  EXPECT_DOUBLE_EQ(none.right - none.left, 0.0);
}

TEST(StandardNotes, RowsOfEveryTypeAndTheSectionRows)
{
  auto fx = MakeStandardSet();
  CKsarPagePyojun& part = StandardPart(*fx->h);
  CStringArray lines;
  part.GetNoteText(0, lines);
  ASSERT_GE(lines.GetSize(), 15);
  EXPECT_EQ(lines[0], " 1. 본 검토는 갈수기에 시공하도록 계획하였으므로 지하수의 영향이 발생할경우 대책을 강구하여야한다.");
  EXPECT_EQ(lines[13], "12. 사용강재규격");
  EXPECT_EQ(lines[14].Find("     측면말뚝(H-BEAM)   : "), 0) << lines[14].GetString();
  EXPECT_NE(lines[14].Find(" X "), -1);
  const INT_PTR nWithWale = lines.GetSize();
  part.GetNoteText(1, lines);
  ASSERT_EQ(lines.GetSize(), 2);
  EXPECT_EQ(lines[1], "* 보강자재는 항시 사용 가능하도록 준비하여야 한다.");
  part.GetNoteText(2, lines);
  EXPECT_EQ(lines[0], "* 수직보강재와 수평보강재의 접합을 확실히 하여야 한다.");
  part.GetNoteText(3, lines);
  EXPECT_EQ(lines[1], "* 어스앵커 긴장부는 수시로 점검하고 필요시 재긴장 하여야 한다.");
  part.GetNoteText(4, lines);
  EXPECT_EQ(lines.GetSize(), 0);
  // A site without walls: the fixed 14 rows and at most the wale's row.
  CDrawingSetHarness bare(1);
  bare.options.m_nOutStd = 1;
  bare.project.Site(0)->AddDataSppStep("")->SetStep(0);
  bare.set.MakePageInfo();
  CKsarPagePyojun& barePart = StandardPart(bare);
  barePart.GetNoteText(0, lines);
  EXPECT_EQ(lines.GetSize(), 14);
  EXPECT_LE(nWithWale, 16);
}

TEST(StandardSheets, SecondSheetDrawsItsDesignBox)
{
  auto fx = MakeStandardSet();
  const SDrawnPage page = DrawStandardPage(*fx->h, kKindSheet2);
  ASSERT_NE(FindBlock(page, 20000), nullptr);
  EXPECT_EQ(FindBlock(page, 20000)->strName, "설계법");
}

TEST(StandardSheetDumps, FirstSheetMatchesItsGoldens)
{
  auto fx = MakeStandardSet({1.0});
  ExpectGolden("dumps/standard-1.dump", PageDumpText(DrawStandardPage(*fx->h, kKindSheet1)));
  PlaceDxf(fx->Option(), DxfFile("plan-detail.dxf"), 0.0, 0.0, 0.0);
  PlaceDxf(fx->Option(), DxfFile("section-detail.dxf"), 0.0, 0.0, 1.0);
  ExpectGolden("dumps/standard-1-plan-dxf.dump", PageDumpText(DrawStandardPage(*fx->h, kKindSheet1)));
}
