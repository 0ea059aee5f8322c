// The toolkit's printout of the drawing sheets, previewed: an A1 sheet on A4 paper lands whole on
// the page, its frame's four lines inside the page, and comes out at 1/283, which the printout says;
// offered its own paper, the A1 sheet previews on A1 at its own 1/100. The preview page is rendered
// by the toolkit's preview into a bitmap.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "ToolkitAssertions.h"

#include "ViewCoreRig.h"

#include "Views/SheetPrintout.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/print.h>

#include <cmath>
#include <string>

namespace
{
using ksar::test::CViewCoreRig;

// The toolkit's own preview, handing out the bitmap it rendered a page into. (Rendered through the
// portable preview, which only forwards to this one, a page would meet none of the page sizes this
// one sets.)
class CRenderedPreview : public wxGtkPrintPreview
{
public:
  using wxGtkPrintPreview::wxGtkPrintPreview;
  // The page rendered into a bitmap 1200 pixels across, as high as the paper's shape makes it.
  wxImage Render(int nPage, double dAspect)
  {
    wxBitmap bitmap(1200, static_cast<int>(std::lround(1200.0 / dAspect)));
    return RenderPageIntoBitmap(bitmap, nPage) ? bitmap.ConvertToImage() : wxImage();
  }
};

// How many pixels of the column (or row) between the fractions lo and hi of the other side are dark.
int DarkAlong(const wxImage& image, bool bColumn, int nAt, double lo, double hi)
{
  const int nLength = bColumn ? image.GetHeight() : image.GetWidth();
  int nDark = 0;
  for (int i = static_cast<int>(lo * nLength); i < static_cast<int>(hi * nLength); ++i)
  {
    const int x = bColumn ? nAt : i, y = bColumn ? i : nAt;
    nDark += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128 ? 1 : 0;
  }
  return nDark;
}

// The darkest line near the fraction f of the width (bColumn) or height: its dark pixels along the
// middle 60 % of the other side, the best within 3 pixels.
int FrameLine(const wxImage& image, bool bColumn, double f)
{
  const int nSide = bColumn ? image.GetWidth() : image.GetHeight();
  const int nAt = static_cast<int>(std::lround(f * nSide));
  int nBest = 0;
  for (int d = -3; d <= 3; ++d)
    if (nAt + d >= 0 && nAt + d < nSide)
      nBest = std::max(nBest, DarkAlong(image, bColumn, nAt + d, 0.2, 0.8));
  return nBest;
}
} // namespace

TEST(SheetPrintoutOnScreen, AnA1SheetPrintsWholeOnA4AtTheScaleItSaysAndOnItsOwnPaperAtItsScale)
{
  CGuiTestSession::Get();
  const CFailOnToolkitAssertion assertions;
  CViewCoreRig rig({{"평면도", {1}}});
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "preview");
  const CPrintPlanPage sheet = rig.Core().GetCurrentSheetPaper();
  EXPECT_DOUBLE_EQ(sheet.dPaperWidthMm, 841.0) << "the sheet's own paper: A1 across";
  EXPECT_DOUBLE_EQ(sheet.dPaperHeightMm, 594.0);
  wxPrintData a4;
  a4.SetPaperId(wxPAPER_A4);
  a4.SetOrientation(wxLANDSCAPE);
  wxPrintData own;
  OfferSheetPaper(own, sheet);
  EXPECT_EQ(own.GetPaperId(), wxPAPER_A1);
  EXPECT_EQ(own.GetOrientation(), wxLANDSCAPE);
  EXPECT_TRUE(IsSheetPaperOf(own, sheet));
  EXPECT_FALSE(IsSheetPaperOf(a4, sheet));
  struct
  {
    const char* szCase;
    wxPrintData paper;
    double dAspect; // the page's width over its height
    double dScale;
    const char* szFit;
  } cases[] = {
      // A1 (841 x 594 mm) at 1/100 fitted into A4 (297 x 210 mm): min(297 / 841, 210 / 594) = 0.35315,
      // 100 / 0.35315 = 1/283.2.
      {"A4", a4, 297.0 / 210.0, 283.2, "도면 전체를 용지에 맞춤"},
      // On its own paper the sheet keeps its 1/100.
      {"A1", own, 841.0 / 594.0, 100.0, "도면 축척 그대로"},
  };
  for (auto& c : cases)
  {
    SCOPED_TRACE(c.szCase);
    wxPrintDialogData data(c.paper);
    auto* pShown = new CSheetPrintout(rig.Core());
    auto* pPreview = new CRenderedPreview(pShown, nullptr, &data);
    ASSERT_TRUE(pPreview->IsOk());
    auto* pPreviewFrame = new wxPreviewFrame(pPreview, pFrame, "preview");
    pPreviewFrame->Initialize();
    const wxImage page = pPreview->Render(1, c.dAspect);
    ASSERT_TRUE(page.IsOk());
    page.SaveFile(wxString::FromUTF8(std::string(ShotPath("printout-").GetString()) + c.szCase + ".png"),
                  wxBITMAP_TYPE_PNG);
    EXPECT_NEAR(static_cast<double>(page.GetWidth()) / page.GetHeight(), c.dAspect, 0.01);
    // The frame of the code border: 25 mm from the sheet's left edge, 10 mm from the others, on the
    // 841 x 594 mm sheet that fills the page's width.
    const double dLeft = 25.0 / 841.0, dRight = 831.0 / 841.0, dTop = 10.0 / 594.0, dBottom = 584.0 / 594.0;
    const int nMinDark = static_cast<int>(0.5 * 0.6 * page.GetHeight());
    EXPECT_GE(FrameLine(page, true, dLeft), nMinDark) << "the left frame line";
    EXPECT_GE(FrameLine(page, true, dRight), nMinDark) << "the right frame line";
    EXPECT_GE(FrameLine(page, false, dTop), static_cast<int>(0.5 * 0.6 * page.GetWidth())) << "the top line";
    EXPECT_GE(FrameLine(page, false, dBottom), static_cast<int>(0.5 * 0.6 * page.GetWidth())) << "the bottom";
    ASSERT_EQ(pShown->GetFits().size(), 1u);
    EXPECT_NEAR(pShown->GetFits()[0].dPrintedScale, c.dScale, 0.2);
    EXPECT_NE(DescribePrintFits(pShown->GetFits()).Find(c.szFit), -1)
        << DescribePrintFits(pShown->GetFits()).GetString();
    pPreviewFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
  EXPECT_EQ(assertions.GetCount(), 0);
}
