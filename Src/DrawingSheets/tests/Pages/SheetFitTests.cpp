// Figures that do not fit their place at the sheet's scale: the standard-scale step over a table of
// site lengths, plan and section sheets drawn at the stepped scale with their title block, list and
// blocks, and every general sheet of sites 10 m to 200 m long inside its frame.
#include "General/GeneralSheetFixture.h"
#include "Sections/SectionSheetFixture.h"

#include "Set/CategoryTitles.h"
#include "Site/KsarOptionLayer.h"

#include "Pages/FrameChecks.h"
#include "Pages/KsarPageBase.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "SheetTexts.h"
#include "Root/RootRecords.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;

// A figure steps up through the standard scales until its model size fits its room. A plan's room of
// 495 mm x 184 mm of paper for the pit (longer side across): a pit L m long and 15 m wide at 1/S is
// L x 1000 / S mm across and 15000 / S mm up. A strip along the walls developed round the pit,
// 2 (L + 15) m for an L m x 15 m pit, in 740 mm of paper, its height unlimited.
TEST(SheetFit, AFigureStepsUpToTheFirstStandardScaleAtWhichItFits)
{
  const struct
  {
    const char* szPlace;
    double dConfigured, dLengthM, dWidthM, dExpected;
  } cases[] = {
      {"plan", 100.0, 10.0, 15.0, 100.0},   // 100 x 150 mm
      {"plan", 100.0, 40.0, 15.0, 100.0},   // 400 mm
      {"plan", 100.0, 49.5, 15.0, 100.0},   // 495 mm: just fits
      {"plan", 100.0, 50.0, 15.0, 200.0},   // 500 mm > 495; at 1/200: 250 mm
      {"plan", 100.0, 80.0, 15.0, 200.0},   // 1/200: 400 mm
      {"plan", 100.0, 100.0, 15.0, 300.0},  // 1/200: 500 mm > 495; 1/300: 333 mm
      {"plan", 100.0, 150.0, 15.0, 500.0},  // 1/300: 500 mm > 495; 1/500: 300 mm
      {"plan", 100.0, 200.0, 15.0, 500.0},  // 1/500: 400 mm
      {"plan", 100.0, 40.0, 30.0, 200.0},   // 300 mm up > 184; 1/200: 200 x 150 mm
      {"plan", 100.0, 280.0, 20.0, 600.0},  // 1/500: 560 mm; 1/600: 467 mm
      {"plan", 100.0, 450.0, 20.0, 1000.0}, // 1/600: 750 mm; 1/1000: 450 mm
      {"plan", 100.0, 600.0, 20.0, 1000.0}, // nothing fits: the largest standard scale
      {"plan", 250.0, 80.0, 15.0, 250.0},   // a configured scale that fits stays, standard or not
      {"plan", 250.0, 150.0, 15.0, 500.0},  // 1/250: 600 mm; 1/300: 500 mm; 1/500: 300 mm
      {"plan", 50.0, 20.0, 15.0, 100.0},    // 1/50: 300 mm up > 184; 1/100: 200 x 150 mm
      {"plan", 0.0, 20.0, 15.0, 100.0},     // no configured scale: the smallest standard one
      {"strip", 100.0, 10.0, 15.0, 100.0},  // 50 m: 500 mm
      {"strip", 100.0, 20.0, 15.0, 100.0},  // 70 m: 700 mm
      {"strip", 100.0, 40.0, 15.0, 200.0},  // 110 m: 1100 mm; 1/200: 550 mm
      {"strip", 100.0, 80.0, 15.0, 300.0},  // 190 m: 1/200: 950 mm; 1/300: 633 mm
      {"strip", 100.0, 100.0, 15.0, 500.0}, // 230 m: 1/300: 767 mm; 1/500: 460 mm
      {"strip", 100.0, 200.0, 15.0, 600.0}, // 430 m: 1/500: 860 mm; 1/600: 717 mm
  };
  const CSheetPlace planPlace{495.0, 184.0};
  const CSheetPlace stripPlace{740.0, 1.0e9};
  for (const auto& c : cases)
  {
    const bool bPlan = CString(c.szPlace) == "plan";
    const double a = c.dLengthM * 1000.0, b = c.dWidthM * 1000.0;
    const double fitted = bPlan ? FitStandardScale(c.dConfigured, a, b, planPlace)
                                : FitStandardScale(c.dConfigured, 2.0 * (a + b), 0.0, stripPlace);
    EXPECT_EQ(fitted, c.dExpected) << c.szPlace << " " << c.dConfigured << " " << c.dLengthM << " x "
                                   << c.dWidthM;
  }
}

// A figure measured by what it draws: a model of a x b mm with chains and labels of m mm of paper
// round it is a / c + m by b / c + m mm at 1/c, in a room of 640 x 331 mm; each candidate scale is
// drawn once, in order, and the first that fits is kept.
TEST(SheetFit, AFigureMeasuredByWhatItDrawsStepsUpUntilItsDrawingFits)
{
  const struct
  {
    double dConfigured, a, b, m, dExpected;
    int nDraws;
  } cases[] = {
      {100.0, 20000.0, 15000.0, 0.0, 100.0, 1},    // 200 x 150 mm
      {100.0, 20000.0, 15000.0, 190.0, 200.0, 2},  // 1/100: 390 x 340 mm > 331; 1/200: 290 x 265
      {100.0, 20000.0, 15000.0, 181.0, 100.0, 1},  // 1/100: 381 x 331 mm: just fits
      {100.0, 60000.0, 15000.0, 100.0, 200.0, 2},  // 1/100: 700 mm > 640; 1/200: 400 x 175
      {100.0, 200000.0, 15000.0, 100.0, 500.0, 4}, // 1/300: 767 mm; 1/500: 500 x 130
      {100.0, 20000.0, 15000.0, 400.0, 1000.0, 6}, // never fits: 1/100 and the five larger, 1/1000 kept
      {250.0, 20000.0, 15000.0, 190.0, 250.0, 1},  // 1/250: 270 x 250 mm, a configured scale stays
      {50.0, 20000.0, 15000.0, 100.0, 100.0, 2},   // 1/50: 500 x 400 mm > 331; 1/100: 300 x 250
      {0.0, 20000.0, 15000.0, 100.0, 100.0, 1},    // no configured scale: the smallest standard one
  };
  const CSheetPlace room{640.0, 331.0};
  for (const auto& c : cases)
  {
    std::vector<double> drawn;
    const double fitted = FitDrawnScale(c.dConfigured, room,
                                        [&](double scale)
                                        {
                                          drawn.push_back(scale);
                                          return CDPoint(c.a / scale + c.m, c.b / scale + c.m);
                                        });
    EXPECT_EQ(fitted, c.dExpected) << c.dConfigured << " " << c.a << " " << c.m;
    EXPECT_EQ(static_cast<int>(drawn.size()), c.nDraws) << c.dConfigured << " " << c.a << " " << c.m;
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
  }
}

// The drawing site's pit is 20 m x 15 m, and its plan carries the chains of its struts, level and
// single-stand members round it. Drawn at 1/50 the plan is 619.4 x 683 mm, at 1/100 342.7 x 341.5 mm
// (the pit 200 x 150 mm, its chains and labels 142.7 mm across and 191.5 mm up), higher than the
// 331 mm of its room (from 200 mm up to 3 mm below the sheet title's bubble at 534 mm); at 1/200 it is
// 233.5 x 208.5 mm (the pit 100 x 75 mm) and fits the 640 x 331 mm room. The sheet, its title block,
// its list row and the plan's title all say 1/200, and every block lies inside the frame, clear of
// the title block and of each other.
TEST(SheetFit, APlanSheetTooLargeAtItsScaleIsDrawnWholeAtTheSteppedScale)
{
  for (const double dConfigured : {50.0, 100.0})
  {
    auto h = MakeGeneralSheetSet();
    h->Option(0).m_dScaleGeneral = dConfigured;
    h->Option(0).m_dScaleGenPlan = dConfigured;
    h->set.MakePageInfo();
    const LONG k = FindGeneralPage(*h, 0);
    ASSERT_GT(k, 0);
    const SDrawnPage page = DrawGeneralPage(*h, k);
    const double S = 200.0;
    EXPECT_EQ(TitleBlockScale(page.canvas), "1/200") << dConfigured;
    EXPECT_TRUE(HasText(page.canvas, "SCALE 1/200")) << dConfigured;
    ExpectBlocksApart(page.blocks, S, "the drawing site's plan");
    const CMovableBlock* pPlan = FindBlock(page, 10000);
    ASSERT_NE(pPlan, nullptr);
    EXPECT_NEAR(pPlan->extent.right - pPlan->extent.left, 233.5 * S, 0.05 * S);
    EXPECT_NEAR(pPlan->extent.bottom - pPlan->extent.top, 208.5 * S, 0.05 * S);

    ASSERT_FALSE(page.blocks.empty());
    for (const CMovableBlock& b : page.blocks)
    {
      const CDRect& e = b.extent; // extent order: top above bottom
      EXPECT_GE(e.left, kZorazFrameLeft * S) << b.strName.GetString();
      EXPECT_LE(e.right, (kZorazSheetWidth - kZorazFrameMargin) * S) << b.strName.GetString();
      EXPECT_GE(std::min(e.top, e.bottom), kZorazFrameMargin * S) << b.strName.GetString();
      EXPECT_LE(std::max(e.top, e.bottom), (kZorazSheetHeight - kZorazFrameMargin) * S)
          << b.strName.GetString();
      const bool bClearOfTitleBlock =
          e.right <= kZorazTitleBlockLeft * S || std::min(e.top, e.bottom) >= kZorazTitleBlockTop * S;
      EXPECT_TRUE(bClearOfTitleBlock) << b.strName.GetString();
    }

    h->set.SetDomContentsDefault(0);
    const CKsarObj& site = GeneralSite(*h);
    for (INT_PTR i = 0; i < site.m_arrContents.GetSize(); ++i)
    {
      const auto* pRecord = static_cast<const CKsarContents*>(site.m_arrContents.GetAt(i));
      if (pRecord->m_strTitle == h->set.GetPageInfoOrg(kCategoryGeneral, k)->m_strTitle)
      {
        EXPECT_EQ(pRecord->m_dScaleHalf, S) << dConfigured;
      }
    }
  }
}

// The same pit's longitudinal section is 70 m long: 1400 mm at 1/50, 700 mm at 1/100. Its sheet
// steps to 1/100 and the section lies inside the frame.
TEST(SheetFit, ALongitudinalSectionSheetTooLongAtItsScaleIsDrawnAtTheSteppedScale)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile); // the longitudinal section sheet only
  h->Option(0).m_dScaleGeneral = 50.0;
  h->Option(0).m_dScaleProfile = 50.0;
  h->set.MakePageInfo();
  const LONG k = FindGeneralPage(*h, 3); // the longitudinal section
  ASSERT_GT(k, 0);
  const SDrawnPage page = DrawGeneralPage(*h, k);
  const double S = 100.0;
  EXPECT_EQ(TitleBlockScale(page.canvas), "1/100");
  const CMovableBlock* pSection = FindBlock(page, 10051);
  ASSERT_NE(pSection, nullptr);
  EXPECT_GE(pSection->extent.left, kZorazFrameLeft * S);
  EXPECT_LE(pSection->extent.right, (kZorazSheetWidth - kZorazFrameMargin) * S);
}

// Sites from 10 m to 200 m long, 7 m deep (and one 80 m long along y, as the plan keeps the site's lie;
// and two 20 m x 15 m pits 20 m and 30 m deep: at 1/100 the deeper pit alone is 300 mm high, the other
// 200 mm with its walls' embedment and the level chains still to come, more than the 228 mm under which
// the section's title, 1.2 section heights above its origin at 300 mm, stays inside the frame): every
// sheet of the general, section and material categories (plans, longitudinal sections with their key
// plans, pile drilling tables, the steel tables of the site's take-off on as many sheets as they
// need) keeps everything it draws inside the frame and clear of the title block, at the sheet's own
// scale, and no two of its blocks (figures, titles, key plans, note boxes, tables) overlap.
TEST(SheetFit, EverySheetOfASiteFrom10To200MetresLongStaysInsideTheFrame)
{
  const struct
  {
    double dLengthM, dWidthM, dDepthM;
  } sites[] = {{10.0, 15.0, 7.0}, {40.0, 15.0, 7.0},  {80.0, 15.0, 7.0}, {200.0, 15.0, 7.0},
               {15.0, 80.0, 7.0}, {20.0, 15.0, 20.0}, {20.0, 15.0, 30.0}};
  for (const auto& [dLengthM, dWidthM, dDepthM] : sites)
  {
    auto h = MakeRealSiteSet(dLengthM, dWidthM, dDepthM);
    LONG nChecked = 0, nMaterial = 0;
    for (const char* szCategory : {kCategoryGeneral, kCategoryDanmyun, kCategoryBM})
      for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(szCategory, k); ++k)
      {
        const SDrawnPage page = DrawCategoryPage(*h, szCategory, k);
        const double S = h->set.GetMovePoint(pInfo->m_nPage)->GetSheetScale();
        CString name;
        name.Format("%g x %g x %g m, %s", dLengthM, dWidthM, dDepthM, pInfo->m_strTitle.GetString());
        ExpectInsideFrameClearOfTitleBlock(page.canvas, S, name.GetString());
        ExpectBlocksApart(page.blocks, S, name.GetString());
        ++nChecked;
        nMaterial += CString(szCategory) == kCategoryBM && !page.blocks.empty();
      }
    EXPECT_GE(nChecked, 3) << dLengthM << " x " << dWidthM << " x " << dDepthM
                           << " m: a plan, a section and a pile table";
    EXPECT_GE(nMaterial, 4) << dLengthM << " x " << dWidthM << " x " << dDepthM
                            << " m: the four steel tables";
  }
}

// The drawing site's earthwork sections (7 m deep, 15 m between the long walls) at 1/20: a figure
// with its dimensions is more than 350 mm high, and two rows of them with their tables need more
// than the 584 mm inside the frame; the figures step up to the first standard scale at which the
// page's slots fit, and the whole sheet is drawn at it: the title block and the figures' titles say
// so; nothing leaves the frame, covers the title block or another block, with or without the key plan.
// At 1/100 a slot is its title (18.5 mm), 20 mm of drop, the figure (111.5 mm) and the table (44 mm):
// the first row from 504 mm (90 mm below the sheet's top) down to 328.5 mm, the second from
// 504 - 174.6 - 90 = 239.4 mm down to 63.9 mm, inside the frame. The key plan in the upper-right
// corner (716.5 to 828 mm across, 434.4 to 581 mm up) stands clear of the first row's blocks (the
// second figure ends at 647.6 mm, the second table at 372.5 mm up), so the rows keep their place.
TEST(SheetFit, AnEarthworkSheetTooLargeAtItsScaleStepsItsFiguresUp)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  ASSERT_GE(UseDrawingEarthwork(*fx).size(), 2u);
  for (const BOOL bKeyPlan : {FALSE, TRUE})
    for (const double S0 : {20.0, 50.0})
    {
      fx->Option().m_bTogongKeyPlan = bKeyPlan;
      fx->Option().m_dScaleSection = S0;
      h.set.MakePageInfo();
      const LONG k = FindSectionPage(h, 7);
      const SDrawnPage page = DrawSectionPage(h, k);
      const double S = 100.0;
      CString name;
      name.Format("earthwork configured at 1/%g%s", S0, bKeyPlan ? " with its key plan" : "");
      EXPECT_EQ(DrawnSectionScale(h, k), S) << name.GetString();
      EXPECT_EQ(TitleBlockScale(page.canvas), "1/100") << name.GetString();
      ExpectInsideFrameClearOfTitleBlock(page.canvas, S, name.GetString());
      ExpectBlocksApart(page.blocks, S, name.GetString());
      EXPECT_TRUE(HasText(page.canvas, "SCALE 1/100")) << name.GetString();
      const CMovableBlock* pTitle = FindBlock(page, 11090);
      ASSERT_NE(pTitle, nullptr);
      EXPECT_NEAR(pTitle->extent.bottom, 504.0 * S, 1e-6 * S) << name.GetString();
      if (!bKeyPlan)
        continue;
      // The key plan, at a third of the sheet scale, keeps to its 300 mm x 200 mm room.
      const CMovableBlock* pKey = FindBlock(page, 10150);
      ASSERT_NE(pKey, nullptr);
      EXPECT_LE(pKey->extent.right - pKey->extent.left, 300.0 * S);
      EXPECT_LE(pKey->extent.bottom - pKey->extent.top, 200.0 * S);
    }
}

// The fixture's bare earthwork sections draw their tables alone, 320 mm wide, two to a row from
// 504 mm down, on a sheet at their earthwork scale 1/100 (configured 1/50). The key plan, at a third
// of the sheet scale, is half of what it was at 1/150 (181 mm of plan, 90.5 mm, under its 10 mm
// heading): 100.5 mm high, from 480.5 to 581 mm up, its right side at 828 mm. The second table
// (471.7 to 791.7 mm across, 460 to 504 mm up) would run under it; the first row starts 5 mm below
// the key plan instead, at 475.5 mm, the second follows it; each table hangs under its title
// (18.5 mm high) with the row's 0.6 mm, its top at 475.5 - 19.1 = 456.4 mm, and no block meets another.
TEST(SheetFit, EarthworkSectionsStartBelowAKeyPlanTheyWouldMeet)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  ASSERT_EQ(fx->Option().m_dScaleSection, 50.0);
  ASSERT_EQ(fx->Option().m_dScaleTogong, 100.0);
  const double S = 100.0;
  const LONG k = FindSectionPage(h, 7);
  const SDrawnPage page = DrawSectionPage(h, k);
  EXPECT_EQ(DrawnSectionScale(h, k), S);
  const CMovableBlock* pKey = FindBlock(page, 10150);
  const CMovableBlock* pTable = FindBlock(page, 10201);
  ASSERT_TRUE(pKey && pTable);
  EXPECT_NEAR(pKey->extent.top, 480.5 * S, 1e-6 * S);
  EXPECT_NEAR(pKey->extent.bottom, 581.0 * S, 1e-6 * S);
  EXPECT_NEAR(pKey->extent.right, 828.0 * S, 1e-6 * S);
  EXPECT_NEAR(pTable->extent.left, 471.66 * S, 0.01 * S);
  EXPECT_NEAR(pTable->extent.right, 791.66 * S, 0.01 * S);
  EXPECT_NEAR(pTable->extent.bottom, 456.4 * S, 1e-6 * S);
  EXPECT_NEAR(FindBlock(page, 11090)->extent.bottom, 475.5 * S, 1e-6 * S);
  ExpectInsideFrameClearOfTitleBlock(page.canvas, S, "bare earthwork sections with the key plan");
  ExpectBlocksApart(page.blocks, S, "bare earthwork sections with the key plan");
}

// The drawing site's design section is 808 mm wide at its 1/50 with its dimension chains and borings
// (drawing units 2500 to 42900 at S 50), more than the 776 mm from its origin (50 mm) to 5 mm inside
// the frame (826 mm): it is drawn at 1/100 (404 mm), and so is its sheet: the figure's title, the
// title block and the drawing list say 1/100; the key plan's corner stands 3 mm inside the frame's
// upper-right corner, (828, 581) mm; the design and earthwork sheets keep everything inside the frame,
// clear of the title block and of each other.
TEST(SheetFit, ASectionSheetStepsItsFigureUpAndKeepsItsKeyPlanInTheFrame)
{
  auto fx = MakeSectionSheetSet();
  CDrawingSetHarness& h = *fx->h;
  const double S = 100.0;
  const LONG k = FindSectionPage(h, -1);
  const SDrawnPage design = DrawSectionPage(h, k);
  EXPECT_EQ(DrawnSectionScale(h, k), S);
  EXPECT_EQ(TitleBlockScale(design.canvas), "1/100");
  EXPECT_TRUE(HasText(design.canvas, "SCALE 1/100"));
  EXPECT_FALSE(HasText(design.canvas, "SCALE 1/50"));
  const CMovableBlock* pKey = FindBlock(design, 20200);
  ASSERT_NE(pKey, nullptr);
  EXPECT_NEAR(pKey->extent.right, 828.0 * S, 1e-6 * S);
  EXPECT_NEAR(pKey->extent.bottom, 581.0 * S, 1e-6 * S);
  ExpectInsideFrameClearOfTitleBlock(design.canvas, S, "design section");
  ExpectBlocksApart(design.blocks, S, "design section");
  const SDrawnPage earthwork = DrawSectionPage(h, FindSectionPage(h, 7));
  ExpectInsideFrameClearOfTitleBlock(earthwork.canvas, S, "earthwork");
  ExpectBlocksApart(earthwork.blocks, S, "earthwork");
}

// The design-section sheet is drawn at its figure's scale, the one the drawing list, measured before
// the sheet is drawn, gives too. The drawing site's section with its dimension chains and borings is
// 808 mm wide at 1/50 (40.4 m of drawing): more than its 776 mm room, so a configured 1/50 steps up
// to 1/100 (404 mm); a configured 1/100 fits (404 mm), and so does 1/200 (202 mm and its
// paper-sized texts); the figure's height (127.5 mm at 1/100) fits the 334 mm up at each. At every
// scale the sheet keeps its blocks inside the frame, clear of the title block and of each other.
TEST(SheetFit, ADesignSectionSheetIsDrawnAtItsFiguresScale)
{
  const struct
  {
    double dConfigured, dExpected;
  } cases[] = {{50.0, 100.0}, {100.0, 100.0}, {200.0, 200.0}};
  for (const auto& c : cases)
  {
    auto fx = MakeSectionSheetSet();
    CDrawingSetHarness& h = *fx->h;
    fx->Option().m_dScaleSectionDraw = c.dConfigured;
    h.set.MakePageInfo();
    const LONG k = FindSectionPage(h, -1);
    const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryDanmyun, k);
    ASSERT_NE(pInfo, nullptr);
    const auto* pPart = dynamic_cast<const CKsarPageBase*>(h.set.GetPageMng().GetPage(pInfo->m_nCategory));
    ASSERT_NE(pPart, nullptr);
    CString name, scale, text;
    name.Format("design section configured at 1/%g", c.dConfigured);
    scale.Format("1/%g", c.dExpected);
    text.Format("SCALE 1/%g", c.dExpected);
    EXPECT_EQ(pPart->GetSheetScale(*pInfo), c.dExpected) << name.GetString();
    const SDrawnPage page = DrawSectionPage(h, k);
    EXPECT_EQ(DrawnSectionScale(h, k), c.dExpected) << name.GetString();
    EXPECT_EQ(TitleBlockScale(page.canvas), scale) << name.GetString();
    EXPECT_TRUE(HasText(page.canvas, text.GetString())) << name.GetString();
    ExpectInsideFrameClearOfTitleBlock(page.canvas, c.dExpected, name.GetString());
    ExpectBlocksApart(page.blocks, c.dExpected, name.GetString());
    EXPECT_EQ(pPart->GetSheetScale(*pInfo), c.dExpected) << name.GetString() << ", measured again";
  }
}

// Every general sheet of the drawing site with its deck, level members and instruments (plans,
// girder and deck-plate plans, instrumentation, notes, tables, longitudinal section with its key
// plan) keeps its blocks clear of each other and inside the frame.
TEST(SheetFit, TheGeneralSheetsOfASiteWithADeckKeepTheirBlocksApart)
{
  auto h = MakeGeneralSheetSet(kSheetsAll | kSheetsProfile | kSheetsKeyPlan | kSheetsPileTable);
  LONG nChecked = 0;
  for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
  {
    const SDrawnPage page = DrawGeneralPage(*h, k);
    const double S = h->set.GetMovePoint(pInfo->m_nPage)->GetSheetScale();
    ExpectInsideFrameClearOfTitleBlock(page.canvas, S, pInfo->m_strTitle.GetString());
    ExpectBlocksApart(page.blocks, S, pInfo->m_strTitle.GetString());
    nChecked += !page.blocks.empty();
  }
  EXPECT_GE(nChecked, 5);
}

// A longitudinal section measured by what it draws, in its room of 778 x 228 mm: walls developed d m
// round the pit and z m high with level labels and chains of m mm of paper are d x 1000 / c + m by
// z x 1000 / c + m mm at 1/c.
TEST(SheetFit, ALongitudinalSectionMeasuredByWhatItDrawsStepsUpUntilItsDrawingFits)
{
  const struct
  {
    double dConfigured, dDevelopedM, dHeightM, m, dExpected;
  } cases[] = {
      {100.0, 70.0, 7.0, 45.0, 100.0},   // 700 + 45 = 745 x 115 mm
      {100.0, 74.0, 7.0, 45.0, 200.0},   // 1/100: 740 + 45 = 785 > 778; 1/200: 415 x 80 mm
      {100.0, 430.0, 7.0, 44.0, 600.0},  // 1/500: 860 + 44 = 904 > 778; 1/600: 716.7 + 44 = 760.7
      {100.0, 225.0, 7.0, 20.0, 300.0},  // 1/300: 750 + 20 = 770, inside 778 mm though 750 > 740
      {100.0, 50.0, 20.0, 40.0, 200.0},  // 1/100: 540 x 240 mm, higher than 228; 1/200: 290 x 140
      {200.0, 100.0, 7.0, 45.0, 200.0},  // a configured 1/200: 545 x 80 mm stays
      {100.0, 1000.0, 7.0, 45.0, 1000.0} // never fits: 1/1000 is 1045 mm, the largest scale is kept
  };
  for (const auto& c : cases)
  {
    const double fitted = FitDrawnScale(
        c.dConfigured, kGeneralProfileRoom,
        [&](double scale)
        { return CDPoint(c.dDevelopedM * 1000.0 / scale + c.m, c.dHeightM * 1000.0 / scale + c.m); });
    EXPECT_EQ(fitted, c.dExpected) << c.dConfigured << " " << c.dDevelopedM << " x " << c.dHeightM;
  }
}

// The drawing list made first, before any sheet was drawn, and made again after every sheet was drawn
// gives each sheet the scale its title block and its figure's title print. The 200 m x 15 m site's
// walls run 430 m round the pit: 860 mm at 1/500 alone is more than the section's 778 mm, at 1/600
// they take 716.7 mm and with the level labels (44 mm) 760.7 mm, so its longitudinal section is drawn
// at 1/600; its plan (200 m across, 667 mm at 1/300, more than the 640 mm room) at 1/500.
TEST(SheetFit, TheDrawingListMadeBeforeAnySheetIsDrawnGivesEachSheetItsOwnScale)
{
  const struct
  {
    double dLengthM, dPlan, dProfile;
  } sites[] = {{40.0, 100.0, 200.0}, {200.0, 500.0, 600.0}};
  for (const auto& site : sites)
  {
    auto h = MakeRealSiteSet(site.dLengthM);
    auto listed = [&]
    {
      h->set.SetDomContentsDefault(0);
      std::vector<double> scales;
      const CKsarObj& s = GeneralSite(*h);
      for (INT_PTR i = 0; i < s.m_arrContents.GetSize(); ++i)
        scales.push_back(static_cast<const CKsarContents*>(s.m_arrContents.GetAt(i))->m_dScaleHalf);
      return scales;
    };
    const std::vector<double> first = listed();
    LONG nChecked = 0;
    for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
    {
      if (pInfo->m_nKind != 0 && pInfo->m_nKind != 3)
        continue;
      const double dExpected = pInfo->m_nKind == 0 ? site.dPlan : site.dProfile;
      CString scale, text;
      scale.Format("1/%g", dExpected);
      text.Format("SCALE 1/%g", dExpected);
      const SDrawnPage page = DrawGeneralPage(*h, k);
      CString name;
      name.Format("%g m, %s", site.dLengthM, pInfo->m_strTitle.GetString());
      EXPECT_EQ(TitleBlockScale(page.canvas), scale) << name.GetString();
      EXPECT_TRUE(HasText(page.canvas, text.GetString())) << name.GetString();
      const INT_PTR i = k - 1; // the site's list runs through its general sheets first
      ASSERT_LT(static_cast<std::size_t>(i), first.size()) << name.GetString();
      EXPECT_EQ(first[static_cast<std::size_t>(i)], dExpected) << name.GetString();
      ++nChecked;
    }
    EXPECT_EQ(nChecked, 2) << site.dLengthM << " m: the plan and the longitudinal section";
    EXPECT_EQ(listed(), first) << site.dLengthM << " m";
  }
}

// The drawing site with its struts alone draws its plan at 1/100; with its level and single-stand
// members the plan's chains and labels no longer fit at 1/100 (as the sheet-set plan above, 342.7 x
// 341.5 mm) and it steps to 1/200. Once the set is told its pages are all to be drawn again (as the
// drawing list does on coming back to the drawings, or the page list rebuilt), the list and the sheet
// follow the edit.
TEST(SheetFit, AnEditedProjectIsMeasuredAgain)
{
  for (const bool bRebuild : {false, true})
  {
    CDrawingSetHarness h(1);
    h.options.m_strZorazFile.Empty(); // the code border
    AddDrawingSite(h.project, 0);
    AddDrawingStruts(h.project, 0);
    h.Option(0).m_dwGeneral = kSheetsPlan;
    h.set.MakePageInfo();
    auto scales = [&]
    {
      h.set.SetDomContentsDefault(0);
      const auto* pRecord = static_cast<const CKsarContents*>(GeneralSite(h).m_arrContents.GetAt(0));
      return std::make_pair(pRecord->m_dScaleHalf,
                            TitleBlockScale(DrawGeneralPage(h, FindGeneralPage(h, 0)).canvas));
    };
    EXPECT_EQ(scales(), std::make_pair(100.0, CString("1/100")));
    AddDrawingLevelMembers(h.project, 0);
    AddDrawingLevelSingleStands(h.project, 0);
    if (bRebuild)
      h.set.MakePageInfo();
    else
      h.set.GetPageMng().SetPageModifyAll();
    EXPECT_EQ(scales(), std::make_pair(200.0, CString("1/200"))) << bRebuild;
  }
}

// A longitudinal section of one wall of a 100 m x 15 m pit is drawn at the scale its own wall needs,
// not at that of the walls round the whole pit (230 m: 767 mm at 1/300, more than the 778 mm room once
// its labels come, 460 mm at 1/500): a long wall is 1000 mm at 1/100 alone and 500 mm at 1/200, where
// it fits with its labels; a short wall, 150 mm at 1/100, fits at 1/100.
TEST(SheetFit, AProfileOfSomeWallsIsScaledByWhatItDraws)
{
  auto h = MakeRealSiteSet(100.0);
  CKsarObj& site = GeneralSite(*h);
  CStringArray names;
  site.GetSoilGroup_Sort(0, &names, nullptr);
  ASSERT_EQ(names.GetSize(), 4);
  const LONG kWhole = FindGeneralPage(*h, 3);
  ASSERT_GT(kWhole, 0);
  EXPECT_EQ(TitleBlockScale(DrawGeneralPage(*h, kWhole).canvas), "1/500");
  std::vector<CString> scales;
  for (INT_PTR w = 0; w < names.GetSize(); ++w)
  {
    CKsarOptionProfile* pProfile = site.AddOptProfile(-1, "종단그룹1");
    pProfile->m_arrLayer.RemoveAll();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
      pProfile->m_arrLayer.Add(i == w ? 1.0 : 0.0);
    h->Option(0).m_bOptionProfile = 1;
    h->set.MakePageInfo();
    const LONG k = FindGeneralPage(*h, 3);
    ASSERT_GT(k, 0);
    ASSERT_TRUE(h->set.GetPageInfoOrg(kCategoryGeneral, k)->m_bOption);
    scales.push_back(TitleBlockScale(DrawGeneralPage(*h, k).canvas));
    for (INT_PTR i = 0; i < site.m_arrOptProfile.GetSize(); ++i)
      delete site.m_arrOptProfile[i];
    site.m_arrOptProfile.RemoveAll();
  }
  std::sort(scales.begin(), scales.end());
  EXPECT_EQ(scales, (std::vector<CString>{"1/100", "1/100", "1/200", "1/200"}));
}
