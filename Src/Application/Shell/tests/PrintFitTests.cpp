// The printed sheets' fit: which page is the sheet's own paper, the scale a sheet comes out at on
// another paper, and the status line that says it.
#include "View2D/PrintFit.h"

#include <gtest/gtest.h>

TEST(PrintFit, APageIsTheSheetsOwnPaperInEitherOrientationWithin2Mm)
{
  const struct
  {
    const char* szCase;
    double dWidth, dHeight;
    int nPageWidth, nPageHeight;
    bool bSame;
  } cases[] = {
      {"A1 across on A1 across", 841.0, 594.0, 841, 594, true},
      {"A1 across on A1 upright", 841.0, 594.0, 594, 841, true},
      {"2 mm off", 841.0, 594.0, 843, 592, true},
      {"3 mm off", 841.0, 594.0, 844, 594, false},
      {"A1 on A4", 841.0, 594.0, 297, 210, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSameSheetPaper(c.dWidth, c.dHeight, c.nPageWidth, c.nPageHeight), c.bSame) << c.szCase;
}

// An A1 sheet at 1/100 (0.01 paper mm per drawing unit): on its own paper 1/100; reduced to A4 by
// 0.35315 it comes out at 100 / 0.35315 = 1/283.2; a sheet fitted by the plan (0.008 mm per unit,
// 1/125) is reduced even on a page of its paper size.
TEST(PrintFit, TheScaleASheetComesOutAtAndTheLineThatSaysIt)
{
  CPrintPlanPage a1;
  a1.dScale = 0.01;
  const CPrintFit own = MakePrintFit(a1, 1.0, 841, 594);
  EXPECT_DOUBLE_EQ(own.dPrintedScale, 100.0);
  EXPECT_FALSE(own.bReduced);
  EXPECT_EQ(DescribePrintFits({own}), "인쇄 축척 1/100 (841 x 594 mm 용지, 도면 축척 그대로)");

  const CPrintFit a4 = MakePrintFit(a1, 0.35315, 297, 210);
  EXPECT_NEAR(a4.dPrintedScale, 283.17, 0.01);
  EXPECT_TRUE(a4.bReduced);
  EXPECT_EQ(DescribePrintFits({a4, a4}), "인쇄 축척 1/283 (297 x 210 mm 용지, 도면 전체를 용지에 맞춤)");

  CPrintPlanPage fitted;
  fitted.dScale = 0.008;
  fitted.bFitted = TRUE;
  const CPrintFit planFitted = MakePrintFit(fitted, 1.0, 841, 594);
  EXPECT_DOUBLE_EQ(planFitted.dPrintedScale, 125.0);
  EXPECT_EQ(DescribePrintFits({own, planFitted}),
            "인쇄 축척 1/100 ~ 1/125 (841 x 594 mm 용지, 도면 전체를 용지에 맞춤)");
  EXPECT_EQ(DescribePrintFits({}), "") << "nothing printed";
}
