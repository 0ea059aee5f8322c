// The section sheets: the scale lookup, the design-section sheet's blocks, progress and detail
// letters, the anchor table's place, the pieces' origin, frame and content, the earth-anchor table
// with its single anchor check, the earthwork quantity table and the earthwork-section sheet's
// slots, and the goldens of both sheets.
#include "Sections/SectionSheetFixture.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "SheetTexts.h"

#include "GoldenExpect.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunStand.h"
#include "Sections/KsarPageDanmyun.h"
#include "Sections/SectionScales.h"
#include "Shared/SectionAnchorForces.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace ksar::test;

namespace
{
// clang-format off
constexpr LONG kKindDesign = -1;
constexpr LONG kKindTogong = 7;
// clang-format on

// The section page class of the set, pointed at site 0 with the drawing context made.
CKsarPageDanmyun& SectionPart(CDrawingSetHarness& h)
{
  h.set.RefreshDrawingContext();
  auto* pPart =
      dynamic_cast<CKsarPageDanmyun*>(h.set.GetPageMng().GetPage(h.set.GetIndexCategory(kCategoryDanmyun)));
  pPart->m_nTemp = 0;
  return *pPart;
}

// The index of the section's first anchor stand; -1 when none.
LONG FirstAnchorStand(CSectionSheetSet& fx)
{
  const CKsarDanmyun& danmyun = fx.Danmyun();
  for (LONG i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
    if (danmyun.GetDanmyunStand(i)->GetType() == static_cast<LONG>(EDanmyunStandType::EarthAnchor))
      return i;
  return -1;
}

// The earth anchor that stand references.
CKsarEarthAnchor* AnchorOfStand(CSectionSheetSet& fx, LONG nStand)
{
  const CKsarDanmyunStand* pStand = fx.Danmyun().GetDanmyunStand(nStand);
  const CKsarSppStep* pStep = pStand ? fx.Site().GetDataSppStepKey(pStand->GetStepKey()) : nullptr;
  return pStep ? pStep->GetDataEarthAnchor(pStand->GetKey()) : nullptr;
}

// Another stand referencing the same level and anchor as stand nStand.
void CopyStand(CSectionSheetSet& fx, LONG nStand)
{
  const CKsarDanmyunStand& from = *fx.Danmyun().GetDanmyunStand(nStand);
  CKsarDanmyunStand& to = *fx.Danmyun().AddDanmyunStand(-1);
  to.SetType(from.GetType());
  to.SetLayer(from.GetLayer());
  to.SetKey(from.GetKey());
  to.SetStepKey(from.GetStepKey());
  to.SetRtWall1(from.GetRtWall1());
  to.SetRtWall2(from.GetRtWall2());
  to.SetPos(from.GetPos());
  to.SetDir(from.GetDir());
}

// The calculation root's state that the table must leave as it found it.
struct SCalcState
{
  LONG nSection, nSide, nSite, bConstruction, nDispatchSection, nDispatchSite, nSideFlag;
  INT_PTR nWaleLoads;
  bool operator==(const SCalcState&) const = default;
};

SCalcState StateOf(const CKsarCalcStd& calc)
{
  const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
  return {calc.m_nSection, calc.m_nSide,  calc.m_nSite,     calc.m_bConstruction,
          d.m_nSection,    d.m_nSite,     d.m_nSideFlag,    calc.m_arrWaleLoad.GetSize()};
}

// A check that lists the stand with the jacking force given, counting its runs.
AnchorCheckRun ListedCheck(int& nRuns, LONG nStand, double dJackForce)
{
  return [&nRuns, nStand, dJackForce](CKsarCalcStd& calc)
  {
    ++nRuns;
    calc.m_pCalcDanmyeon->SetAnchorCalc();
    CKsarCalcAnchor& check = *calc.m_pCalcDanmyeon->m_pCalcAnchor;
    check.m_arrStandIndex.RemoveAll();
    check.m_arrJackForce.RemoveAll();
    check.m_arrStandIndex.Add(static_cast<double>(nStand));
    check.m_arrJackForce.Add(dJackForce);
  };
}

// The anchor table of the fixture's section drawn on a canvas at the table scale.
CSkedra DrawAnchorTable(CSectionSheetSet& fx, LONG& nReturned, LONG nSec = -2)
{
  CDrawingSetHarness& h = *fx.h;
  h.set.RefreshDrawingContext();
  h.set.m_nTableScale = 100;
  CSkedra table;
  table.SetScaleDim(100.0);
  nReturned = h.set.DrawGenDanAnchorTable(&table, 0, nSec == -2 ? fx.section.nDesignSec : nSec, 0, 0,
                                          CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  return table;
}

// The closed four-corner outlines of the canvas w wide and h high.
int CountRectangles(const CSkedraBase& canvas, double w, double h)
{
  int n = 0;
  for (const CSkedraEntity& e : canvas.GetEntities())
  {
    const CSkPolyline* pPoly = e.As<CSkPolyline>();
    if (!pPoly || !pPoly->bClosed || pPoly->vertices.size() != 4)
      continue;
    const CDPoint& a = pPoly->vertices[0].p;
    const CDPoint& c = pPoly->vertices[2].p;
    n += std::abs(std::abs(c.x - a.x) - w) < 1e-6 && std::abs(std::abs(c.y - a.y) - h) < 1e-6 ? 1 : 0;
  }
  return n;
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

TEST(SectionScales, EveryKindReadsItsFieldWithTheFieldsDefault)
{
  COutDrawingOptionData opt;
  opt.m_dScaleSection = opt.m_dScaleSectionKeyPlan = opt.m_dScaleTogong = 0.0;
  opt.m_dScaleSectionDetail = std::nan("");
  opt.m_dScaleSectionDraw = 30.0;
  opt.m_dScaleSectionTable = -5.0;
  struct SCase
  {
    LONG nKind;
    double expected;
  };
  // A stored 0, NaN or negative scale draws at the field's default; the earthwork sections read the
  // earthwork scale (kind 8); unknown kinds keep the page scale (here 42).
  const SCase cases[] = {{-1, 50.0}, {0, 30.0}, {1, 20.0}, {2, 0.0}, {3, 250.0},
                         {4, 100.0}, {8, 100.0}, {5, 42.0}, {-2, 42.0}};
  opt.m_dScaleSectionDetail2 = 0.0;
  for (SCase c : cases)
  {
    if (c.nKind == 2)
      c.expected = 20.0;
    EXPECT_DOUBLE_EQ(SectionScaleOfKind(&opt, c.nKind, 42.0), c.expected) << "kind " << c.nKind;
  }
  // Without an option record every kind draws at 50.
  for (const LONG nKind : {-1, 0, 3, 8})
    EXPECT_DOUBLE_EQ(SectionScaleOfKind(nullptr, nKind, 42.0), 50.0);
}

TEST(SectionSheets, DesignSheetBlocksProgressAndDetailLetters)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  const LONG k = FindSectionPage(h, kKindDesign);
  ASSERT_GT(k, 0);
  const CString site = fx->Site().GetName();
  {
    const SDrawnPage page = DrawSectionPage(h, k);
    for (const LONG id : {20000, 21000, 20200, 32000, 30000, 33000, 22000})
      EXPECT_NE(FindBlock(page, id), nullptr) << id;
    EXPECT_NE(page.progress.Find("progress 50 단면도 출력 완료  ..."), -1) << page.progress.GetString();
    EXPECT_NE(page.progress.Find("progress 100 Key_Plan 출력 완료  ..."), -1);
    // The strut detail takes A and number 1, the anchor detail B and number 2.
    EXPECT_EQ(FindBlock(page, 32000)->strName, site + " DETAILL1");
    EXPECT_EQ(FindBlock(page, 30000)->strName, site + " DETAILL2");
    EXPECT_TRUE(HasText(page.canvas, "DETAIL A"));
    EXPECT_TRUE(HasText(page.canvas, "DETAIL B"));
    // The strut detail stands left of the anchor detail.
    EXPECT_LT(FindBlock(page, 32000)->extent.right, FindBlock(page, 30000)->extent.left);
  }
  {
    // Without the strut detail and the key plan: the anchor detail is A and 1; the cross section's
    // progress ends at 100.
    fx->Option().m_dwSection = kSectionsAll & ~(kSectionsStrutDet | kSectionsKeyPlan);
    const SDrawnPage page = DrawSectionPage(h, k);
    EXPECT_EQ(FindBlock(page, 32000), nullptr);
    EXPECT_EQ(FindBlock(page, 20200), nullptr);
    ASSERT_NE(FindBlock(page, 30000), nullptr);
    EXPECT_EQ(FindBlock(page, 30000)->strName, site + " DETAILL1");
    EXPECT_TRUE(HasText(page.canvas, "DETAIL A"));
    EXPECT_FALSE(HasText(page.canvas, "DETAIL B"));
    EXPECT_NE(page.progress.Find("progress 100 단면도 출력 완료  ..."), -1) << page.progress.GetString();
  }
}

TEST(SectionSheets, AnchorTableStandsHigherForFiveSupports)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  const LONG k = FindSectionPage(h, kKindDesign);
  const double S = 50.0;
  // Down to four supports, the anchor kept; then a fifth.
  CKsarDanmyun& danmyun = fx->Danmyun();
  for (LONG i = static_cast<LONG>(danmyun.GetDanmyunStandSize()); i-- > 0 && danmyun.GetDanmyunStandSize() > 4;)
    if (i != FirstAnchorStand(*fx))
      danmyun.RemoveDanmyunStand(i);
  ASSERT_EQ(danmyun.GetDanmyunStandSize(), 4);
  ASSERT_GE(FirstAnchorStand(*fx), 0);
  struct SCase
  {
    bool bFifth;
    double table, title;
  };
  for (const SCase& c : {SCase{false, 130.0, 150.0}, SCase{true, 230.0, 250.0}})
  {
    if (c.bFifth)
      CopyStand(*fx, FirstAnchorStand(*fx));
    const SDrawnPage page = DrawSectionPage(h, k);
    const CMovableBlock* pTable = FindBlock(page, 33000);
    const CMovableBlock* pTitle = FindBlock(page, 22000);
    ASSERT_NE(pTable, nullptr);
    ASSERT_NE(pTitle, nullptr);
    // The table's upper edge and the title around its point, both 20 mm in from the right.
    EXPECT_NEAR(pTable->extent.bottom, c.table * S, 1e-6);
    EXPECT_LT(pTitle->extent.top, c.title * S);
    EXPECT_GT(pTitle->extent.bottom, c.title * S);
    EXPECT_NEAR((pTitle->extent.left + pTitle->extent.right) / 2.0, (pTable->extent.left + pTable->extent.right) / 2.0,
                0.5 * Width(pTable->extent));
  }
}

TEST(SectionPieces, FigureAndDetailSitAtTheOriginAtEveryRatio)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  fx->Option().m_dScaleSection = 100.0;
  fx->Option().m_dScaleSectionDraw = 50.0; // r = 2
  fx->Option().m_dScaleSectionDetail = 50.0;
  CKsarPageDanmyun& part = SectionPart(h);
  CSkedra figure;
  figure.SetScaleDim(100.0);
  CDRect rc;
  const CDRect drawn = part.DrawSectionFigure(rc, &figure, fx->section.nDesignSec, 50.0);
  EXPECT_NEAR(drawn.left, 0.0, 1e-6);
  EXPECT_NEAR(drawn.top, 0.0, 1e-6);
  EXPECT_GT(Width(drawn), 0.0);

  CSkedra detail;
  detail.SetScaleDim(100.0);
  const LONG nAnchor = fx->Site().GetDanmyunDetailStand(fx->section.nDesignSec, 2);
  const CDRect framed = part.DrawSectionDetail(rc, &detail, fx->section.nDesignSec, nAnchor, 1);
  EXPECT_NEAR(framed.left, 0.0, 1e-6);
  EXPECT_NEAR(framed.top, 0.0, 1e-6);
  // The 2500 x 3000 frame and its 25u x 10u label box, redrawn by S / s = 2.
  const double u = 50.0;
  EXPECT_EQ(CountRectangles(detail, 2.0 * 2500.0, 2.0 * 3000.0), 1);
  EXPECT_EQ(CountRectangles(detail, 2.0 * 25.0 * u, 2.0 * 10.0 * u), 1);
  EXPECT_TRUE(HasText(detail, "DETAIL B"));
}

TEST(SectionPieces, KeyPlanShowsTheSupportsOnlyWithItsSwitch)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  CKsarPageDanmyun& part = SectionPart(h);
  const CString strLevel = fx->Site().GetSppKeyFromDan(0);
  CDRect rc;
  fx->Option().m_bDrawKey = 0;
  CSkedra walls;
  walls.SetScaleDim(250.0);
  const CDRect framed = part.DrawSectionKeyPlan(rc, &walls, fx->section.nDesignSec, strLevel, -1, -1);
  EXPECT_NEAR(framed.left, 0.0, 1e-6);
  EXPECT_NEAR(framed.top, 0.0, 1e-6);
  EXPECT_TRUE(HasText(walls, "KEY PLAN"));
  EXPECT_TRUE(HasText(walls, "A-A")); // the section's cut mark
  fx->Option().m_bDrawKey = 1;
  CSkedra stands;
  stands.SetScaleDim(250.0);
  part.DrawSectionKeyPlan(rc, &stands, fx->section.nDesignSec, strLevel, -1, -1);
  EXPECT_GT(stands.GetObjCount(), walls.GetObjCount());
}

TEST(AnchorTable, RowsLengthsAndForcesOfOneCheck)
{
  auto fx = MakeSectionSheetSet();
  const LONG nStand = FirstAnchorStand(*fx);
  ASSERT_GE(nStand, 0);
  CKsarEarthAnchor& anchor = *AnchorOfStand(*fx, nStand);
  anchor.SetLenFree(6000.0);
  anchor.SetLenBond(4500.0);
  anchor.SetLenExtra(0.0);
  CopyStand(*fx, nStand);
  CopyStand(*fx, nStand);
  int nRuns = 0;
  fx->h->set.m_anchorCheckRun = ListedCheck(nRuns, nStand, 50.0);
  const SCalcState before = StateOf(*fx->calc);
  LONG nReturned = 0;
  const CSkedra table = DrawAnchorTable(*fx, nReturned);
  // Three anchor stands: rows 1-3, the check run once, the calculation root as it was.
  EXPECT_EQ(nReturned, 4);
  EXPECT_EQ(nRuns, 1);
  EXPECT_EQ(StateOf(*fx->calc), before);
  for (const char* szRow : {"1", "2", "3"})
    EXPECT_TRUE(HasText(table, szRow)) << szRow;
  // An extra length of 0 shows the constant 1.000 and counts it in the total; the model keeps 0.
  EXPECT_EQ(CountText(table, "6.000"), 3);
  EXPECT_EQ(CountText(table, "4.500"), 3);
  EXPECT_EQ(CountText(table, "1.000"), 3);
  EXPECT_EQ(CountText(table, "11.500"), 3);
  EXPECT_DOUBLE_EQ(anchor.GetLenExtra(), 0.0);
  // The first stand is the one the check lists: its jacking force as the check gives it.
  EXPECT_EQ(CountText(table, "50.000"), 1);
}

TEST(AnchorTable, JackingForcesInTheProjectsForceUnit)
{
  struct SCase
  {
    LONG nUnit;
    double dJack;
    const char* szShown;
    const char* szHeader;
  };
  // The check's list is in the project's force unit: shown unchanged, no factor.
  for (const SCase& c : {SCase{0, 50.0, "50.000", "설계축력\n(tonf)"}, SCase{1, 500.0, "500.000", "설계축력\n(kN)"}})
  {
    auto fx = MakeSectionSheetSet();
    fx->h->project.Root().m_nUnitType = c.nUnit;
    fx->h->project.Root().SetStringUnitType();
    int nRuns = 0;
    fx->h->set.m_anchorCheckRun = ListedCheck(nRuns, FirstAnchorStand(*fx), c.dJack);
    LONG nReturned = 0;
    const CSkedra table = DrawAnchorTable(*fx, nReturned);
    EXPECT_TRUE(HasText(table, c.szShown)) << c.nUnit;
    EXPECT_TRUE(HasText(table, c.szHeader)) << c.nUnit;
  }
}

TEST(AnchorTable, MissingPiecesAndAThrowingCheck)
{
  auto fx = MakeSectionSheetSet();
  LONG nReturned = -1;
  // A missing section draws nothing and returns 0.
  const CSkedra none = DrawAnchorTable(*fx, nReturned, 7);
  EXPECT_EQ(nReturned, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
  // A check that throws: the forces as without a result, the root as it was.
  fx->h->set.m_anchorCheckRun = nullptr;
  const int nZeros = CountText(DrawAnchorTable(*fx, nReturned), "0.000");
  const SCalcState before = StateOf(*fx->calc);
  const LONG nStand = FirstAnchorStand(*fx);
  fx->h->set.m_anchorCheckRun = [nStand](CKsarCalcStd& calc)
  {
    calc.AddWaleLoad(1.0, 2.0);
    calc.m_pCalcDanmyeon->m_pCalcAnchor->m_arrStandIndex.Add(static_cast<double>(nStand));
    calc.m_pCalcDanmyeon->m_pCalcAnchor->m_arrJackForce.Add(77.0);
    throw std::runtime_error("broken");
  };
  const CSkedra thrown = DrawAnchorTable(*fx, nReturned);
  EXPECT_EQ(nReturned, 2);
  EXPECT_EQ(StateOf(*fx->calc), before);
  EXPECT_EQ(CountText(thrown, "0.000"), nZeros);
  EXPECT_FALSE(HasText(thrown, "77.000"));
  // Without a calculation root the forces read 0.000 as well.
  fx->h->set.m_anchorCheckRun = nullptr;
  fx->h->set.m_pCalcStd = nullptr;
  EXPECT_EQ(CountText(DrawAnchorTable(*fx, nReturned), "0.000"), nZeros);
  fx->h->set.m_pCalcStd = fx->calc.get();
  // A stand whose anchor is gone leaves no row; the grid keeps its rows.
  fx->Danmyun().GetDanmyunStand(nStand)->SetKey("no such wall");
  EXPECT_EQ(DrawAnchorTable(*fx, nReturned).GetObjCount() > 0, true);
  EXPECT_EQ(nReturned, 1);
}

namespace
{
// The quantity table of the fixture's first earthwork section on a canvas at scale 10.
CSkedra DrawQuantityTable(CSectionSheetSet& fx)
{
  fx.h->set.RefreshDrawingContext();
  CStringArray keys;
  fx.Site().GetArrKeyEarthWorkByIdx(keys);
  CSkedra table;
  table.SetScaleDim(10.0);
  CString title = "T-1";
  fx.h->set.DrawTogongTalbe(&table, title, 0, keys[0]);
  return table;
}
} // namespace

TEST(EarthworkTable, GroupsSideDitchesGravelAndPipes)
{
  auto fx = MakeSectionSheetSet();
  CKsarObj& site = fx->Site();
  CStringArray keys;
  site.GetArrKeyEarthWorkByIdx(keys);
  CKsarTogongDanmyun& section = *site.GetTogong(keys[0]);
  struct SCase
  {
    BOOL bDitch;
    LONG nLeft, nRight;
    int nGroups;
    const char* szGravel;
    const char* szPipes;
  };
  // Without side ditches: three groups of five columns, the gravel fill "---" (never negative); with
  // them a fourth group, the ditch areas' block, and a gravel fill of at least 0.
  const SCase cases[] = {{FALSE, 0, -1, 3, "---", " 1"}, {TRUE, 0, 0, 4, "0.000", " 2"}, {TRUE, -1, -1, 4, "0.000", " 0"}};
  for (const SCase& c : cases)
  {
    site.m_arrTogongSoilName.RemoveAll();
    site.m_bCheckDrain = c.bDitch;
    section.m_nSideIndex[0] = c.nLeft;
    section.m_nSideIndex[1] = c.nRight;
    fx->Option().m_nTogongCount = 0;
    const CSkedra table = DrawQuantityTable(*fx);
    // The default soil names are filled and counted into the option record.
    EXPECT_EQ(site.m_arrTogongSoilName.GetSize(), 4);
    EXPECT_EQ(fx->Option().m_nTogongCount, 4);
    const CDRect e = table.GetExtRect();
    EXPECT_NEAR(Width(e), c.nGroups * 80.0 * 10.0, 1e-6) << c.bDitch;
    EXPECT_NEAR(Height(e), (12.0 + 4 * 8.0) * 10.0, 1e-6);
    EXPECT_EQ(CountText(table, "측\n구\n터\n파\n기"), c.bDitch ? 1 : 0);
    EXPECT_EQ(CountText(table, "토사"), c.bDitch ? 3 : 2);
    EXPECT_TRUE(HasText(table, "T-1"));
    // The gravel fill's and the pipes' rows: label, unit and value.
    EXPECT_TRUE(HasText(table, "자  갈  채  움"));
    EXPECT_TRUE(HasText(table, c.szGravel)) << c.szGravel;
    EXPECT_FALSE(HasText(table, "-0.098"));
    EXPECT_TRUE(HasText(table, "유  공  간"));
    EXPECT_TRUE(HasText(table, c.szPipes)) << c.szPipes;
  }
}

TEST(EarthworkTable, NothingWithoutSectionOrNames)
{
  auto fx = MakeSectionSheetSet();
  fx->h->set.RefreshDrawingContext();
  CSkedra table;
  CString title = "X";
  fx->h->set.DrawTogongTalbe(&table, title, 0, "no such section");
  EXPECT_EQ(table.GetObjCount(), 0);
  fx->h->set.DrawTogongTalbe(&table, title, 3, "no such site");
  EXPECT_EQ(table.GetObjCount(), 0);
}

TEST(EarthworkSheet, PagesSlotsNamesAndScales)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  const double S = 100.0;
  // Four to a page: ten sections give three pages; the third holds sections 9 and 10 in slots 0, 1.
  ASSERT_NE(FindSectionPage(h, kKindTogong, 2), 0);
  EXPECT_EQ(FindSectionPage(h, kKindTogong, 3), 0);
  {
    const SDrawnPage page = DrawSectionPage(h, FindSectionPage(h, kKindTogong, 2));
    for (const LONG id : {10150, 10200, 10201, 11090, 11091})
      EXPECT_NE(FindBlock(page, id), nullptr) << id;
    EXPECT_EQ(FindBlock(page, 10202), nullptr);
    EXPECT_EQ(FindBlock(page, 11091)->strName, "토공 단면도 제목 -  2");
    EXPECT_EQ(FindBlock(page, 10201)->strName, "토공 단면도 테이블 -  1");
    EXPECT_TRUE(HasText(page.canvas, "T-9"));
    EXPECT_TRUE(HasText(page.canvas, "T-10"));
    EXPECT_FALSE(HasText(page.canvas, "T-8"));
    // The titles carry the earthwork scale, and the sheet is drawn at it.
    EXPECT_EQ(CountText(page.canvas, "SCALE 1/100"), 2);
    EXPECT_EQ(CountText(page.canvas, "SCALE 1/1"), 0);
    EXPECT_EQ(DrawnSectionScale(h, FindSectionPage(h, kKindTogong, 2)), S);
    // The key plan in the frame's upper-right corner, at a third of the sheet scale: its corner 3 mm
    // inside the frame, 10 mm inside the 841 x 594 mm paper: (828, 581) mm at 1/100.
    const CMovableBlock& plan = *FindBlock(page, 10150);
    EXPECT_NEAR(plan.extent.right, 828.0 * S, 1e-6 * S);
    EXPECT_NEAR(plan.extent.bottom, 581.0 * S, 1e-6 * S);
  }
  {
    // Page 0, slot 2: the names carry 0, 0 and 2; slot 1 right of slot 0, slot 2 below slot 0.
    const SDrawnPage page = DrawSectionPage(h, FindSectionPage(h, kKindTogong, 0));
    EXPECT_EQ(FindBlock(page, 11092)->strName, "토공 단면도 제목 -  0");
    EXPECT_EQ(FindBlock(page, 10202)->strName, "토공 단면도 테이블 -  2");
    EXPECT_GT(FindBlock(page, 10201)->extent.left, FindBlock(page, 10200)->extent.right);
    EXPECT_LT(FindBlock(page, 10202)->extent.bottom, FindBlock(page, 10200)->extent.top);
  }
  {
    // Six to a page: slots 4 and 5 start a third row below the second, nothing overlaps.
    fx->Option().m_nTogongPerPage = 6;
    h.set.MakePageInfo();
    const SDrawnPage page = DrawSectionPage(h, FindSectionPage(h, kKindTogong, 0));
    for (LONG i = 0; i < 6; ++i)
      ASSERT_NE(FindBlock(page, 10200 + i), nullptr) << i;
    const double row1Bottom =
        std::min(FindBlock(page, 10202)->extent.top, FindBlock(page, 10203)->extent.top);
    EXPECT_LT(FindBlock(page, 11094)->extent.bottom, row1Bottom);
    EXPECT_LT(FindBlock(page, 11095)->extent.bottom, row1Bottom);
    EXPECT_GT(FindBlock(page, 10205)->extent.left, FindBlock(page, 10204)->extent.right);
    EXPECT_TRUE(page.blocks.size() > 0);
    EXPECT_TRUE(h.set.GetMovePoint(h.set.GetPageInfoOrg(kCategoryDanmyun, FindSectionPage(h, kKindTogong, 0))->m_nPage)
                    ->GetDuplicateIds()
                    .empty());
  }
}

TEST(EarthworkSheet, EachSectionOfThePageHasItsFigure)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  const std::vector<CKsarTogongDanmyun*> sections = UseDrawingEarthwork(*fx);
  ASSERT_GE(sections.size(), 2u);
  const SDrawnPage page = DrawSectionPage(h, FindSectionPage(h, kKindTogong, 0));
  for (std::size_t i = 0; i < sections.size(); ++i)
  {
    SCOPED_TRACE(i);
    const CMovableBlock* pFigure = FindBlock(page, 10100 + static_cast<LONG>(i));
    ASSERT_NE(pFigure, nullptr);
    EXPECT_EQ(pFigure->strName, "토공 단면 -  0");
    // The table stands below the whole figure (borings included), not over it.
    const CMovableBlock* pTable = FindBlock(page, 10200 + static_cast<LONG>(i));
    ASSERT_NE(pTable, nullptr);
    EXPECT_LE(pTable->extent.bottom, pFigure->extent.top + 1e-6);
    EXPECT_EQ(sections[i]->GetAnalysisSoilInfo(0)->m_ptWallTop.y, kDrawingSectionGround)
        << "the figure stored the side's section points";
  }
  EXPECT_EQ(FindBlock(page, 10100 + static_cast<LONG>(sections.size())), nullptr);
}

TEST(SectionSheetDumps, DesignAndEarthworkPagesMatchTheirGoldens)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  ExpectGolden("dumps/section-design.dump", PageDumpText(DrawSectionPage(h, FindSectionPage(h, kKindDesign))));
  ExpectGolden("dumps/section-earthwork.dump", PageDumpText(DrawSectionPage(h, FindSectionPage(h, kKindTogong))));
}
