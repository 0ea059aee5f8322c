// Figures that do not fit their place at the sheet's scale: the standard-scale step over a table of
// site lengths, and a plan sheet drawn at the stepped scale with its title block, list and blocks.
#include "General/GeneralSheetFixture.h"

#include "Pages/SheetFit.h"
#include "SheetTexts.h"
#include "Root/RootRecords.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

using namespace ksar::test;

// The general plan's room is 495 mm x 184 mm of paper for the pit (longer side across). A pit L m long
// and 15 m wide at 1/S is L x 1000 / S mm across and 15000 / S mm up.
TEST(SheetFit, APlanStepsUpToTheFirstStandardScaleAtWhichTheSiteFits)
{
  const struct
  {
    double dConfigured, dLengthM, dWidthM, dExpected;
  } cases[] = {
      {100.0, 10.0, 15.0, 100.0},   // 100 x 150 mm
      {100.0, 40.0, 15.0, 100.0},   // 400 mm
      {100.0, 49.5, 15.0, 100.0},   // 495 mm: just fits
      {100.0, 50.0, 15.0, 200.0},   // 500 mm > 495; at 1/200: 250 mm
      {100.0, 80.0, 15.0, 200.0},   // 1/200: 400 mm
      {100.0, 100.0, 15.0, 300.0},  // 1/200: 500 mm > 495; 1/300: 333 mm
      {100.0, 150.0, 15.0, 500.0},  // 1/300: 500 mm > 495; 1/500: 300 mm
      {100.0, 200.0, 15.0, 500.0},  // 1/500: 400 mm
      {100.0, 40.0, 30.0, 200.0},   // 300 mm up > 184; 1/200: 200 x 150 mm
      {100.0, 280.0, 20.0, 600.0},  // 1/500: 560 mm; 1/600: 467 mm
      {100.0, 450.0, 20.0, 1000.0}, // 1/600: 750 mm; 1/1000: 450 mm
      {100.0, 600.0, 20.0, 1000.0}, // nothing fits: the largest standard scale
      {250.0, 80.0, 15.0, 250.0},   // a configured scale that fits stays, standard or not
      {250.0, 150.0, 15.0, 500.0},  // 1/250: 600 mm; 1/300: 500 mm; 1/500: 300 mm
      {50.0, 20.0, 15.0, 100.0},    // 1/50: 300 mm up > 184; 1/100: 200 x 150 mm
      {0.0, 20.0, 15.0, 100.0},     // no configured scale: the smallest standard one
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitStandardScale(c.dConfigured, c.dLengthM * 1000.0, c.dWidthM * 1000.0, kGeneralPlanPlace),
              c.dExpected)
        << c.dConfigured << " " << c.dLengthM << " x " << c.dWidthM;
}

// The longitudinal section runs along the walls developed round the pit, 2 (L + 15) m for an L m x
// 15 m pit, in 740 mm of paper.
TEST(SheetFit, ALongitudinalSectionStepsUpWithTheDevelopedWallLength)
{
  const struct
  {
    double dLengthM, dExpected;
  } cases[] = {
      {10.0, 100.0},  // 50 m: 500 mm
      {20.0, 100.0},  // 70 m: 700 mm
      {40.0, 200.0},  // 110 m: 1100 mm; 1/200: 550 mm
      {80.0, 300.0},  // 190 m: 1/200: 950 mm; 1/300: 633 mm
      {100.0, 500.0}, // 230 m: 1/300: 767 mm; 1/500: 460 mm
      {200.0, 600.0}, // 430 m: 1/500: 860 mm; 1/600: 717 mm
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitStandardScale(100.0, 2.0 * (c.dLengthM + 15.0) * 1000.0, 0.0, kGeneralProfilePlace),
              c.dExpected)
        << c.dLengthM;
}

// The drawing site's pit is 20 m x 15 m: at 1/50 it is 400 x 300 mm, too high for the plan's 184 mm;
// at 1/100, 200 x 150 mm. The sheet, its title block, its list row and the plan's title all say 1/100,
// and every block lies inside the frame and clear of the title block.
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
    const double S = 100.0;
    CString titleBlockScale;
    for (const CSkedraEntity& e : page.canvas.GetEntities())
      if (const CSkInsert* insert = e.As<CSkInsert>())
        for (const CSkAttribute& a : insert->attributes)
          if (a.strTag == kZorazTagScale)
            titleBlockScale = a.strValue;
    EXPECT_EQ(titleBlockScale, "1/100") << dConfigured;
    EXPECT_TRUE(HasText(page.canvas, "SCALE 1/100")) << dConfigured;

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
        EXPECT_EQ(pRecord->m_dScaleHalf, S) << dConfigured;
    }
  }
}

// The same pit's longitudinal section is 70 m long: 1400 mm at 1/50, 700 mm at 1/100. Its sheet
// steps to 1/100 and the section lies inside the frame.
TEST(SheetFit, ALongitudinalSectionSheetTooLongAtItsScaleIsDrawnAtTheSteppedScale)
{
  auto h = MakeGeneralSheetSet(1u << 7); // the longitudinal section sheet only
  h->Option(0).m_dScaleGeneral = 50.0;
  h->Option(0).m_dScaleProfile = 50.0;
  h->set.MakePageInfo();
  const LONG k = FindGeneralPage(*h, 3); // the longitudinal section
  ASSERT_GT(k, 0);
  const SDrawnPage page = DrawGeneralPage(*h, k);
  const double S = 100.0;
  CString titleBlockScale;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (const CSkInsert* insert = e.As<CSkInsert>())
      for (const CSkAttribute& a : insert->attributes)
        if (a.strTag == kZorazTagScale)
          titleBlockScale = a.strValue;
  EXPECT_EQ(titleBlockScale, "1/100");
  const CMovableBlock* pSection = FindBlock(page, 10051);
  ASSERT_NE(pSection, nullptr);
  EXPECT_GE(pSection->extent.left, kZorazFrameLeft * S);
  EXPECT_LE(pSection->extent.right, (kZorazSheetWidth - kZorazFrameMargin) * S);
}
