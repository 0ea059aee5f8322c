// Tests of the text metric model: advances, widths of Latin and Hangul texts, lines and boxes.
#include "Model/TextMetrics.h"

#include <gtest/gtest.h>

namespace
{

TEST(TextMetrics, WidthIsAdvanceTimesHeightTimesFactor)
{
  const CSkedraTextMetrics m;
  struct Case
  {
    const char* name;
    const char* text;
    // The units are the width in text heights at factor 1, so four Hangul characters at height 3
    // are 12 wide.
    double height, factor, units;
  };
  // The unknown character is three bytes long but advances once, so text is measured by character
  // and not by byte. For several lines the widest counts, not the sum.
  const Case cases[] = {
      {"Hangul advances one height each", "흙막이벽", 3.0, 1.0, 4.0},
      {"digits from the table", "12", 2.0, 1.0, 2 * 0.649},
      {"width factor scales the width", "흙", 5.0, 0.8, 1.0},
      {"unknown character advances one height", "\xE2\x98\x83", 1.0, 1.0, 1.0},
      {"widest line of several", "AB\n흙막이", 1.0, 1.0, 3.0},
      {"empty text", "", 2.0, 1.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(m.GetWidth(c.text, c.height, c.factor), c.units * c.height * c.factor, 1e-12);
  }
}

TEST(TextMetrics, HeightZeroMeasuresNothing)
{
  const CSkedraTextMetrics m;
  // An exact comparison, as a zero height must give zero and not merely a small width.
  EXPECT_EQ(m.GetWidth("ABC", 0.0, 1.0), 0.0);
}

TEST(TextMetrics, BoxRunsFromLastBaselineToOneHeightAboveTheFirst)
{
  const CSkedraTextMetrics m;
  const double h = 2.0;
  struct Case
  {
    const char* name;
    int alignH, alignV;
    double minX, minY, maxX, maxY;
  };
  const double w = 2.0 * h; // two Hangul characters on the wider line
  const double pitch = CSkedraTextMetrics::kLinePitch * h;
  // The anchor is the origin and two lines are pitch + h tall. Vertical codes 0 to 3 put the first
  // baseline, the last baseline, the middle or the top of the box at y = 0. Horizontal codes 0, 1
  // and 2 start, centre or end the 4 wide box at x = 0.
  const Case cases[] = {
      {"baseline left", 0, 0, 0.0, -pitch, w, h},
      {"baseline right", 2, 0, -w, -pitch, 0.0, h},
      {"bottom centre", 1, 1, -w / 2, 0.0, w / 2, pitch + h},
      {"middle", 0, 2, 0.0, -(pitch + h) / 2, w, (pitch + h) / 2},
      {"top", 0, 3, 0.0, -(pitch + h), w, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedraTextBox box = m.GetBox("흙막\n이", h, 1.0, c.alignH, c.alignV);
    EXPECT_NEAR(box.dMinX, c.minX, 1e-12);
    EXPECT_NEAR(box.dMinY, c.minY, 1e-12);
    EXPECT_NEAR(box.dMaxX, c.maxX, 1e-12);
    EXPECT_NEAR(box.dMaxY, c.maxY, 1e-12);
  }
}

} // namespace
