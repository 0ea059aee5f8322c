// The print plan: an A1 sheet at exact scale, the same fitted to A3 (asked for, or too large at exact
// scale), orientation and margins.
#include "PrintPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// MakePrintPlan turns page rectangles and print settings into one plan entry per printable page,
// holding the paper size, scale and offset. A drawing coordinate times the scale plus the offset
// gives millimetres on the paper, and the tests check the plan through that mapping. The first
// test covers scale and centring, the second orientation, skipped pages and settings that IsValid
// rejects.
TEST(PrintPlan, ExactScaleAndFitToA3)
{
  const double s = 100.0;
  // An A1 sheet of 841 x 594 mm at scale 100 covers 84100 x 59400 drawing units.
  const CPrintPageInput a1{1, CDRect(0.0, 0.0, 841.0 * s, 594.0 * s), s};
  struct Case
  {
    const char* name;
    EPrintPaper paper;
    EPrintFit fit;
    double margin;
    double paperW, paperH;
    double scale;
  };
  const double tol = 1e-9;
  // clang-format off
  const Case cases[] = {
    {"A1 at exact scale",      EPrintPaper::A1, EPrintFit::ExactScale, 0.0, 841.0, 594.0, 1.0 / s},
    {"A3 fitted",              EPrintPaper::A3, EPrintFit::FitToPaper, 0.0, 420.0, 297.0, std::min(420.0 / 84100.0, 297.0 / 59400.0)},
    {"A3 fitted with margins", EPrintPaper::A3, EPrintFit::FitToPaper, 10.0, 420.0, 297.0, std::min(400.0 / 84100.0, 277.0 / 59400.0)},
    {"A1 at exact scale on A3: fitted whole, not clipped", EPrintPaper::A3, EPrintFit::ExactScale, 0.0, 420.0, 297.0, std::min(420.0 / 84100.0, 297.0 / 59400.0)},
    {"A1 at exact scale on A0",  EPrintPaper::A0, EPrintFit::ExactScale, 0.0, 1189.0, 841.0, 1.0 / s},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPrintSettings settings;
    settings.ePaper = c.paper;
    settings.eFit = c.fit;
    settings.dMarginLeftMm = settings.dMarginRightMm = settings.dMarginTopMm = settings.dMarginBottomMm = c.margin;
    ASSERT_TRUE(settings.IsValid());
    const auto plan = MakePrintPlan({a1}, settings);
    ASSERT_EQ(plan.size(), 1U);
    const CPrintPlanPage& p = plan[0];
    EXPECT_TRUE(p.bLandscape);
    EXPECT_EQ(p.dPaperWidthMm, c.paperW);
    EXPECT_EQ(p.dPaperHeightMm, c.paperH);
    EXPECT_NEAR(p.dScale, c.scale, tol);
    // A page counts as fitted whenever its scale differs from 1 / s, even if exact scale was asked
    // for.
    EXPECT_EQ(p.bFitted, std::abs(c.scale - 1.0 / s) > tol ? TRUE : FALSE);
    // The sheet is centred: its centre lands on the paper's centre (margins are equal).
    const double cx = 841.0 * s / 2.0 * p.dScale + p.dOffsetXMm;
    const double cy = 594.0 * s / 2.0 * p.dScale + p.dOffsetYMm;
    EXPECT_NEAR(cx, c.paperW / 2.0, 1e-9);
    EXPECT_NEAR(cy, c.paperH / 2.0, 1e-9);
    // The paper view maps back onto the paper.
    const CDRect view = p.GetPaperView();
    EXPECT_NEAR(view.left * p.dScale + p.dOffsetXMm, 0.0, 1e-9);
    // Bottom is the larger y here: it maps to the paper height, not to 0.
    EXPECT_NEAR(view.bottom * p.dScale + p.dOffsetYMm, c.paperH, 1e-9);
  }
}

TEST(PrintPlan, OrientationFollowsTheSettingAndBadPagesAreLeftOut)
{
  CPrintSettings settings;
  settings.ePaper = EPrintPaper::A4;
  settings.eFit = EPrintFit::FitToPaper;
  const CPrintPageInput tall{1, CDRect(0.0, 0.0, 100.0, 300.0), 1.0};
  const CPrintPageInput empty{2, CDRect(0.0, 0.0, 0.0, 0.0), 1.0};
  auto plan = MakePrintPlan({tall, empty}, settings);
  // The page with an empty rectangle has no size to fit, so only the tall one is planned.
  ASSERT_EQ(plan.size(), 1U);
  EXPECT_FALSE(plan[0].bLandscape);
  EXPECT_EQ(plan[0].dPaperWidthMm, 210.0);
  // An explicit orientation overrides the page's shape: the tall page now gets A4 turned, 297 mm
  // wide.
  settings.eOrientation = EPrintOrientation::Landscape;
  plan = MakePrintPlan({tall}, settings);
  EXPECT_TRUE(plan[0].bLandscape);
  EXPECT_EQ(plan[0].dPaperWidthMm, 297.0);

  CPrintSettings bad;
  bad.dMarginLeftMm = 300.0;
  bad.dMarginRightMm = 300.0;
  EXPECT_FALSE(bad.IsValid());
  // Starting again from the defaults makes the copy count the only reason for the rejection.
  bad = CPrintSettings();
  bad.nCopies = 0;
  EXPECT_FALSE(bad.IsValid());
}

} // namespace
