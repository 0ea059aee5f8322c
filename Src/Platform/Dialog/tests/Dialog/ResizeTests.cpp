// Resize anchors: a control's corners follow the size change by their fractions; nothing moves
// once a registered control has gone; the smallest size down to which the controls keep apart.
#include "Dialog/Resize.h"
#include "Script/DialogDriver.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

namespace
{
using dialog_test::Item;

constexpr UINT kResizeDialog = 30020;
constexpr UINT kAnchored = 101;
constexpr UINT kOther = 102;

class CAnchoredPage : public CXTResizeDialog
{
public:
  CAnchoredPage(CXTResizePoint topLeft, CXTResizePoint bottomRight)
      : CXTResizeDialog(kResizeDialog), m_topLeft(topLeft), m_bottomRight(bottomRight)
  {
  }
  BOOL OnInitDialog() override
  {
    CXTResizeDialog::OnInitDialog();
    SetResize(kAnchored, m_topLeft, m_bottomRight);
    SetResize(kOther, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
    return TRUE;
  }

private:
  CXTResizePoint m_topLeft;
  CXTResizePoint m_bottomRight;
};

CRect RectOf(const CWnd& parent, UINT nID)
{
  CRect r;
  CWnd* pControl = parent.GetDlgItem(static_cast<int>(nID));
  pControl->GetWindowRect(&r);
  parent.ScreenToClient(&r);
  return r;
}

class PlatformDialogResize : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // 200 x 100 dialog units are 300 x 150 pixels; the anchored control lies at (30, 30)-(90, 60).
    dialog_test::RegisterTemplate(kResizeDialog, {200, 100},
                                  {Item(kAnchored, DialogItemKind::Edit, {20, 20, 60, 40}),
                                   Item(kOther, DialogItemKind::PushButton, {150, 80, 190, 95}, "적용(&A)")},
                                  WS_POPUP | WS_THICKFRAME | WS_VISIBLE);
  }
};

TEST_F(PlatformDialogResize, CornersFollowTheirFractions)
{
  struct Case
  {
    const char* name;
    CXTResizePoint topLeft;
    CXTResizePoint bottomRight;
    CRect expected; // after growing by 40 x 20 pixels
  };
  const Case cases[] = {
      {"top-left to bottom-right stretches", SZ_TOP_LEFT, SZ_BOTTOM_RIGHT, {30, 30, 130, 80}},
      {"bottom-right on both corners moves", SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT, {70, 50, 130, 80}},
      {"bottom-left on both corners moves down", SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT, {30, 50, 90, 80}},
      {"half across and down", CXTResizePoint{0.5, 1}, CXTResizePoint{0.5, 1}, {50, 50, 110, 80}},
      {"top-left on both corners stays", SZ_TOP_LEFT, SZ_TOP_LEFT, {30, 30, 90, 60}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CAnchoredPage page(c.topLeft, c.bottomRight);
    ASSERT_TRUE(page.Create(kResizeDialog));
    ASSERT_EQ(RectOf(page, kAnchored), CRect(30, 30, 90, 60));
    CDialogDriver(page).Size(340, 170);
    EXPECT_EQ(RectOf(page, kAnchored), c.expected);
    EXPECT_EQ(RectOf(page, kOther), CRect(265, 140, 325, 162));
    CDialogDriver(page).Size(300, 150);
    EXPECT_EQ(RectOf(page, kAnchored), CRect(30, 30, 90, 60)) << "back to the initial size, back to the initial place";
  }
}

TEST_F(PlatformDialogResize, NothingMovesOnceARegisteredControlIsGone)
{
  CAnchoredPage page(SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  ASSERT_TRUE(page.Create(kResizeDialog));
  page.GetDlgItem(kOther)->DestroyWindow();
  CDialogDriver(page).Size(340, 170);
  EXPECT_EQ(RectOf(page, kAnchored), CRect(30, 30, 90, 60));
  CRect client;
  page.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(340, 170)) << "the dialog itself is resized";
}

TEST_F(PlatformDialogResize, AWindowMadeAgainRegistersItsControlsAnew)
{
  CAnchoredPage page(SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  ASSERT_TRUE(page.Create(kResizeDialog));
  page.DestroyWindow();
  ASSERT_TRUE(page.Create(kResizeDialog));
  CDialogDriver(page).Size(340, 170);
  EXPECT_EQ(RectOf(page, kAnchored), CRect(30, 30, 130, 80)) << "the anchors of the old window are forgotten";
}

// A page with a fixed label, a grid below it and a button row at the bottom left, 300 x 150 pixels:
// the label at (15, 15)-(90, 30), the grid at (15, 45)-(285, 105), the buttons at (15, 120)-(90, 141).
constexpr UINT kLayoutDialog = 30021;
constexpr UINT kLayoutLabel = 111;
constexpr UINT kLayoutGrid = 112;
constexpr UINT kLayoutButtons = 113;

class CLaidOutPage : public CXTResizeDialog
{
public:
  explicit CLaidOutPage(CXTResizePoint gridBottomRight)
      : CXTResizeDialog(kLayoutDialog), m_gridBottomRight(gridBottomRight)
  {
  }
  BOOL OnInitDialog() override
  {
    CXTResizeDialog::OnInitDialog();
    SetResize(kLayoutGrid, SZ_TOP_LEFT, m_gridBottomRight);
    SetResize(kLayoutButtons, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
    return TRUE;
  }

private:
  CXTResizePoint m_gridBottomRight;
};

TEST_F(PlatformDialogResize, TheSmallestSizeKeepsTheControlsApartAndInside)
{
  dialog_test::RegisterTemplate(
      kLayoutDialog, {200, 100},
      {Item(kLayoutLabel, DialogItemKind::StaticLeft, {10, 10, 60, 20}, "형식명"),
       Item(kLayoutGrid, DialogItemKind::Edit, {10, 30, 190, 70}),
       Item(kLayoutButtons, DialogItemKind::PushButton, {10, 80, 60, 94}, "적용(&A)")},
      WS_POPUP | WS_THICKFRAME | WS_VISIBLE);
  struct Case
  {
    const char* name;
    CXTResizePoint gridBottomRight;
    CSize expected;
  } const cases[] = {
      // Width: the grid shrinks one for one down to 48 of its 270 at 300 − 222 = 78, but the fixed
      // label and buttons end at 90. Height: the grid keeps 48 of its 60 at 150 − 12 = 138; the
      // buttons move with its bottom.
      {"a grid that stretches keeps a little of its size", SZ_BOTTOM_RIGHT, {90, 138}},
      // The grid stays: its right end 285 stays inside; the buttons rise one for one and meet its
      // bottom 15 pixels up, at 150 − 15 = 135.
      {"buttons rising to a fixed grid stop under it", SZ_TOP_LEFT, {285, 135}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLaidOutPage page(c.gridBottomRight);
    ASSERT_TRUE(page.Create(kLayoutDialog));
    ASSERT_EQ(RectOf(page, kLayoutButtons), CRect(15, 120, 90, 141));
    EXPECT_EQ(page.GetSmallestClientSize(), c.expected);
    // Made larger, the page gives the same smallest size: the anchors are taken from where they started.
    CDialogDriver(page).Size(400, 200);
    EXPECT_EQ(page.GetSmallestClientSize(), c.expected);
  }
  // A hidden control does not count: without the buttons the fixed grid alone holds 105 of height.
  CLaidOutPage page(SZ_TOP_LEFT);
  ASSERT_TRUE(page.Create(kLayoutDialog));
  page.GetDlgItem(kLayoutButtons)->ShowWindow(SW_HIDE);
  EXPECT_EQ(page.GetSmallestClientSize(), CSize(285, 105));
}
} // namespace
