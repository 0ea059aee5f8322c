// Bitmaps: pictures from program files (size only, empty when missing), run-time RGBA pixels,
// in-memory DIBs, and handles shared with the controls that show them.
#include "Resources/Bitmap.h"

#include "ProgramFolders.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "PictureBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ksar::test::PngHeader;

// A resource folder of its own for one test, with the program's Windows-style file names.
class BitmapFiles : public ::testing::Test
{
protected:
  // Writes one file with a valid PNG header of 96 by 16 and one with a picture's name but plain
  // text inside, so that the two differ by content and not by extension.
  void SetUp() override
  {
    SetResourceFolder(m_dir.Path().c_str());
    SetUserDataFolder((m_dir.Path() / "user").c_str());
    ksar::test::WriteAll(m_dir.Path() / "res" / "TreeIcons.png", PngHeader(96, 16));
    ksar::test::WriteAll(m_dir.Path() / "res" / "Broken.png", "not a picture");
  }
  // The folder settings belong to the process and not to this fixture. Left in place, they would
  // send later tests to this test's folder.
  void TearDown() override
  {
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }

  ksar::test::TempDir m_dir;
};

TEST_F(BitmapFiles, PictureFileGivesItsHeaderSizeOrAnEmptyPicture)
{
  struct Case
  {
    const char* name;
    const char* file;
    // The requested size counts only when the file gives none: with 0 by 0 the PNG case still
    // reports 96 by 16, while the missing file takes its 16 by 16 from here.
    int cx;
    int cy;
    int width;
    int height;
    bool empty;
    const char* stderrPart; // "" when nothing is written
  };
  const Case cases[] = {
    {"PNG found case-insensitively with backslashes", "RES\\treeicons.PNG", 0, 0, 96, 16, false, ""},
    {"missing file gives the requested size", "res\\Missing.png", 16, 16, 16, 16, true, "not found"},
    {"file that is no picture", "res\\Broken.png", 8, 4, 8, 4, true, "not a PNG, JPEG or BMP"},
    {"refused name", "..\\outside.png", 0, 0, 0, 0, true, "not found"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBitmap bitmap;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(bitmap.LoadPictureFile(c.file, c.cx, c.cy)) << "a missing picture is never a failure";
    const std::string err = ::testing::internal::GetCapturedStderr();
    BITMAP bm;
    // GetBitmap returns the number of bytes it filled in, so this also shows that an empty picture
    // still has a description.
    ASSERT_EQ(bitmap.GetBitmap(&bm), int(sizeof(BITMAP)));
    EXPECT_EQ(bm.bmWidth, c.width);
    EXPECT_EQ(bm.bmHeight, c.height);
    EXPECT_EQ(bm.bmBits, nullptr) << "file pixels are never decoded here";
    EXPECT_EQ(bitmap.GetSafeHandle()->IsEmpty(), c.empty);
    if (*c.stderrPart)
      EXPECT_NE(err.find(c.stderrPart), std::string::npos) << err;
    else
      EXPECT_EQ(err, "");
  }
}

TEST(Bitmap, RunTimePixels)
{
  // Two pixels in one row, four bytes each, all different, so that a change of order would show.
  const BYTE rgba[2 * 1 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
  CBitmap bitmap;
  // The three refusals cover a zero width, a height above 16384 and missing pixels. They must
  // leave the object without a bitmap, or the valid call after them would be refused too.
  EXPECT_FALSE(bitmap.CreateFromRgba(0, 1, rgba));
  EXPECT_FALSE(bitmap.CreateFromRgba(2, 16385, rgba));
  EXPECT_FALSE(bitmap.CreateFromRgba(2, 1, nullptr));
  ASSERT_TRUE(bitmap.CreateFromRgba(2, 1, rgba));
  EXPECT_FALSE(bitmap.CreateFromRgba(2, 1, rgba)) << "already holds a bitmap";
  BITMAP bm;
  bitmap.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 2);
  // Two pixels of four bytes make a row of 8 bytes.
  EXPECT_EQ(bm.bmWidthBytes, 8);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  ASSERT_NE(bm.bmBits, nullptr);
  EXPECT_EQ(static_cast<const BYTE*>(bm.bmBits)[7], 8);
}

TEST(Bitmap, DibWithABadHeaderGivesNoBitmap)
{
  // 1 × 1, 24 bits, one padded row.
  std::string dib = std::string("\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0", 16) + std::string(24, '\0') + std::string("\x10\x20\x30\0", 4);
  CBitmap good;
  CString reason;
  ASSERT_TRUE(good.CreateFromDib(dib.data(), dib.size(), &reason)) << reason.GetString();
  BITMAP bm;
  good.GetBitmap(&bm);
  EXPECT_EQ(static_cast<const BYTE*>(bm.bmBits)[0], 0x30) << "red from the third byte";

  // Byte 14 is the low byte of the header's bit count, so this one change turns 24 bits into 2 and
  // leaves the rest valid.
  dib[14] = 2; // 2 bits per pixel
  CBitmap bad;
  EXPECT_FALSE(bad.CreateFromDib(dib.data(), dib.size(), &reason));
  EXPECT_NE(reason.Find("bits per pixel"), -1) << reason.GetString();
  EXPECT_EQ(bad.GetSafeHandle(), nullptr);
  EXPECT_EQ(bad.GetBitmap(&bm), 0);
}

// Traces the owners of one picture. The creator, shown and other each hold a share, while the raw
// handle h holds none. The picture lives until the last share goes, and from then on h must be
// recognised as stale and not followed.
TEST(Bitmap, HandlesAreSharedAndStaleOnesRefused)
{
  const BYTE rgba[4] = {9, 9, 9, 255};
  auto bitmap = std::make_unique<CBitmap>();
  bitmap->CreateFromRgba(1, 1, rgba);
  const HBITMAP h = *bitmap;
  std::shared_ptr<const HBITMAP__> shown = CBitmap::SharePicture(h);
  CBitmap other;
  ASSERT_TRUE(other.Attach(h));
  bitmap.reset();
  EXPECT_EQ(shown->rgba[0], 9) << "the control's share keeps the picture";
  // Returns the handle and gives up this object's share, which leaves shown as the last owner.
  EXPECT_EQ(other.Detach(), h);
  shown.reset();
  EXPECT_EQ(CBitmap::SharePicture(h), nullptr) << "nothing holds it any more";
  EXPECT_FALSE(other.Attach(h));
  EXPECT_FALSE(other.DeleteObject());
}

} // namespace
