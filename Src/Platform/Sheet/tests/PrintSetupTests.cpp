// The printed pages of a sheet: rows fixed at their heights so the written page breaks are the
// printed pages, fitting to the page width or to one page, a merged cell centred across itself
// printed centred, a table that would run over a page's end starting the next page with its
// caption, and a table longer than a page repeating its heading on every page it continues on.
#include "SheetTestFiles.h"

#include "Markup/XLFormatText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ksar::test::TempDir;

namespace
{
CSheetData& Active(CXLControl& xl)
{
  return *xl.GetWorkbook()->GetActiveSheet();
}
} // namespace

TEST(PrintSetup, FixedRowsFitsAndCentredMergesReadBack)
{
  CXLControl xl;
  ASSERT_TRUE(xl.NewXL());
  xl.SetSheetName("계산서", 100);
  xl.SetCellHeight(0, 65535, 15.0);
  xl.SetCellHeight(3, 3, 20.0);
  xl.SetXL(0, 0, "본문", 0);
  CSheetPrintSetup& chapter = Active(xl).GetPrint();
  chapter.bFixedRowHeights = true;
  chapter.bFitWidth = true;
  chapter.bHasPrintArea = true;
  chapter.printArea = {0, 0, 9, 25};

  xl.GetWorkbook()->InsertSheet(xl.GetWorkbook()->GetSheetCount(), "표지");
  ASSERT_TRUE(xl.SetActiveSheet(CString("표지")));
  xl.SetMergeCell(4, 0, 7, 25);
  xl.SetHoriAlign(4, 0, 7, 25, 6);
  xl.SetXL(4, 0, "표지 제목", 0);
  xl.SetHoriAlign(10, 0, 10, 5, 6); // centred across cells that are no merge
  xl.SetXL(10, 0, "가운데", 0);
  Active(xl).GetPrint().bFitPage = true;
  Active(xl).GetPrint().bFitWidth = true;

  xl.GetWorkbook()->InsertSheet(xl.GetWorkbook()->GetSheetCount(), "그대로");
  ASSERT_TRUE(xl.SetActiveSheet(CString("그대로")));
  xl.SetXL(0, 0, "기본", 0);

  const TempDir dir;
  const std::string path = ksar::test::SaveForTest(xl, dir, "print-setup.xlsx");
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);
  // The standard height marked fixed a thousandth of a point above it; other heights as they are.
  for (const char* szSheet : {"계산서", "표지", "그대로"})
    ASSERT_TRUE(dump.One("page", {{"sheet", szSheet}})) << szSheet;
  EXPECT_EQ(dump.One("default", {{"sheet", "계산서"}})->at("custom"), "1");
  EXPECT_EQ(dump.One("default", {{"sheet", "계산서"}})->at("height"), "15.001");
  EXPECT_EQ(dump.One("height", {{"sheet", "계산서"}, {"row", "4"}})->at("height"), "20.0");
  EXPECT_EQ(dump.One("page", {{"sheet", "계산서"}})->at("fitwidth"), "1");
  EXPECT_EQ(dump.One("page", {{"sheet", "계산서"}})->at("fitheight"), "0");
  EXPECT_EQ(dump.One("page", {{"sheet", "계산서"}})->at("area"), "$A$1:$Z$10");
  EXPECT_EQ(dump.One("page", {{"sheet", "표지"}})->at("fitheight"), "1");
  EXPECT_EQ(dump.One("cell", {{"sheet", "표지"}, {"ref", "A5"}})->at("halign"), "center");
  EXPECT_EQ(dump.One("cell", {{"sheet", "표지"}, {"ref", "A11"}})->at("halign"), "centerContinuous");
  // A sheet that asks for nothing keeps the spreadsheet's own row heights and page set-up.
  EXPECT_EQ(dump.One("default", {{"sheet", "그대로"}})->at("custom"), "0");
  EXPECT_EQ(dump.One("page", {{"sheet", "그대로"}})->at("fitwidth"), "");
}

TEST(PrintSetup, ATableThatWouldRunOverThePageStartsTheNextWithItsCaption)
{
  // Pages of 20 rows; the caption of each table is the line written right above it.
  struct Case
  {
    const char* name;
    LONG nLinesBefore; // lines written before the caption
    LONG nTableRows;   // the table's extent below its first row (the call's count)
    LONG nExpectBreak; // the row the new page starts at, or -1 for none before row 20
  } const cases[] = {
      {"a table that fits stays", 5, 6, -1},
      // The caption (row 14) and the line above it go with the table.
      {"a table over the page's end moves with its caption", 14, 6, 13},
      {"a table longer than a page stays where it starts", 14, 25, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CXLControl xl;
    ASSERT_TRUE(xl.NewXL());
    CXLFormatText t(&xl, 0, 0);
    t.SetRowPerPage(20);
    for (LONG i = 0; i < c.nLinesBefore; ++i)
      t.AddFormatText("$h줄 %d$n", static_cast<int>(i));
    t.AddFormatText("$h표 제목$n");
    t.AddTable(c.nTableRows, 5, 1, 0);
    std::set<LONG> before20;
    for (LONG b : Active(xl).GetPrint().breaks)
      if (b < 20)
        before20.insert(b);
    if (c.nExpectBreak < 0)
      EXPECT_TRUE(before20.empty());
    else
      EXPECT_EQ(before20, std::set<LONG>{c.nExpectBreak});
  }
}

TEST(PrintSetup, ATableLongerThanAPageRepeatsItsHeadingOnEveryPageItContinuesOn)
{
  // Pages of 20 rows; a table of 45 rows under a heading of two rows ("구분" and "값" merged over
  // both), written row by row after a few lines.
  constexpr LONG kPage = 20;
  constexpr int kBodyRows = 45;
  struct Case
  {
    const char* name;
    LONG nLinesBefore; // lines written before the caption
    int nBlockRows;    // rows of a block whose label is merged down over them (1: no blocks)
    LONG nTableTop;    // the row the table's heading is written at
    LONG nFirstBreak;  // the first page start
  } const cases[] = {
      {"plain rows continue under the heading", 4, 1, 5, 20},
      // Rows 19-21 form a block across row 20: the block starts the next page under the heading.
      {"a block merged over its rows goes whole to the next page", 4, 3, 5, 19},
      // The caption at row 16 and the table at 17 leave the heading and one row on the page: both
      // start the next page with the caption and the line above it.
      {"a table that starts too near the page's end starts the next", 16, 1, 17, 15},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CXLControl xl;
    ASSERT_TRUE(xl.NewXL());
    CXLFormatText t(&xl, 0, 0);
    t.SetRowPerPage(kPage);
    for (LONG i = 0; i < c.nLinesBefore; ++i)
      t.AddFormatText("$h줄 %d$n", static_cast<int>(i));
    t.AddFormatText("$h표 제목$n");
    ASSERT_EQ(t.GetRowPostion(), c.nTableTop);
    t.AddTable(kBodyRows + 1, 4, 1, 0);
    t.AddMergeFormatText(1, 1, "$c%s", "구분");
    t.AddFormatText("$m+02");
    t.AddMergeFormatText(1, 2, "$c%s", "값");
    t.AddFormatText("$n$n");
    for (int i = 0; i < kBodyRows; ++i)
    {
      if (i % c.nBlockRows == 0 && c.nBlockRows > 1)
        t.AddMergeText(c.nBlockRows - 1, 1, "묶음", 9);
      t.AddFormatText("$h$m+02행 %d$n", i);
    }
    t.AddFormatText("$h표 아래$n");

    const CSheetData& sheet = Active(xl);
    const auto text = [&](LONG r, LONG col)
    {
      const CSheetCell* p = sheet.FindCell(r, col);
      return p ? p->strText.str() : std::string();
    };
    const std::set<LONG>& breaks = sheet.GetPrint().breaks;
    ASSERT_FALSE(breaks.empty());
    EXPECT_EQ(*breaks.begin(), c.nFirstBreak);
    // Every page but the first of the table starts with the heading, the body goes on in order
    // under it, and no page holds more rows than the page has.
    LONG nPrevious = 0;
    for (LONG b : breaks)
    {
      EXPECT_LE(b - nPrevious, kPage) << "page from row " << nPrevious;
      nPrevious = b;
    }
    std::vector<std::string> body;
    LONG r = c.nTableTop;
    for (; r < sheet.GetUsedRowEnd() && text(r, 0) != "표 아래"; ++r)
    {
      const bool bPageStart = r == c.nTableTop || breaks.count(r) > 0;
      if (bPageStart && r > c.nTableTop && text(r, 0) != "구분")
        ADD_FAILURE() << "the page at row " << r << " starts without the heading";
      if (text(r, 0) == "구분")
      {
        EXPECT_TRUE(bPageStart) << "a heading inside a page at row " << r;
        EXPECT_EQ(text(r, 2), "값");
        const CSheetRange* pMerge = sheet.FindMerge(r, 0);
        ASSERT_NE(pMerge, nullptr) << r;
        EXPECT_EQ(*pMerge, (CSheetRange{r, 0, r + 1, 1}));
        ++r;
        continue;
      }
      body.push_back(text(r, 2));
    }
    ASSERT_EQ(body.size(), static_cast<std::size_t>(kBodyRows));
    for (int i = 0; i < kBodyRows; ++i)
    {
      CString strRow;
      strRow.Format("행 %d", i);
      EXPECT_EQ(body[static_cast<std::size_t>(i)], strRow.str());
    }
    // A block's merge never spans a page start.
    for (const CSheetRange& m : sheet.GetMerges())
      for (LONG b : breaks)
        EXPECT_FALSE(m.nRow1 < b && m.nRow2 >= b)
            << "a merge from row " << m.nRow1 << " over the page at " << b;
    // The table's outline closes under its last row, and the cursor went on below it.
    const auto bottom = sheet.GetEffectiveStyle(r - 1, 1).edges[static_cast<std::size_t>(ESheetEdge::Bottom)];
    ASSERT_TRUE(bottom.has_value());
    EXPECT_EQ(bottom->weight, ESheetBorderWeight::Medium);
    EXPECT_EQ(t.GetRowPostion(), r + 1);
  }
}
