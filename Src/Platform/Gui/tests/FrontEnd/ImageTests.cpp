// Pictures become toolkit bitmaps: run-time RGBA pixels as they are, a mask colour as
// transparency, and a missing file as an empty (transparent) picture of its size.
#include "GuiTestSession.h"

#include "FrontEnd/WxImages.h"
#include "Resources/Bitmap.h"

#include <gtest/gtest.h>

#include <array>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace
{
void SetPixels(HBITMAP__& picture, int cx, int cy, std::initializer_list<std::array<BYTE, 4>> rgba)
{
  picture.nWidth = cx;
  picture.nHeight = cy;
  for (const auto& p : rgba)
    picture.rgba.insert(picture.rgba.end(), p.begin(), p.end());
}

TEST(PlatformGuiImages, PicturesBecomeBitmaps)
{
  CGuiTestSession::Get();
  HBITMAP__ picture;
  SetPixels(picture, 2, 1, {{255, 0, 0, 255}, {10, 20, 30, 128}});
  const wxImage plain = MakeWxBitmap(picture).ConvertToImage();
  ASSERT_EQ(plain.GetSize(), wxSize(2, 1));
  EXPECT_EQ(plain.GetRed(0, 0), 255);
  EXPECT_EQ(plain.GetBlue(1, 0), 30);
  ASSERT_TRUE(plain.HasAlpha());
  EXPECT_EQ(plain.GetAlpha(1, 0), 128);

  // The mask colour (red) is transparent; the other pixel is not.
  const wxImage masked = MakeWxBitmap(picture, RGB(255, 0, 0)).ConvertToImage();
  EXPECT_TRUE(masked.IsTransparent(0, 0));
  EXPECT_FALSE(masked.IsTransparent(1, 0));

  HBITMAP__ missing;
  missing.nWidth = 16;
  missing.nHeight = 15;
  missing.strFile = "/nonexistent/bitmap/14041.png";
  const wxImage empty = MakeWxBitmap(missing).ConvertToImage();
  EXPECT_EQ(empty.GetSize(), wxSize(16, 15));
  EXPECT_TRUE(empty.IsTransparent(8, 7));
}
} // namespace
