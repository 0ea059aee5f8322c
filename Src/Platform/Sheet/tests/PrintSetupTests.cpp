// The printed pages of a sheet: rows fixed at their heights so the written page breaks are the
// printed pages, fitting to the page width or to one page, a merged cell centred across itself
// printed centred, and a table that would run over a page's end starting the next page with its
// caption.
#include "SheetTestFiles.h"

#include "Markup/XLFormatText.h"

#include <gtest/gtest.h>

#include <set>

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
