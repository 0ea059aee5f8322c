// The deck chapters on section A's deck: the deck plate's and the main girder's figures with their
// dimension values under them (for a vertical and a horizontal deck), the first heading's row, and
// the list guards.
#include "Chapters/ChapterRun.h"

#include "Deck/KsarCalcJuHyeung.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Templates/BaseTemplatePictures.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Whether a cell lies in the picture's box, under the figure.
bool AnyCellUnder(const CChapterCells& cells, const CChapterPicture& box)
{
  for (const auto& [at, text] : cells.cells)
    if (at.first >= box.nRow && at.first < box.nRow + box.nRows && at.second >= box.nCol &&
        at.second < box.nCol + box.nCols)
      return true;
  return false;
}
} // namespace

// The girder's figure heads the chapter (from row 2 for a vertical deck, 3 for a horizontal one)
// with no cell under it; its span and depth follow under it, each with its symbol and unit, and
// the design data after a blank row.
TEST(DeckChapters, MainGirderSpanAndDepthStandUnderItsFigure)
{
  CChapterRun& run = CChapterRun::A();
  ASSERT_GT(run.Calc().m_arrCalcJuHyeung.GetSize(), 0);
  const auto* pCheck = static_cast<const CKsarCalcJuHyeung*>(run.Calc().m_arrCalcJuHyeung[0]);
  const std::string span = Fixed(pCheck->m_dLength, 3);
  struct CCase
  {
    BOOL bVertical;
    LONG nFigureRow;
  };
  for (const CCase& c : {CCase{TRUE, 2}, CCase{FALSE, 3}})
  {
    SCOPED_TRACE(c.bVertical);
    const CChapterCells cells =
        run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                  { w.SetExcelMainGirder(&t, 0, run.Side(), 10, 1, 1, 0, c.bVertical); });
    ASSERT_FALSE(cells.boxes.empty());
    const CChapterPicture& figure = cells.boxes.front();
    EXPECT_EQ(figure.nRow, c.nFigureRow);
    EXPECT_EQ(figure.nRows, kMainGirderFigureRows);
    EXPECT_FALSE(AnyCellUnder(cells, figure));
    const LONG nBelow = c.nFigureRow + kMainGirderFigureRows;
    EXPECT_EQ(cells.Row(nBelow), (std::vector<std::string>{"L", "=", span, "m"}));
    // The fixture's girder, I-700x300x13x24, is 0.700 m deep.
    EXPECT_EQ(cells.Row(nBelow + 1), (std::vector<std::string>{"H", "=", "0.700", "m"}));
    EXPECT_EQ(cells.Find("10.1 설 계 제 원"), std::make_pair(nBelow + 3, LONG{0}));
    EXPECT_FALSE(cells.HasNonFinite());
  }
}

TEST(DeckChapters, AnIndexBeyondItsListWritesNothing)
{
  CChapterRun& run = CChapterRun::A();
  const LONG n = 99;
  const std::function<void(COutDesignWriter&, CXLFormatText&)> writers[] = {
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelDeckPlate(&t, 0, run.Side(), 10, 1, 1, n); },
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelMainGirder(&t, 0, run.Side(), 10, 1, 1, n); },
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelBearingBeam(&t, 0, run.Side(), 10, 1, 1, n); },
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelDeckMidPile(&t, 0, run.Side(), 10, 1, 1, n); },
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelMidPile(&t, 0, run.Side(), 10, 1, 1, n); },
      [&](COutDesignWriter& w, CXLFormatText& t) { w.SetExcelDeckPlate(&t, 0, run.Side(), 10, 1, 1, -1); },
  };
  for (const auto& fn : writers)
    EXPECT_TRUE(run.Write(fn).cells.empty());
}

// The plate's figure stands beside its data from row 3, no cell under it, and its length and width
// follow under it in mm: the fixture's B-1-750 plate is 750 mm wide and 1,990 mm long.
TEST(DeckChapters, DeckPlateLengthAndWidthStandUnderItsFigure)
{
  CChapterRun& run = CChapterRun::A();
  ASSERT_GT(run.Calc().m_arrCalcBokgong.GetSize(), 0);
  const CChapterCells cells = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                        { w.SetExcelDeckPlate(&t, 0, run.Side(), 10, 1, 1, 0); });
  ASSERT_EQ(cells.boxes.size(), 1u);
  const CChapterPicture& figure = cells.boxes.front();
  EXPECT_EQ(figure.nRow, 3);
  EXPECT_EQ(figure.nRows, kDeckPlateFigureRows);
  EXPECT_FALSE(AnyCellUnder(cells, figure));
  EXPECT_EQ(cells.Row(3 + kDeckPlateFigureRows), (std::vector<std::string>{"L", "=", "1990", "mm"}));
  EXPECT_EQ(cells.Row(4 + kDeckPlateFigureRows), (std::vector<std::string>{"B", "=", "750", "mm"}));
  EXPECT_EQ(cells.Find("10.2 단면력 산정").first, LONG{13});
}
