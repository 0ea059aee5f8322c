// Tests of the font descriptions and the window placement arithmetic.
#include "Screen/FontDescription.h"
#include "Screen/WindowPlacement.h"

#include "Cp949.h"

#include <gtest/gtest.h>

namespace {

// Checks plain value results: a font description is compared field by field or whole, and a placed
// window as a complete rectangle. The font tests fix the defaults and the byte limit on face
// names. The placement tests run table rows against one window and reference, then cover the
// screen as reference and a window too large for it. The tests share no state, so their order does
// not matter.
TEST(FontDescription, FontByFaceAndHalfWidth)
{
  const CFontDescription font = CreateFontByFace("굴림", 12, 6, 400);
  EXPECT_EQ(font.m_strFaceName, "굴림");
  EXPECT_EQ(font.m_nHeight, 12);
  EXPECT_EQ(font.m_nWidth, 6);
  EXPECT_EQ(font.m_nWeight, 400);
  EXPECT_EQ(font.m_nEscapement, 0);
  EXPECT_EQ(font.m_nOrientation, 0);
  EXPECT_FALSE(font.m_bItalic);
  EXPECT_FALSE(font.m_bUnderline);
  EXPECT_FALSE(font.m_bStrikeOut);
  EXPECT_EQ(font.m_eCharSet, FontCharSet::Default);
  EXPECT_EQ(font.m_eOutputPrecision, FontOutputPrecision::Device);
  EXPECT_EQ(font.m_eClipPrecision, FontClipPrecision::LeftHandAngles);
  EXPECT_EQ(font.m_eQuality, FontQuality::Default);
  EXPECT_EQ(font.m_ePitch, FontPitch::Default);

  // The width is half the height in integer division, 13 / 2 = 6, and the weight passed on is 100,
  // not the 400 used above.
  EXPECT_EQ(CreateFontHalfWidth("굴림", 13), CreateFontByFace("굴림", 13, 6, 100));
  EXPECT_EQ(CreateFontHalfWidth("굴림", -13).m_nWidth, -6) << "half width is truncated towards zero";
}

TEST(FontDescription, LongFaceNamesAreCutToWholeCharacters)
{
  struct Case
  {
    const char* name;
    const char* face;
    const char* expected;
  };
  // The limit counts CP949 bytes, not characters, and a Hangul syllable takes two. In the last row
  // "a" plus 15 syllables fills 31 bytes; the next syllable would need bytes 32 and 33, so it is
  // dropped whole.
  const Case cases[] = {
      {"31 ASCII bytes fit", "abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz01234"},
      {"32 ASCII bytes lose the last", "abcdefghijklmnopqrstuvwxyz012345", "abcdefghijklmnopqrstuvwxyz01234"},
      {"16 Hangul syllables (32 CP949 bytes) keep 15", "가나다라마바사아자차카타파하가나",
       "가나다라마바사아자차카타파하가"},
      {"a syllable never splits", "a가나다라마바사아자차카타파하가나", "a가나다라마바사아자차카타파하가"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CString face = CreateFontByFace(c.face, 10, 5, 400).m_strFaceName;
    EXPECT_EQ(face, c.expected);
    EXPECT_LE(Cp949ByteCount(face.str()), static_cast<std::size_t>(kFontFaceBytes));
  }
}

TEST(WindowPlacement, PositionCodes)
{
  const CScreenRect window{500, 500, 600, 550}; // 100 x 50 somewhere
  const CScreenRect reference{10, 20, 411, 321}; // 401 x 301
  struct Case
  {
    const char* name;
    UINT position;
    int x;
    int y;
  };
  // Codes run row by row, three to a row. Centring truncates the half gap: x = 10 + (401 - 100) /
  // 2 = 160 and y = 20 + (301 - 50) / 2 = 145. Right and bottom subtract the size: 411 - 100 = 311
  // and 321 - 50 = 271.
  const Case cases[] = {
      {"top-left", 0, 10, 20},     {"top-centre", 1, 160, 20},     {"top-right", 2, 311, 20},
      {"middle-left", 3, 10, 145}, {"centre", 4, 160, 145},         {"middle-right", 5, 311, 145},
      {"bottom-left", 6, 10, 271}, {"bottom-centre", 7, 160, 271},  {"bottom-right", 8, 311, 271},
      {"unknown code centres", 42, 160, 145},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CScreenRect placed = GetWindowPosition(window, c.position, &reference, 0, 1920, 1080);
    EXPECT_EQ(placed, (CScreenRect{c.x, c.y, c.x + 100, c.y + 50}));
  }
}

TEST(WindowPlacement, ScreenReferenceAndNegativeCorners)
{
  const CScreenRect window{0, 0, 100, 50};
  const CScreenRect reference{10, 20, 411, 321};
  // Without a reference the screen size is used even in mode 0: 1920 - 100 = 1820 and 1080 - 50 =
  // 1030.
  EXPECT_EQ(GetWindowPosition(window, 8, nullptr, 0, 1920, 1080), (CScreenRect{1820, 1030, 1920, 1080}));
  EXPECT_EQ(GetWindowPosition(window, 8, &reference, 1, 1920, 1080), (CScreenRect{1820, 1030, 1920, 1080}))
      << "mode 1 takes the screen";
  const CScreenRect big{0, 0, 800, 600};
  // Centring 800 x 600 on a 401 x 301 reference gives a negative corner on both axes; it is raised
  // to 0 and the size is kept.
  EXPECT_EQ(GetWindowPosition(big, 4, &reference, 0, 1920, 1080), (CScreenRect{0, 0, 800, 600}))
      << "a window larger than its reference stays on the screen";
}

} // namespace
