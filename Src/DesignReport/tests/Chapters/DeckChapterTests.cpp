// The deck chapters on section A's deck: the template values at their cells for a vertical and a
// horizontal deck, the first heading's row, and the list guards.
#include "Chapters/ChapterRun.h"

#include "Deck/KsarCalcJuHyeung.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(DeckChapters, MainGirderValuesAndFirstHeadingFollowTheDeckDirection)
{
  CChapterRun& run = CChapterRun::A();
  ASSERT_GT(run.Calc().m_arrCalcJuHyeung.GetSize(), 0);
  const auto* pCheck = static_cast<const CKsarCalcJuHyeung*>(run.Calc().m_arrCalcJuHyeung[0]);
  const std::string span = Fixed(pCheck->m_dLength, 3);
  struct CCase
  {
    BOOL bVertical;
    LONG nSpanRow, nSizeRow, nHeadingRow;
  };
  // Cells are kept by (row, column - 1) of the writer's positions.
  for (const CCase& c : {CCase{TRUE, 15, 12, 17}, CCase{FALSE, 16, 14, 18}})
  {
    SCOPED_TRACE(c.bVertical);
    const CChapterCells cells =
        run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                  { w.SetExcelMainGirder(&t, 0, run.Side(), 10, 1, 1, 0, c.bVertical); });
    ASSERT_EQ(cells.cells.count({c.nSpanRow, 7}), 1u);
    EXPECT_EQ(cells.cells.at({c.nSpanRow, 7}), span);
    EXPECT_EQ(cells.cells.count({c.nSizeRow, 7}), 1u) << "the girder size";
    EXPECT_EQ(cells.Find("10.1 설 계 제 원"), std::make_pair(c.nHeadingRow, LONG{0}));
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

TEST(DeckChapters, DeckPlateValuesStandInTheirTemplateCells)
{
  CChapterRun& run = CChapterRun::A();
  ASSERT_GT(run.Calc().m_arrCalcBokgong.GetSize(), 0);
  const CChapterCells cells = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                        { w.SetExcelDeckPlate(&t, 0, run.Side(), 10, 1, 1, 0); });
  EXPECT_EQ(cells.cells.count({6, 12}), 1u);
  EXPECT_EQ(cells.cells.count({4, 19}), 1u);
  EXPECT_EQ(cells.Find("10.2 단면력 산정").first, LONG{13});
}
