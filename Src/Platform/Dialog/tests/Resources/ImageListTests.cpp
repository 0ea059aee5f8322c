// Image lists: images cut from picture strips, missing pictures, and the recorded drag calls.
#include "Resources/ImageList.h"

#include "ProgramFolders.h"
#include "Resources/ResourceTable.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "Window/Styles.h"
#include "Window/Wnd.h"

#include "PictureBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ksar::test::PngHeader;

constexpr UINT kTreeIcons = 47041;
constexpr UINT kMissingIcons = 47042;

class ImageListTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetResourceFolder(m_dir.Path().c_str());
    SetUserDataFolder((m_dir.Path() / "user").c_str());
    // Only the header is written, since the tests need the picture's size and no pixels.
    ksar::test::WriteAll(m_dir.Path() / "Res" / "TreeIcons.png", PngHeader(40, 16));
    CResourceTable::Get().RegisterBitmap(kTreeIcons, "Res\\TreeIcons.png");
    CResourceTable::Get().RegisterBitmap(kMissingIcons, "Res\\Missing.png");
    // Drag state and record are static, so a drag left open by another test would be seen here.
    // EndDrag comes first because it can add a record of its own, which ClearDragRecord then
    // removes.
    CImageList::EndDrag();
    CImageList::ClearDragRecord();
  }
  void TearDown() override
  {
    // The folder settings outlive the fixture, while the temporary directory goes with it, so both
    // are reset before m_dir is destroyed.
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }

  ksar::test::TempDir m_dir;
};

TEST_F(ImageListTest, BitmapStripGivesItsWholeImages)
{
  // SetUp registers the same id with the same path before each test, and that is accepted; a
  // different path for a known id throws.
  EXPECT_THROW(CResourceTable::Get().RegisterBitmap(kTreeIcons, "Res\\Other.png"), std::logic_error);
  CImageList list;
  ASSERT_TRUE(list.Create(kTreeIcons, 16, 1, RGB(255, 0, 0)));
  EXPECT_EQ(list.GetImageCount(), 2) << "40 pixels hold two whole 16-pixel images";
  EXPECT_EQ(list.GetImageSize(), CSize(16, 16));
  IMAGEINFO info;
  ASSERT_TRUE(list.GetImageInfo(1, &info));
  // Image i starts at i * 16, so image 1 covers x from 16 to 32. The last 8 of the 40 pixels
  // belong to no image.
  EXPECT_EQ(CRect(info.rcImage), CRect(16, 0, 32, 16));
  ASSERT_NE(info.hbmImage, nullptr);
  EXPECT_EQ(info.hbmImage->nWidth, 40);
  // A list made with a mask colour has no mask bitmap; the colour is kept for each image instead.
  EXPECT_EQ(info.hbmMask, nullptr);
  EXPECT_EQ(list.GetMaskColor(1), RGB(255, 0, 0));
  EXPECT_FALSE(list.GetImageInfo(2, &info));
  EXPECT_FALSE(list.GetImageInfo(-1, &info));
  EXPECT_FALSE(list.Create(16, 16, ILC_COLOR32, 0, 1)) << "already holds a list";
}

TEST_F(ImageListTest, MissingPictureAndUnknownIds)
{
  CImageList missing;
  ::testing::internal::CaptureStderr();
  // A registered picture whose file is absent still creates a list: it has no images, and the file
  // is named on stderr. An unregistered id, tested below, creates nothing.
  ASSERT_TRUE(missing.Create(kMissingIcons, 16, 1, RGB(192, 192, 192)));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Missing.png"), std::string::npos);
  EXPECT_EQ(missing.GetImageCount(), 0);
  EXPECT_EQ(missing.GetImageSize(), CSize(16, 16)) << "the requested size";

  CImageList unknown;
  EXPECT_FALSE(unknown.Create(4711u, 16, 1, RGB(0, 0, 0)));
  EXPECT_FALSE(unknown.IsCreated());
  CImageList bad;
  // A width of 0 is refused.
  EXPECT_FALSE(bad.Create(0, 16, ILC_COLOR32, 0, 1));
}

TEST_F(ImageListTest, AddTakesStripsWithMaskOrMaskColour)
{
  CImageList list;
  ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
  CBitmap strip;
  strip.LoadBitmap(kTreeIcons);
  CBitmap mask;
  mask.LoadBitmap(kTreeIcons);
  // Add returns the index of the first image it added. The strip holds two images, so the first
  // call gives 0, the second gives 2, and the count ends at 4.
  EXPECT_EQ(list.Add(&strip, &mask), 0);
  EXPECT_EQ(list.Add(&strip, RGB(1, 2, 3)), 2);
  EXPECT_EQ(list.GetImageCount(), 4);
  IMAGEINFO info;
  list.GetImageInfo(0, &info);
  EXPECT_EQ(info.hbmMask, mask.GetSafeHandle());
  // Images added with a mask bitmap report CLR_NONE, which tells them from images added with a
  // mask colour.
  EXPECT_EQ(list.GetMaskColor(0), CLR_NONE);
  const BYTE pixel[4] = {0, 0, 0, 255};
  CBitmap narrow;
  narrow.CreateFromRgba(1, 1, pixel);
  EXPECT_EQ(list.Add(&narrow, RGB(0, 0, 0)), -1) << "narrower than one image";
  EXPECT_EQ(list.Add(nullptr, RGB(0, 0, 0)), -1);
  strip.DeleteObject();
  list.GetImageInfo(0, &info);
  EXPECT_EQ(info.hbmImage->nWidth, 40) << "the list keeps its share of the strip";
  EXPECT_TRUE(list.DeleteImageList());
  EXPECT_EQ(list.GetImageCount(), 0);
}

TEST_F(ImageListTest, DragCallsAreRecordedInOrder)
{
  CWnd tree;
  ASSERT_TRUE(tree.Create(nullptr, "tree", WS_CHILD, CRect(0, 0, 100, 100), nullptr, 5466));
  CImageList list;
  list.Create(kTreeIcons, 16, 1, RGB(255, 0, 0));
  // DragMove is static and acts on the one current drag, so without a drag it has nothing to move
  // and returns FALSE.
  EXPECT_FALSE(CImageList::DragMove(CPoint(1, 1))) << "no drag yet";
  EXPECT_FALSE(list.BeginDrag(7, CPoint(3, 4))) << "no such image";
  ASSERT_TRUE(list.BeginDrag(1, CPoint(3, 4)));
  EXPECT_FALSE(list.BeginDrag(0, CPoint(0, 0))) << "one drag at a time";
  EXPECT_TRUE(CImageList::IsDragging());
  CImageList::DragEnter(&tree, CPoint(10, 20));
  CImageList::DragMove(CPoint(30, 40));
  CImageList::DragLeave(&tree);
  CImageList::EndDrag();
  EXPECT_FALSE(CImageList::IsDragging());
  const std::vector<CImageDragRecord>& record = CImageList::GetDragRecord();
  // Only successful calls are recorded. The early DragMove and the two refused BeginDrag calls
  // leave no entry, so the five are begin, enter, move, leave and end.
  ASSERT_EQ(record.size(), 5u);
  EXPECT_EQ(record[0].eCall, ImageDragCall::BeginDrag);
  EXPECT_EQ(record[0].nImage, 1);
  EXPECT_EQ(record[0].point, CPoint(3, 4));
  EXPECT_EQ(record[1].eCall, ImageDragCall::DragEnter);
  EXPECT_EQ(record[1].hWnd, tree.m_hWnd);
  EXPECT_EQ(record[2].point, CPoint(30, 40));
  EXPECT_EQ(record[3].eCall, ImageDragCall::DragLeave);
  EXPECT_EQ(record[4].eCall, ImageDragCall::EndDrag);
}

} // namespace
