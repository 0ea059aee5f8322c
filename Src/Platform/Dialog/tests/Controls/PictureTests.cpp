// Pictures of bitmap objects on statics and buttons: the control keeps showing the picture after
// the bitmap object lets go of it; a stale handle or null clears it; a control without a window
// takes nothing.
#include "ControlTestPage.h"
#include "Controls/Button.h"
#include "Controls/Static.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr UINT kPicturePage = 32010;
constexpr UINT kPicture = 101, kButton = 102;

TEST(PlatformDialogPicture, ControlsKeepTheBitmapObjectsPicture)
{
  CControlTestPage::RegisterTemplate(kPicturePage, {Item(kPicture, DialogItemKind::Picture),
                                                    Item(kButton, DialogItemKind::PushButton, "", BS_BITMAP)});
  CControlTestPage page(kPicturePage);
  ASSERT_TRUE(page.Create(kPicturePage));
  auto& picture = *static_cast<CStatic*>(page.GetDlgItem(kPicture));
  auto& button = *static_cast<CButton*>(page.GetDlgItem(kButton));

  const std::vector<BYTE> pixels(2 * 3 * 4, 0x80);
  HBITMAP hShown = nullptr;
  {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromRgba(2, 3, pixels.data()));
    hShown = bitmap;
    EXPECT_EQ(picture.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(button.SetBitmap(bitmap), nullptr);
  }
  EXPECT_EQ(picture.GetBitmap(), hShown) << "the picture outlives its bitmap object";
  EXPECT_EQ(picture.GetBitmap()->nWidth, 2);
  EXPECT_EQ(button.GetBitmap(), hShown);
  EXPECT_TRUE(picture.HasPicture());

  picture.SetBitmapID(7);
  EXPECT_EQ(picture.GetBitmap(), nullptr) << "a resource picture replaces the bitmap";
  EXPECT_EQ(button.SetBitmap(nullptr), hShown);
  EXPECT_EQ(button.GetBitmap(), nullptr);

  ASSERT_TRUE(page.DestroyWindow());
  CStatic windowless;
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateFromRgba(2, 3, pixels.data()));
  EXPECT_EQ(windowless.SetBitmap(bitmap), nullptr);
  EXPECT_EQ(windowless.GetBitmap(), nullptr);
}
} // namespace
