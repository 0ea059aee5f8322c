// The review-image comparison: an image matches itself, a moved block beyond the tolerance does not,
// a size change or bytes that are not a PNG never match; ink counts against the background.
#include "CanvasRender.h"
#include "PngCompare.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

namespace
{

// A 200 x 100 px picture of a filled block at x (drawing units = pixels).
std::vector<BYTE> Block(double x, int width = 200)
{
  CSkedra dom;
  dom.RectSolid(x, 20, x + 20, 40);
  CRenderOptions options;
  options.bHasView = true;
  options.view = CDRect(0, 0, width, 100);
  options.nPixelWidth = width;
  options.nPixelHeight = 100;
  return RenderPng(dom, options);
}

} // namespace

TEST(PngCompare, MatchesAndMismatches)
{
  const std::vector<BYTE> base = Block(50);
  struct Case
  {
    const char* name;
    std::vector<BYTE> actual;
    CPngTolerance tolerance;
    bool matches;
  };
  CPngTolerance loose;
  loose.dMaxDifferentShare = 0.5;
  const Case cases[] = {
      {"the image itself", base, CPngTolerance(), true},
      {"block moved by 30 px: 800 of 20000 pixels differ", Block(80), CPngTolerance(), false},
      {"the same move within a loose tolerance", Block(80), loose, true},
      {"another size", Block(50, 201), CPngTolerance(), false},
      {"not a PNG", std::vector<BYTE>{1, 2, 3}, CPngTolerance(), false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CPngComparison result = ComparePngImages(base, c.actual, c.tolerance);
    EXPECT_EQ(result.bMatches, c.matches) << result.strMessage.str();
    EXPECT_EQ(result.strMessage.IsEmpty(), c.matches);
  }
  const CPngComparison moved = ComparePngImages(base, Block(80));
  EXPECT_GT(moved.nDifferent, 0);
  EXPECT_EQ(moved.nPixels, 20000);
  EXPECT_GT(CountInkPixels(moved.diff, RGB(255, 255, 255)), 0);
}

TEST(PngCompare, InkPixelsAgainstTheBackground)
{
  const std::vector<BYTE> png = Block(50);
  const LONGLONG all = CountInkPixels(png, RGB(255, 255, 255));
  // The 20 x 20 block with its outline's weight round it.
  EXPECT_GE(all, 400);
  EXPECT_LE(all, 500);
  EXPECT_EQ(CountInkPixels(png, RGB(255, 255, 255), 0, 0, 40, 100), 0);
  EXPECT_EQ(CountInkPixels(png, RGB(255, 255, 255), 40, 0, 80, 100), all);
  EXPECT_EQ(CountInkPixels(std::vector<BYTE>{0}, RGB(255, 255, 255)), -1);
}
