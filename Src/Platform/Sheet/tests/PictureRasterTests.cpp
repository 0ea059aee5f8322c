// The pictures of a workbook rendered for its file: a canvas placed again in a box of the same size
// gets the same raster as a copy of it placed alone; another box gets its own; several workers give
// the bytes one worker gives; a rendering dropped unfinished leaves the run's cache whole; the save
// that renders while it writes the cells lists its diagnostics sheet by sheet; the renders of a run
// share the fonts' metrics.
#include "SheetCells.h"
#include "TempDir.h"
#include "Xlsx/PictureRaster.h"
#include "Xlsx/PictureRasterCache.h"
#include "Xlsx/XlsxWriter.h"

#include "Skedra/Skedra.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PictureRaster, APlacedAgainCanvasKeepsTheRasterOfItsBox)
{
  CSkedra figure;
  figure.Rectangle(0, 0, 80, 40);
  figure.Circle(40, 20, 15);
  figure.TextOut(10, 30, "단면");
  const auto shared = std::make_shared<const CSkedraBase>(figure);
  const auto copy = std::make_shared<const CSkedraBase>(figure);

  CSheetWorkbook book;
  CSheetData& first = *book.InsertSheet(0, "first");
  CSheetData& second = *book.InsertSheet(1, "second");
  first.AddPicture({"a", 0, 0, 6, 8, shared});
  second.AddPicture({"b", 10, 2, 6, 8, shared}); // the same box size elsewhere
  second.AddPicture({"c", 20, 0, 3, 4, shared}); // a smaller box
  second.AddPicture({"d", 30, 0, 6, 8, copy});   // the same drawing as its own canvas
  second.AddPicture({"e", 40, 0, 6, 8, nullptr});

  const auto rasters = RenderWorkbookPictures(book);
  ASSERT_EQ(rasters.size(), 2u);
  ASSERT_EQ(rasters[0].size(), 1u);
  ASSERT_EQ(rasters[1].size(), 4u);
  const CPictureRaster& a = rasters[0][0];
  ASSERT_FALSE(a.png.empty()) << a.strProblem.str();
  EXPECT_EQ(rasters[1][0].png, a.png);
  EXPECT_DOUBLE_EQ(rasters[1][0].dScale, a.dScale);
  EXPECT_EQ(rasters[1][2].png, a.png) << "reuse gives what rendering the copy gives";
  EXPECT_DOUBLE_EQ(rasters[1][2].dScale, a.dScale);
  EXPECT_FALSE(rasters[1][1].png.empty());
  EXPECT_LT(rasters[1][1].png.size(), a.png.size()) << "the smaller box has its own, smaller raster";
  EXPECT_TRUE(rasters[1][3].png.empty());
  EXPECT_FALSE(rasters[1][3].strProblem.IsEmpty());
}

TEST(PictureRaster, WorkersGiveTheRastersOfOneWorkerInTheirPlaces)
{
  CSheetWorkbook book;
  for (int s = 0; s < 3; ++s)
  {
    CString name;
    name.Format("sheet%d", s);
    CSheetData& sheet = *book.InsertSheet(s, name);
    for (int i = 0; i < 4; ++i)
    {
      auto figure = std::make_shared<CSkedra>();
      figure->Rectangle(0, 0, 80 + 10 * i, 40);
      figure->Circle(40, 20, 5 + 3 * s + i);
      figure->TextOut(10, 30, name);
      sheet.AddPicture({"p", 10 * i, 0, 6 + i, 8, figure});
    }
  }
  book.GetContext().nPictureWorkers = 1;
  const auto one = RenderWorkbookPictures(book);
  book.GetContext().nPictureWorkers = 3;
  const auto three = RenderWorkbookPictures(book);
  ASSERT_EQ(one.size(), 3u);
  ASSERT_EQ(three.size(), 3u);
  for (std::size_t s = 0; s < 3; ++s)
  {
    ASSERT_EQ(one[s].size(), 4u);
    ASSERT_EQ(three[s].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
      EXPECT_FALSE(one[s][i].png.empty());
      EXPECT_EQ(three[s][i].png, one[s][i].png) << "sheet " << s << ", picture " << i;
      EXPECT_DOUBLE_EQ(three[s][i].dScale, one[s][i].dScale);
    }
    EXPECT_NE(one[s][0].png, one[s][1].png) << "each picture its own raster";
  }
}

// Canvases of their own with the same content in boxes of the same size share one rendering; ones
// that a count of entities cannot tell apart keep their own pictures.
TEST(PictureRaster, CanvasesOfTheSameContentShareARasterAndOthersKeepTheirOwn)
{
  const auto figure = [](double radius, int colour)
  {
    auto c = std::make_shared<CSkedra>();
    c->Rectangle(0, 0, 80, 40);
    c->SetLineColor(colour);
    c->Circle(40, 20, radius);
    return c;
  };
  CSheetWorkbook book;
  CSheetData& sheet = *book.InsertSheet(0, "figures");
  sheet.AddPicture({"a", 0, 0, 6, 8, figure(15, 1)});
  sheet.AddPicture({"b", 10, 0, 6, 8, figure(15, 1)}); // the same content
  sheet.AddPicture({"c", 20, 0, 6, 8, figure(10, 1)}); // a smaller circle
  sheet.AddPicture({"d", 30, 0, 6, 8, figure(15, 5)}); // another colour
  book.GetContext().nPictureWorkers = 2;
  const auto rasters = RenderWorkbookPictures(book);
  ASSERT_EQ(rasters.size(), 1u);
  ASSERT_EQ(rasters[0].size(), 4u);
  const std::vector<BYTE>& a = rasters[0][0].png;
  ASSERT_FALSE(a.empty()) << rasters[0][0].strProblem.str();
  EXPECT_EQ(rasters[0][1].png, a);
  EXPECT_NE(rasters[0][2].png, a) << "a smaller circle";
  EXPECT_NE(rasters[0][3].png, a) << "another colour";
  EXPECT_NE(rasters[0][2].png, rasters[0][3].png);
}

// With a run's raster cache, a picture whose content, box and options were claimed before shows the
// raster given for that claim (here a stand-in of three bytes, so the reuse shows), whichever canvas
// object holds the content; the same content in another box, or under other options, is rendered.
// The box of 6 rows by 8 columns at the default sizes: 8 x (8.43 x 7 + 0.5 -> 59, + 5) = 512 px by
// 6 x (15 x 4 / 3) = 120 px.
TEST(PictureRaster, ARunsCacheGivesTheRasterClaimedForTheSameContentBoxAndOptions)
{
  CSkedra figure;
  figure.Rectangle(0, 0, 80, 40);
  figure.Circle(40, 20, 15);
  const auto own = std::make_shared<const CSkedraBase>(figure);
  auto cache = std::make_shared<CPictureRasterCache>();
  CSheetWorkbook book;
  book.GetContext().pRasterCache = cache;
  CSheetData& sheet = *book.InsertSheet(0, "figures");
  ASSERT_DOUBLE_EQ(ColumnPixels(sheet.GetColumnWidth(0)), 64.0);
  ASSERT_DOUBLE_EQ(RowPixels(sheet.GetRowHeight(0)), 20.0);
  CPictureRasterCache::CClaim first =
      cache->Claim(CPictureRasterCache::KeyOf(figure, 512.0, 120.0, book.GetContext().render));
  ASSERT_TRUE(first.render);
  CPictureRaster standIn;
  standIn.png = {1, 2, 3};
  standIn.dScale = 0.5;
  first.render->set_value(standIn);
  EXPECT_FALSE(cache->Claim(CPictureRasterCache::KeyOf(*own, 512.0, 120.0, book.GetContext().render)).render)
      << "claimed once";

  sheet.AddPicture({"a", 0, 0, 6, 8, own});
  sheet.AddPicture({"b", 10, 0, 5, 8, own}); // a lower box
  const auto rasters = RenderWorkbookPictures(book);
  ASSERT_EQ(rasters[0].size(), 2u);
  EXPECT_EQ(rasters[0][0].png, standIn.png);
  EXPECT_DOUBLE_EQ(rasters[0][0].dScale, 0.5);
  EXPECT_GT(rasters[0][1].png.size(), 3u) << "rendered for its own box";

  book.GetContext().render.bMonochrome = true;
  const auto monochrome = RenderWorkbookPictures(book);
  EXPECT_GT(monochrome[0][0].png.size(), 3u) << "rendered under its own options";
}

// The renders of a run measure their fonts in the run's cache: after a workbook with a text, the
// ascent of the default font key (index 0) is known there and not measured again.
TEST(PictureRaster, ARunsRendersMeasureTheirFontsOnceInItsCache)
{
  CSkedra figure;
  figure.TextOut(10, 30, "단면 A-A");
  auto cache = std::make_shared<CPictureRasterCache>();
  CSheetWorkbook book;
  book.GetContext().pRasterCache = cache;
  book.InsertSheet(0, "figures")->AddPicture({"a", 0, 0, 6, 8, std::make_shared<const CSkedraBase>(figure)});
  const auto rasters = RenderWorkbookPictures(book);
  ASSERT_FALSE(rasters[0][0].png.empty()) << rasters[0][0].strProblem.str();
  int measured = 0;
  cache->GetFontMetrics().AscentRatio(book.GetContext().render.strFontFolder, 0,
                                      [&measured] { return ++measured, 1.0; });
  EXPECT_EQ(measured, 0);
}

namespace
{

std::shared_ptr<const CSkedra> NumberedFigure(int n)
{
  auto figure = std::make_shared<CSkedra>();
  figure->Rectangle(0, 0, 80, 40);
  figure->Circle(40, 20, 5 + n);
  return figure;
}

// A rendering dropped before its end (the save failed while writing the cells) takes no further
// picture and gives a value for every claim it made: a later workbook of the run that shows the same
// pictures gets each raster, whether the dropped run rendered it or not, and the rasters one
// rendering alone gives.
TEST(PictureRaster, ARenderingDroppedUnfinishedLeavesEveryClaimOfTheRunsCacheAnswered)
{
  const auto fill = [](CSheetWorkbook& book)
  {
    CSheetData& sheet = *book.InsertSheet(0, "figures");
    for (int i = 0; i < 8; ++i)
      sheet.AddPicture({"p", 10 * i, 0, 6, 8, NumberedFigure(i)});
  };
  CSheetWorkbook alone;
  fill(alone);
  alone.GetContext().nPictureWorkers = 1;
  const auto expected = RenderWorkbookPictures(alone);

  const auto cache = std::make_shared<CPictureRasterCache>();
  for (const int nWorkers : {1, 3})
  {
    SCOPED_TRACE(nWorkers);
    CSheetWorkbook dropped;
    fill(dropped);
    dropped.GetContext().nPictureWorkers = nWorkers;
    dropped.GetContext().pRasterCache = cache;
    {
      const CWorkbookPictureRender render(dropped);
    }

    CSheetWorkbook later;
    fill(later);
    later.GetContext().nPictureWorkers = nWorkers;
    later.GetContext().pRasterCache = cache;
    const auto rasters = RenderWorkbookPictures(later);
    ASSERT_EQ(rasters.size(), 1u);
    ASSERT_EQ(rasters[0].size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
    {
      EXPECT_FALSE(rasters[0][i].png.empty()) << i << ": " << rasters[0][i].strProblem.str();
      EXPECT_EQ(rasters[0][i].png, expected[0][i].png) << i;
    }
  }
}

// The pictures render while the cells are written, but the diagnostics come sheet by sheet as the
// sheets are written: the first sheet's empty picture (A3) before the second sheet's formula over
// its own cell (A1).
TEST(PictureRaster, ASaveListsTheDiagnosticsSheetBySheet)
{
  for (const int nWorkers : {1, 2})
  {
    SCOPED_TRACE(nWorkers);
    CSheetWorkbook book;
    book.GetContext().nPictureWorkers = nWorkers;
    CSheetData& first = *book.InsertSheet(0, "first");
    first.AddPicture({"figure", 0, 0, 6, 8, NumberedFigure(1)});
    first.AddPicture({"empty", 2, 0, 6, 8, nullptr});
    CSheetData& second = *book.InsertSheet(1, "second");
    second.SetCell(0, 0, ksar::test::FormulaCell("=A1+1"));
    const ksar::test::TempDir dir;
    WriteXlsxWorkbook(book, dir.File("book.xlsx").c_str());
    const std::vector<CSheetDiagnostic>& diagnostics = book.GetDiagnostics();
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].strWhere, "first!A3");
    EXPECT_EQ(diagnostics[0].strWhat, "empty picture left out");
    EXPECT_EQ(diagnostics[1].strWhere, "second!A1");
    EXPECT_EQ(diagnostics[1].strWhat, "formula refers to its own cell: no result written");
  }
}

} // namespace
