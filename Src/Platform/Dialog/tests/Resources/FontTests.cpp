// Fonts: point sizes to pixel heights, descriptions kept as given, one font per object.
#include "Resources/Font.h"

#include <gtest/gtest.h>

namespace {

// Sizes are in tenths of a point, and the expected heights follow 96 pixels per 720 of them: 90
// gives 90 * 96 / 720 = 12, and 120 gives 16. A Hangul syllable takes two bytes in CP949, so 31
// bytes hold 15 of them and the 17-syllable name keeps its first 15. A null face is accepted and
// reads back as an empty name.
TEST(Font, PointFontHeightAndFace)
{
  struct Case
  {
    const char* name;
    int points;
    const char* face;
    int height;
    const char* keptFace;
  };
  const Case cases[] = {
    {"9 points of the dialogs", 90, "굴림", 12, "굴림"},
    {"12 points", 120, "Arial", 16, "Arial"},
    {"half a pixel rounds up", 75, "Arial", 10, "Arial"},
    {"null face", 90, nullptr, 12, ""},
    {"face beyond 31 CP949 bytes is cut at a whole character", 90, "가나다라마바사아자차카타파하가나다",
     12, "가나다라마바사아자차카타파하가"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.points, c.face));
    CFontDescription d;
    ASSERT_TRUE(font.GetLogFont(&d));
    EXPECT_EQ(d.m_nHeight, c.height);
    EXPECT_EQ(d.m_strFaceName, c.keptFace);
    EXPECT_EQ(d.m_nWeight, FW_NORMAL);
    EXPECT_EQ(d.m_eClipPrecision, FontClipPrecision::Default);
  }
}

TEST(Font, DescriptionIsKeptAndOneFontPerObject)
{
  CFont font;
  EXPECT_EQ(font.GetDescription(), nullptr);
  CFontDescription d;
  EXPECT_FALSE(font.GetLogFont(&d));
  EXPECT_FALSE(font.CreateFontIndirect(nullptr));
  const CFontDescription half = CreateFontHalfWidth("굴림", 12);
  ASSERT_TRUE(font.CreateFontIndirect(&half));
  EXPECT_EQ(*font.GetDescription(), half);
  // The refused call must leave the first font in place, because the DeleteObject that follows
  // still finds one to delete.
  EXPECT_FALSE(font.CreatePointFont(90, "Arial")) << "already holds a font";
  EXPECT_TRUE(font.DeleteObject());
  EXPECT_FALSE(font.DeleteObject());
  EXPECT_TRUE(font.CreatePointFont(90, "Arial"));
}

} // namespace
