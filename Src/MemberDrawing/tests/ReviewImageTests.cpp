// The review image of the entry figures: every figure of the topic on one contact sheet, rendered at
// 1600 px on white with the symbol hatch patterns, with ink in every cell, compared with the reviewed
// image within the pixel tolerance. A mismatch writes <name>.out.png beside the reference and a diff
// image into the build folder.
#include "AnchorFigureList.h"
#include "AnchorDetailFigureList.h"
#include "NailBoltFigureList.h"
#include "SpliceFigureList.h"
#include "StrutConnectionFigureList.h"
#include "WallPlanFigureList.h"
#include "RakerFigureList.h"
#include "TieCableFigureList.h"
#include "WallFigureList.h"
#include "DeckDetailFigureList.h"
#include "CatalogueFigures.h"
#include "DeckFigureList.h"
#include "WallDetailFigureList.h"
#include "StrutFigures.h"
#include "SectionFigures.h"
#include "EarthworkFigures.h"
#include "StageFigureList.h"
#include "PlanFigures.h"
#include "ElevationFigureList.h"
#include "EntryFigures.h"
#include "FigureContactSheet.h"
#include "PlanReviewImage.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasRender.h"
#include "PngCompare.h"
#include "QnBaseDrawStd.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ksar::test;

namespace
{

// ReviewOptions renders at this width and the units-per-millimetre formulas divide by it, so a
// change alters both the image size and the line weights, and the reviewed images no longer
// compare.
constexpr int kReviewWidth = 1600;

// How a topic draws one of its figures on a fresh canvas.
using FigureDrawer = CSkedra (*)(CKsarDBDrawStd&, const CEntryFigure&);

// Draws the figures in list order, one canvas per figure, and adds them in the same order.
// ExpectReviewedImage later pairs cell i with figures[i], so skipping or sorting figures here
// would attach the ink check to the wrong name.
CFigureContactSheet ContactSheet(CKsarDBDrawStd& std, const std::vector<CEntryFigure>& figures,
                                 FigureDrawer draw)
{
  CFigureContactSheet sheet(6);
  for (const CEntryFigure& figure : figures)
    sheet.Add(figure.pszName, draw(std, figure));
  return sheet;
}

// The background set here is also the colour CountInkPixels measures against in both callers, so
// the two cannot drift apart. The hatch patterns are passed by address, which means the options
// hold no patterns of their own.
CRenderOptions ReviewOptions()
{
  CRenderOptions options;
  options.nPixelWidth = kReviewWidth;
  options.background = RGB(255, 255, 255);
  options.pHatchPatterns = &CQnBaseDrawStd::GetHatchPatterns();
  return options;
}

// The contact sheet of the figures against its reviewed image review/<name>.png.
void ExpectReviewedImage(CKsarDBDrawStd& std, const std::vector<CEntryFigure>& figures,
                         const std::string& name, FigureDrawer draw = DrawEntryFigure)
{
  // The sheet stays alive through the whole check, because the extent, the PNG, the layout and the
  // cell rectangles are all read from it.
  const CFigureContactSheet sheet = ContactSheet(std, figures, draw);
  CRenderOptions options = ReviewOptions();
  // Line weights as on paper: the sheet's width spread over the 1600 px at 96 dpi.
  const CDRect ext = sheet.GetCanvas().GetExtRect();
  // At 96 dpi, 1600 px are 1600 / (96 / 25.4) = 423.33 mm of paper. A sheet 42333 units wide with
  // no margin would give 100 units per mm; a margin fraction of 0.05 on both sides widens it by a
  // tenth, to 110. This has to be set before rendering, since RenderPng takes the options as they
  // are.
  options.dUnitsPerMm =
      (ext.right - ext.left) * (1.0 + 2.0 * options.dMargin) / (kReviewWidth / (96.0 / 25.4));
  const std::vector<BYTE> png = RenderPng(sheet.GetCanvas(), options);
  // Computed from the same canvas and options as the PNG, so its transform maps drawing
  // coordinates onto the pixels of that very image. Changing an option between the two calls would
  // shift the cell windows below.
  const CRenderLayout layout = ComputeRenderLayout(sheet.GetCanvas(), options);
  EXPECT_EQ(layout.nWidth, kReviewWidth);

  const LONGLONG ink = CountInkPixels(png, options.background);
  // At least one pixel in a hundred must differ from the background: a 1600 by 1000 image needs
  // 16000. The check does not stop the test, so the cells and the reviewed image are still
  // compared afterwards.
  EXPECT_GE(static_cast<double>(ink), 0.01 * layout.nWidth * layout.nHeight) << "the image is nearly blank";
  const CRenderViewTransform& t = layout.transform;
  // The whole-image count would pass with one empty cell among full ones, hence a count per cell
  // as well.
  for (std::size_t i = 0; i < sheet.GetCells().size(); ++i)
  {
    const CDRect& cell = sheet.GetCells()[i];
    // Adds the figure's name to a failure of this round, since the assertion text is the same for
    // all cells.
    SCOPED_TRACE(figures[i].pszName);
    // Inside the cell's frame, above its caption.
    const int x0 = static_cast<int>((cell.left - t.dOriginX) * t.dScale) + 4;
    const int x1 = static_cast<int>((cell.right - t.dOriginX) * t.dScale) - 4;
    // Drawing y grows upwards and pixel rows grow downwards, so the cell's bottom, its larger y,
    // becomes the first row. The 4 px inset keeps the frame's own stroke out of the count.
    const int y0 = static_cast<int>((t.dOriginY - cell.bottom) * t.dScale) + 4;
    // Stops 8 % above the low edge to leave the caption out. With a cell from y 0 to 1000, an
    // origin at 1000 and a scale of 0.1, the rows run from 4 to (1000 - 80) * 0.1 = 92.
    const int y1 = static_cast<int>((t.dOriginY - (cell.top + 0.08 * (cell.bottom - cell.top))) * t.dScale);
    // More than 50 pixels are asked for, so a few stray ones do not count as a figure. A failure
    // here points at the cell, which the comparison of the full image could not do.
    EXPECT_GT(CountInkPixels(png, options.background, x0, y0, x1, y1), 50) << "no figure in its cell";
  }

  ExpectMatchesReviewed(png, name);
}

} // namespace

TEST(ReviewImage, EntryFiguresMatchTheReviewedImage)
{
  CKsarDBDrawStd std;
  ExpectReviewedImage(std, EntryFigures(), "drawing-entry");
}

TEST(ReviewImage, CatalogueFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(CatalogueDrawStd(), CatalogueFigures(), "catalogue-figures");
}

TEST(ReviewImage, StrutFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(StrutDrawStd(), StrutFigures(), "strut-plan");
}

TEST(ReviewImage, DeckFiguresMatchTheReviewedImage)
{
  CKsarDBDrawStd std;
  ExpectReviewedImage(std, DeckFigures(), "deck-figures", DrawDeckFigure);
}

TEST(ReviewImage, DeckSectionFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(DeckSectionDrawStd(), DeckSectionFigures(), "deck-sections", DrawDeckSectionFigure);
}

TEST(ReviewImage, PlanFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(PlanDrawStd(), PlanFigures(), "plan-frame-deck");
}

TEST(ReviewImage, SectionFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(SectionDrawStd(), SectionFigures(), "cross-section-walls");
}

TEST(ReviewImage, EarthworkFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(EarthworkDrawStd(), EarthworkFigures(), "earthwork-sections");
}

// Draws with the same entry object as the test of the section figures, so a setting that a figure
// leaves changed on it would carry over between the two.
TEST(ReviewImage, CrossSectionFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(SectionDrawStd(), CrossSectionFigures(), "cross-section");
}

TEST(ReviewImage, AnchorFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(AnchorDrawStd(), AnchorFigures(), "anchor-figures");
}

TEST(ReviewImage, NailBoltFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(NailBoltDrawStd(), NailBoltFigures(), "nail-rockbolt-figures");
}

TEST(ReviewImage, WallPlanFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(WallPlanDrawStd(), WallPlanFigures(), "wall-plans");
}

TEST(ReviewImage, RakerFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(RakerDrawStd(), RakerFigures(), "raker-figures");
}

TEST(ReviewImage, TieCableFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(TieCableDrawStd(), TieCableFigures(), "tie-cable-figures");
}

TEST(ReviewImage, SpliceFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(SpliceDrawStd(), SpliceFigures(), "splice-corner-brace-tables");
}

TEST(ReviewImage, StrutConnectionFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(StrutConnectionDrawStd(), StrutConnectionFigures(), "strut-connection-details");
}

TEST(ReviewImage, AnchorDetailSheetsMatchTheReviewedImage)
{
  ExpectReviewedImage(AnchorDrawStd(), AnchorDetailFigures(), "anchor-raker-sheets");
}

TEST(ReviewImage, WallFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(WallFigureDrawStd(), WallFigureList(), "wall-section-figures");
}

TEST(ReviewImage, DeckDetailsMatchTheReviewedImage)
{
  ExpectReviewedImage(DeckDetailDrawStd(), DeckDetailFigures(), "deck-midpile-details");
}

TEST(ReviewImage, WallDetailFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(WallDetailDrawStd(), WallDetailFigureList(), "wall-detail-figures");
}

TEST(ReviewImage, StageFiguresMatchTheReviewedImage)
{
  ExpectReviewedImage(StageDrawStd(), StageFigures(), "stage-sections", DrawStageFigure);
}

// Builds its page by hand instead of using the contact sheet: the drawings keep their full size
// and have neither captions nor cells, so only the ink of the whole page is checked before the
// comparison.
TEST(ReviewImage, DevelopedElevationMatchesTheReviewedImage)
{
  // The sheet, its ground-grouting variant and the sheet of a user profile one below the other.
  CSkedra page;
  for (const CEntryFigure& figure : ElevationFigures())
  {
    const CString name = figure.pszName;
    if (name != "elevation-sheet" && name != "elevation-grouting" && name != "elevation-profile")
      continue;
    CSkedra dom = DrawElevationFigure(ElevationDrawStd(), figure);
    // The first sheet stays where it was drawn. A later one moves so that its highest y lies 3000
    // under the lowest y of the page: with the page down to -5000 and a sheet reaching up to 200,
    // the move is -8200 and the sheet then starts at -8000.
    if (page.GetObjCount() > 0)
      dom.Move(0.0, page.GetExtRect().top - dom.GetExtRect().bottom - 3000.0, 0.0);
    // Merged after the move, so that the next round measures the page with this sheet included.
    page << dom;
  }
  CRenderOptions options = ReviewOptions();
  const CDRect ext = page.GetExtRect();
  // The same line-weight rule as for the contact sheets, here applied to the extent of the stacked
  // page, which its widest sheet sets.
  options.dUnitsPerMm =
      (ext.right - ext.left) * (1.0 + 2.0 * options.dMargin) / (kReviewWidth / (96.0 / 25.4));
  const std::vector<BYTE> png = RenderPng(page, options);
  const CRenderLayout layout = ComputeRenderLayout(page, options);
  EXPECT_GE(static_cast<double>(CountInkPixels(png, options.background)),
            0.01 * layout.nWidth * layout.nHeight);
  ExpectMatchesReviewed(png, "developed-elevation");
}
