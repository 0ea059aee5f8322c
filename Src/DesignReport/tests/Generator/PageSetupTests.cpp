// The print set-up of a chapter sheet: the print area over the chapter's columns and rows, rows fixed,
// fitted to the width (the cover to one page), and a chapter that would end with a line or two
// alone on its last page taking the lines before it along.
#include "Generator/ReportPageSetup.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// A sheet of 46-row pages: a line at every row given, an empty row elsewhere.
struct CPagedSheet
{
  explicit CPagedSheet(const std::vector<LONG>& arrRow)
  {
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    text.SetRowPerPage(46);
    for (LONG row : arrRow)
    {
      text.GoPosition(row, 1);
      text.AddFormatText("$h줄 %d$n", static_cast<int>(row));
    }
  }
  CSheetPrintSetup& Print() { return xl.GetWorkbook()->GetActiveSheet()->GetPrint(); }
  CXLControl xl;
};

std::vector<LONG> Rows(LONG first, LONG last)
{
  std::vector<LONG> rows;
  for (LONG r = first; r <= last; ++r)
    rows.push_back(r);
  return rows;
}
} // namespace

TEST(ChapterPages, TheLastPageNeverHoldsALineOrTwoAlone)
{
  struct Case
  {
    const char* name;
    std::vector<LONG> arrRow;
    LONG nLastPage; // the row the last page starts at
  };
  std::vector<LONG> paragraph = Rows(0, 39);
  for (LONG r : Rows(41, 46))
    paragraph.push_back(r);
  const Case cases[] = {
      {"three lines on the last page stay", Rows(0, 48), 46},
      // 47 lines without a gap: the two before the last go with it.
      {"one line takes the two before it", Rows(0, 46), 44},
      // The last line's paragraph starts at row 41 after the empty row 40: it goes whole.
      {"a paragraph goes whole", paragraph, 41},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPagedSheet sheet(c.arrRow);
    ASSERT_EQ(sheet.Print().breaks, std::set<LONG>{46}) << "the writer's own page start";
    SetChapterPages(sheet.xl, 25, false);
    EXPECT_EQ(sheet.Print().breaks, std::set<LONG>{c.nLastPage});
    EXPECT_TRUE(sheet.Print().bFixedRowHeights);
    EXPECT_TRUE(sheet.Print().bFitWidth);
    EXPECT_FALSE(sheet.Print().bFitPage);
    EXPECT_EQ(sheet.Print().printArea, (CSheetRange{0, 0, c.arrRow.back(), 25}));
  }
}

TEST(ChapterPages, TheCoverFitsOnePage)
{
  CPagedSheet sheet(Rows(0, 50));
  SetChapterPages(sheet.xl, 25, true);
  EXPECT_TRUE(sheet.Print().bFitPage);
  EXPECT_TRUE(sheet.Print().breaks.empty());
  EXPECT_EQ(sheet.Print().printArea, (CSheetRange{0, 0, 50, 25}));
}
