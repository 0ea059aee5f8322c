// CXLControl: sheets and their names, cell texts, merges, codes, and the row operations that
// replicate form pages.
#include "Control/XLControl.h"

#include "SheetGrid.h"
#include "Workbook/SheetWorkbook.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using ksar::test::SheetGrid;

namespace
{

// Lists the names in position order. The index here starts at 0, while SetActiveSheet counts
// positions from 1, so names[1] belongs to the sheet that SetActiveSheet(2) selects.
std::vector<std::string> SheetNames(const CXLControl& xl)
{
  std::vector<std::string> names;
  for (int i = 0; i < xl.GetWorkbook()->GetSheetCount(); ++i)
    names.push_back(xl.GetWorkbook()->GetSheet(i)->GetName().str());
  return names;
}

// Walks through making a cover page: add a sheet, select it by position, move it to the front,
// rename it. The order matters, because AddSheet leaves the active sheet alone and both the move
// and the rename act on the active sheet.
TEST(XLControlSheets, CoverSheetGoesInFrontOfTheTemplateSheets)
{
  CXLControl xl(0);
  ASSERT_TRUE(xl.OpenXL("/opt/ksar/DravoExcelBM.dll", ""));
  ASSERT_TRUE(xl.SetActiveSheet("TOTAL"));
  ASSERT_TRUE(xl.AddSheet());
  EXPECT_EQ(xl.GetSheetName(), "TOTAL"); // the active sheet stays
  ASSERT_TRUE(xl.SetActiveSheet(1));
  ASSERT_TRUE(xl.SetActiveSheet(2)); // the new sheet is at position 2 (after the first)
  // The added sheet gets the number 1 because no template sheet has that name.
  EXPECT_EQ(xl.GetSheetName(), "Sheet1");
  // Moves the active sheet in front of position 1. It stays active, so the rename on the next line
  // reaches the cover and not the sheet it displaced.
  ASSERT_TRUE(xl.SheetMoveCopy(1, 0, 0));
  ASSERT_TRUE(xl.SetSheetName("표지", 100));
  const std::vector<std::string> names = SheetNames(xl);
  // Eleven template sheets and the cover. The former first sheet is now second and the last one is
  // still last.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], "표지");
  EXPECT_EQ(names[1], "REBAR");
  EXPECT_EQ(names[11], "TOGONG_TITLE");
}

// Each new sheet goes in at index 1 and pushes the earlier ones back: Sheet1, then Sheet1 Sheet2,
// then Sheet1 Sheet3 Sheet2. The numbers therefore do not follow the positions.
TEST(XLControlSheets, AddedSheetGoesToPositionOneWithTheFirstFreeNumber)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.AddSheet();
  xl.AddSheet();
  EXPECT_EQ(SheetNames(xl), (std::vector<std::string>{"Sheet1", "Sheet3", "Sheet2"}));
  EXPECT_EQ(xl.GetSheetName(), "Sheet1");
}

// Covers copying by name, which unlike the move takes the sheet to copy from its argument and not
// from the active sheet, and then deletion down to the last sheet.
TEST(XLControlSheets, CopyGoesRightAfterTheNamedSheetAndDeletingTheLastIsRefused)
{
  CXLControl xl(0);
  xl.OpenXL("DravoExcelBM.dll", "");
  xl.SetActiveSheet("TOGONG_ACC");
  ASSERT_TRUE(xl.SheetMoveCopy("GEN", 1, "현장1(절토)"));
  // GEN is at index 1, so its copy lands at index 2.
  EXPECT_EQ(SheetNames(xl)[2], "현장1(절토)");
  // Copying does not activate the copy; it has to be selected by its new name before it can be
  // written to.
  EXPECT_EQ(xl.GetSheetName(), "TOGONG_ACC");
  ASSERT_TRUE(xl.SetActiveSheet("현장1(절토)"));
  EXPECT_EQ(SheetNames(*&xl).size(), 12u);
  // The copy is deep: writing into it leaves the base sheet as it was.
  xl.SetXL(0, 0, "복사본", 0);
  xl.SetActiveSheet("TOGONG_ACC");
  EXPECT_NE(xl.GetWorkbook()->GetActiveSheet()->FindCell(0, 0)->strText, "복사본");
  // An unknown base sheet gives false.
  EXPECT_FALSE(xl.SheetMoveCopy("없는 시트", 1, "X"));

  CXLControl one(0);
  one.NewXL();
  one.AddSheet();
  one.SetActiveSheet(2);
  EXPECT_TRUE(one.SheetDelete());
  EXPECT_EQ(one.GetSheetName(), "Sheet1"); // the sheet before it
  // A workbook keeps at least one sheet: the first delete takes the count from 2 to 1, the second
  // is refused and the count stays at 1.
  EXPECT_FALSE(one.SheetDelete());
  EXPECT_EQ(one.GetSheetsu(), 1);
}

// A sheet name may have 31 characters, and the cases show what gives way when a name is too long,
// forbidden, empty or taken. Each case starts from a new workbook whose second sheet is renamed,
// so Sheet1 is there to clash with.
TEST(XLControlSheets, NamesFollowTheFileFormatRules)
{
  struct Case
  {
    const char* name;
    const char* given;
    const char* expected;
  };
  // The limit counts characters, not bytes: the Korean name of 33 characters keeps 31, though each
  // takes three bytes in UTF-8. With a part tail the cut falls on the site name instead: the tail
  // has 7 characters, so the first 24 of the site name stay, 24 + 7 = 31.
  const Case cases[] = {
      {"forty characters cut to 31", "0123456789012345678901234567890123456789",
       "0123456789012345678901234567890"},
      {"forbidden characters replaced", "a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h"},
      {"Korean cut at a character boundary",
       "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마",
       "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다"},
      {"part tail kept when the site name is long",
       "아주아주아주아주아주아주긴현장이름입니다정말로아주긴 - 토공집계",
       "아주아주아주아주아주아주긴현장이름입니다정말로아 - 토공집계"},
      {"empty name becomes a sheet number", "", "Sheet2"},
      {"same name without regard to case", "sheet1", "sheet1_1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CXLControl xl(0);
    xl.NewXL();
    xl.AddSheet();
    xl.SetActiveSheet(2);
    xl.SetSheetName(c.given, 100);
    EXPECT_EQ(xl.GetSheetName(), c.expected);
  }
  CXLControl xl(0);
  xl.NewXL();
  xl.SetSheetName("A", 100);
  xl.AddSheet();
  xl.SetActiveSheet(2);
  xl.SetSheetName("a", 100);
  // The clash is found without regard to case, but the letters are kept as given.
  EXPECT_EQ(xl.GetSheetName(), "a_1");
  // 34 characters, cut to 31 when set. The next sheet is given the same text and clashes only
  // after its own cut.
  xl.SetSheetName("0123456789012345678901234567890123", 100);
  xl.AddSheet();
  xl.SetActiveSheet(2);
  xl.SetSheetName("0123456789012345678901234567890123", 100);
  // The suffix has to fit within the limit as well: 29 characters and "_1" make 31.
  EXPECT_EQ(xl.GetSheetName(), "01234567890123456789012345678_1");
}

// The text alone decides the kind of cell. In the expected strings a number is shown as
// value/decimals, a text in quotes and a formula with its equals sign.
TEST(XLControlCells, SetXLClassifiesTheText)
{
  struct Case
  {
    const char* text;
    const char* expected;
  };
  // The decimals come from the digits as typed: "12.500" is 12.5 with 3. A leading apostrophe
  // forces text and is dropped. A number must take up the whole text and fit a double, so "12.5 m"
  // and "1e400" stay text, as does an equals sign with nothing after it.
  const Case cases[] = {{"12.500", "A1 12.5/3"},
                        {"-3", "A1 -3/0"},
                        {"=SUM(D6:D23,D29:D33)", "A1 formula =SUM(D6:D23,D29:D33)"},
                        {"'1/500", "A1 \"1/500\""},
                        {"'12.5", "A1 \"12.5\""},
                        {"abc", "A1 \"abc\""},
                        {"1e400", "A1 \"1e400\""},
                        {"12.5 m", "A1 \"12.5 m\""},
                        {"=", "A1 \"=\""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    CXLControl xl(0);
    xl.NewXL();
    xl.SetXL(0, 0, c.text, 0);
    // Comparing the whole grid also proves that no other cell, merge or style was left behind.
    EXPECT_EQ(SheetGrid(*xl.GetWorkbook()->GetActiveSheet()), std::vector<std::string>{c.expected});
  }
  CXLControl xl(0);
  xl.NewXL();
  xl.SetXL(2, 13, 6, "제목", 0);
  // Row 2 and column 13, counted from zero, are N3. This overload also centres the text.
  EXPECT_EQ(SheetGrid(*xl.GetWorkbook()->GetActiveSheet()), std::vector<std::string>{"N3 \"제목\" centre"});
}

// Names need no open workbook. Column 25 is Z, so 26 starts the two-letter names; the largest pair
// is the last cell of an xlsx sheet, and a negative index gives an empty string.
TEST(XLControlCells, CellNamesCountFromZero)
{
  CXLControl xl(0);
  EXPECT_EQ(xl.GetCellStr(0, 0), "A1");
  EXPECT_EQ(xl.GetCellStr(5, 3), "D6");
  EXPECT_EQ(xl.GetCellStr(0, 26), "AA1");
  EXPECT_EQ(xl.GetCellStr(1048575, 16383), "XFD1048576");
  EXPECT_EQ(xl.GetCellStr(-1, 0), "");
}

// Twelve calls, each with one bad argument: a row one past the last, a negative column, corners or
// columns in reverse order, codes outside the accepted set, a negative height, count or row. None
// may throw or change cells or borders.
TEST(XLControlCells, BadPositionsAndCodesAreIgnoredAndCounted)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.SetXL(1048576, 0, "x", 0);
  xl.SetXL(0, -1, "x", 0);
  xl.SetMergeCell(3, 3, 1, 1);
  xl.SetHoriAlign(0, 0, 1, 1, 5);
  xl.SetVerAlign(0, 0, 1, 1, 7);
  xl.CellLine(0, 0, 1, 1, 11, 1, 2);
  xl.CellLine(0, 0, 1, 1, 7, 2, 2);
  xl.CellOutLine(0, 0, 1, 1, 1, 1, 3);
  xl.SetCellWidth(5, 2, 10.0);
  xl.SetCellHeight(0, 1, -4.0);
  xl.DeleteRowLineDirect(0, -2);
  xl.InsertCopyRowLine(-1, 3, 4);
  EXPECT_TRUE(xl.GetWorkbook()->GetActiveSheet()->GetCells().empty());
  EXPECT_TRUE(xl.GetWorkbook()->GetActiveSheet()->GetBorders().empty());
  // One diagnostic for each call above, so a call added to the list raises this number by one.
  EXPECT_EQ(xl.GetDiagnostics().size(), 12u);
}

// The third merge, C1:E2, meets A1:D1 in C1 and D1, so that one goes as a whole and is not
// trimmed. A2:B3 ends at column B and is left alone.
TEST(XLControlCells, OverlappingMergeReplacesTheEarlierOnes)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.SetMergeCell(0, 0, 0, 3);
  xl.SetMergeCell(1, 0, 2, 1);
  xl.SetMergeCell(0, 2, 1, 4);
  xl.SetMergeCell(5, 5, 5, 5); // one cell: no merge
  // The grid lists C1:E2 first although it was merged last, so the order here is not the order of
  // the calls.
  const std::vector<std::string> expected = {"merge C1:E2", "merge A2:B3"};
  EXPECT_EQ(SheetGrid(*xl.GetWorkbook()->GetActiveSheet()), expected);
  EXPECT_EQ(xl.GetDiagnostics().size(), 1u);
}

// The name passed in differs from the real font name in its second syllable; it has to be
// corrected on the way in, or the style would name another font.
TEST(XLControlCells, FontNameOfTheTakeOffIsReadAsDotum)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.SetFonts(0, 0, 12, "돋음체", 1, 1);
  const CSheetStyle s = xl.GetWorkbook()->GetActiveSheet()->GetEffectiveStyle(0, 0);
  EXPECT_EQ(s.font, CString("돋움체"));
  EXPECT_EQ(s.size, 12.0);
  EXPECT_EQ(s.bold, true);
}

// One 23-row account page replicated twice as the earthwork account does it, then trimmed.
TEST(XLControlRows, AccountPageReplicationCarriesEverythingAlong)
{
  CXLControl xl(0);
  xl.OpenXL("DravoExcelBM.dll", "");
  xl.SetActiveSheet("TOGONG_ACC");
  // This reference is used through both copies and the trimming, so those calls must change the
  // sheet in place.
  CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  CSkedra mark;
  mark.Rectangle(0, 0, 10, 10);
  // A picture at row 10, inside the block, to show that pictures are copied with their rows.
  sheet.AddPicture({"mark", 10, 2, 2, 2, std::make_shared<const CSkedra>(mark)});
  const std::size_t merges = sheet.GetMerges().size();
  // The arguments are first row, last row and target. The block has 23 rows, so the second copy
  // goes to 24 + 23 = 47.
  xl.InsertCopyRowLine(1, 23, 24);
  xl.InsertCopyRowLine(1, 23, 47);

  // Rows 1-23 of the page reappear at 24-46 and 47-69: the heads, their merges, the grid, heights.
  for (LONG page : {0, 23, 46})
  {
    // Here page is the row offset of each copy, so page + 3 finds the heading at rows 3, 26 and
    // 49.
    SCOPED_TRACE(page);
    ASSERT_NE(sheet.FindCell(page + 3, 0), nullptr);
    EXPECT_EQ(sheet.FindCell(page + 3, 0)->strText, "측 점");
    const CSheetRange* head = sheet.FindMerge(page + 3, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(*head, (CSheetRange{page + 3, 0, page + 4, 0}));
    EXPECT_EQ(sheet.GetRowHeight(page + 1), 19.0);
    const auto bottom =
        sheet.GetEffectiveStyle(page + 22, 5).edges[static_cast<std::size_t>(ESheetEdge::Bottom)];
    ASSERT_TRUE(bottom.has_value());
    EXPECT_EQ(bottom->weight, ESheetBorderWeight::Medium);
    const auto inner =
        sheet.GetEffectiveStyle(page + 10, 5).edges[static_cast<std::size_t>(ESheetEdge::Bottom)];
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(inner->weight, ESheetBorderWeight::Thin);
  }
  // The title row 0 is not part of the copied block.
  EXPECT_EQ(sheet.FindCell(23, 0), nullptr);
  // Had title row 0 been copied along, every copy would start one row off; row 23 is the empty
  // last row of the first page and keeps the default height.
  EXPECT_EQ(sheet.GetRowHeight(23), sheet.GetDefaultRowHeight());
  // One merge lies outside the block, so each copy adds all but one: 10 merges would become 10 + 2
  // * 9 = 28.
  EXPECT_EQ(sheet.GetMerges().size(), merges + 2 * (merges - 1));
  ASSERT_EQ(sheet.GetPictures().size(), 3u);
  // Copies are appended after the original, each 23 rows further down: 10, 33, 56.
  EXPECT_EQ(sheet.GetPictures()[1].nRow, 33);
  EXPECT_EQ(sheet.GetPictures()[2].nRow, 56);

  // Trimming deletes the rows the pages do not use and moves nothing above.
  xl.DeleteRowLineDirect(47, 23);
  // The second argument is a count here, not a last row: rows 47 to 69 go, which is the whole
  // third page with its picture at row 56. The second page, with its heading merge at rows 26 and
  // 27, must stay.
  EXPECT_LE(sheet.GetUsedRowEnd(), 47);
  for (const CSheetBorderRecord& b : sheet.GetBorders())
    EXPECT_LE(b.range.nRow2, 46);
  EXPECT_EQ(sheet.GetPictures().size(), 2u);
  EXPECT_EQ(sheet.FindMerge(26, 0)->nRow2, 27);
}

// Deleting rows 4 to 6 takes three rows out of a merge over rows 2 to 8, so it ends at row 5, and
// the text below moves from row 9 to row 6.
TEST(XLControlRows, DeletedRowsShrinkRecordsAcrossThem)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.SetMergeCell(2, 0, 8, 1);
  xl.CellOutLine(2, 0, 8, 1, 1, 1, 2);
  xl.SetXL(9, 0, "아래", 0);
  xl.DeleteRowLineDirect(4, 3);
  CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  EXPECT_EQ(*sheet.FindMerge(2, 0), (CSheetRange{2, 0, 5, 1}));
  EXPECT_EQ(sheet.FindCell(6, 0)->strText, "아래");
  // The bottom edge was on row 8 and has to follow the new last row of the frame.
  EXPECT_TRUE(sheet.GetEffectiveStyle(5, 0).edges[static_cast<std::size_t>(ESheetEdge::Bottom)].has_value());
  // Deleting as many rows as a sheet can have empties it without an error.
  xl.DeleteRowLineDirect(0, 1048576);
  EXPECT_TRUE(sheet.GetCells().empty());
  EXPECT_TRUE(sheet.GetMerges().empty());
}

TEST(XLControlPictures, CopyPictureNeedsThePictureAndACell)
{
  CXLControl base(0);
  ASSERT_TRUE(base.OpenXL("C:\\Program Files\\Dravo\\dravoexcelbase.DLL", ""));
  base.SetActiveSheet("Title");
  CXLControl xl(0);
  xl.NewXL();
  // GetCellStr(5, 3) gives "D6", which the copy turns back into row 5 and column 3.
  EXPECT_TRUE(xl.CopyPicture(&base, "Anchor", xl.GetCellStr(5, 3)));
  EXPECT_FALSE(xl.CopyPicture(&base, "NoSuchPicture", "D6"));
  EXPECT_FALSE(xl.CopyPicture(&base, "Anchor", "not a cell"));
  EXPECT_FALSE(xl.CopyPicture(nullptr, "Anchor", "D6"));
  ASSERT_EQ(xl.GetWorkbook()->GetActiveSheet()->GetPictures().size(), 1u);
  const CSheetPicture& p = xl.GetWorkbook()->GetActiveSheet()->GetPictures()[0];
  EXPECT_EQ(std::tuple(p.nRow, p.nCol), std::tuple(5, 3));
  // One diagnostic for each of the three refused copies and none for the one that worked.
  EXPECT_EQ(xl.GetDiagnostics().size(), 3u);
}

// After QuitXL there is no workbook. Calls that return a value answer with false, zero or an empty
// string, and the others do nothing, so callers need not check first.
TEST(XLControlLifetime, CallsAfterQuitAreHarmless)
{
  CXLControl xl(0);
  xl.NewXL();
  xl.QuitXL();
  EXPECT_EQ(xl.GetSheetsu(), 0);
  EXPECT_FALSE(xl.AddSheet());
  EXPECT_FALSE(xl.SetActiveSheet(1));
  EXPECT_FALSE(xl.SetActiveSheet("Sheet1"));
  EXPECT_FALSE(xl.SetSheetName("x", 100));
  EXPECT_EQ(xl.GetSheetName(), "");
  EXPECT_FALSE(xl.SheetDelete());
  EXPECT_FALSE(xl.SheetMoveCopy("x", 1, "y"));
  EXPECT_FALSE(xl.SheetMoveCopy(1, 0, 0));
  xl.SetXL(0, 0, "x", 0);
  xl.SetFonts(0, 0, 1, 1, 10, "돋움", 1, 0);
  xl.SetMergeCell(0, 0, 1, 1);
  xl.CellOutLine(0, 0, 1, 1, 1, 1, 2);
  xl.DeleteRowLineDirect(0, 1);
  xl.InsertCopyRowLine(0, 1, 2);
  xl.SetPrintMargin(1, 1, 1, 1);
  EXPECT_FALSE(xl.CopyPicture(&xl, "Anchor", "A1"));
  // The exception to the rule: a save that cannot happen throws, so that a caller does not go on
  // as if the file existed.
  EXPECT_THROW(xl.SaveAs("/nonexistent/x.xlsx"), CException);
  EXPECT_FALSE(xl.GetDiagnostics().empty());
  // The same object can be used again after a new NewXL.
  EXPECT_TRUE(xl.NewXL());
  EXPECT_EQ(xl.GetSheetName(), "Sheet1");
}

// Only an extension in the last part of the path is replaced, in upper or lower case; without one,
// .xlsx is appended. The dots in "u.v" and "a.b" belong to folders, with either kind of slash.
TEST(XLControlFiles, FileNamesAreXlsx)
{
  CXLControl xl(0);
  EXPECT_EQ(xl.GetExcelFileNameForAnyVersion("/home/u/보고서.xls"), "/home/u/보고서.xlsx");
  EXPECT_EQ(xl.GetExcelFileNameForAnyVersion("/home/u/report"), "/home/u/report.xlsx");
  EXPECT_EQ(xl.GetExcelFileNameForAnyVersion("/home/u.v/report"), "/home/u.v/report.xlsx");
  EXPECT_EQ(xl.GetExcelFileNameForAnyVersion("C:\\a.b\\report.XLS"), "C:\\a.b\\report.xlsx");
  EXPECT_EQ(xl.GetVersion(), 16.0);
}

} // namespace
