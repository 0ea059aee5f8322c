// Workbooks saved as .xlsx and read back through openpyxl and the zip parts: every value, type,
// number format, merge, font, border, width, height, page break, margin, formula with its cached
// result and picture is as written.
#include "SheetTestFiles.h"

#include "Markup/XLFormatText.h"

#include "Numbers.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using ksar::test::TempDir;
using ksar::test::XlsxRecord;

namespace
{

// A canvas twice as wide as high (its extent plus the same margin each way).
CSkedra WideFigure()
{
  CSkedra c;
  c.Rectangle(0, 0, 80, 40);
  c.Circle(40, 20, 15);
  c.TextOut(10, 30, "단면");
  return c;
}

XlsxRecord Cell(const ksar::test::XlsxDump& dump, const char* sheet, const char* ref)
{
  const auto c = dump.One("cell", {{"sheet", sheet}, {"ref", ref}});
  return c ? *c : XlsxRecord{{"missing", ref}};
}

class RoundTrip : public testing::Test
{
protected:
  // Every feature of the layer on three sheets, with Korean texts and both verdict colours.
  static void Build(CXLControl& xl)
  {
    ASSERT_TRUE(xl.NewXL());
    xl.SetSheetName("계산서", 100);
    CXLFormatText t(&xl, 0, 0);
    t.SetRowPerPage(20);
    t.SetExcelFileName("DravoExcelBase.dll");
    t.SetExcelFileSheetName("Title");
    t.AddFormatText("$h$tb13%d. 버팀보 검토$n$n", 3);
    t.GoPosition(-1, 2);
    t.AddFormatText("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", 1, 119.8);
    t.AddFormatText(
        "$h$r$c fca $m+01=$m+01$me2$f3%.3f$m+03%s$m+01$r%s$r$me2$f3%.3f$m+03%s$m+01$r$r$r$a$#05%s$n", 140.0,
        "MPa", "≥", 98.765, "MPa", "∴O.K");
    t.AddFormatText(
        "$h$r$c fva $m+01=$m+01$me2$f3%.3f$m+03%s$m+01$r%s$r$me2$f3%.3f$m+03%s$m+01$r$r$r$a$#03%s$n", 80.0,
        "MPa", "＜", 91.5, "MPa", "∴N.G");
    t.AddFormatText("$h$i$e기울임$m+02$j강조$n");
    t.PushRow();
    CSkedra figure = WideFigure();
    t.InsertSkedra(&figure, nullptr, 6, 8);
    t.PopRow();
    t.GoPosition(-1, 12);
    t.AddFormatText("$h$p[Anchor_S]$n");
    t.GoPosition(12, 1);
    t.AddTable(2, 3, 1, 0);
    t.AddFormatText("$h$c구분$m+01$c값$n$hA$m+01$f1%.1f$n$hB$m+01$f1%.1f$n", 1.25, 2.5);
    t.AddFormatText("$s+99$h다음 쪽$n");

    xl.AddSheet();
    xl.SetActiveSheet(2);
    xl.SetSheetName("집계", 100);
    xl.SetCellWidth(0, 0, 12.5);
    xl.SetCellWidth(1, 3, 9.0);
    xl.SetCellHeight(0, 0, 24.0);
    xl.SetXL(0, 0, "집 계 표", 0);
    xl.SetMergeCell(0, 0, 0, 3);
    xl.SetFonts(0, 0, 0, 3, 14, "굴림체", 1, 1);
    xl.SetHoriAlign(0, 0, 0, 3, 2);
    xl.SetVerAlign(0, 0, 0, 3, 2);
    xl.SetXL(1, 1, "12.500", 0);
    xl.SetXL(2, 1, "7.25", 0);
    xl.SetXL(3, 1, "=SUM(B2:B3)", 0);
    xl.SetXL(4, 1, "=SUM(B2:B5)", 0); // refers to itself: no result
    xl.SetXL(1, 0, "'0012", 0);
    xl.SetXL(2, 0, 6, "가운데", 0);
    xl.SetHoriAlign(1, 3, 2, 3, 3);
    xl.SetXL(1, 3, "오른쪽", 0);
    xl.CellLine(3, 0, 3, 3, 9, 1, -4138);
    xl.CellLine(1, 1, 2, 1, 7, 1, 1);
    xl.CellOutLine(0, 0, 4, 3, 1, 1, 4);
    xl.SetPrintMargin(1.2, 1.2, 1.9, 1.9);
    // Formatting of a whole chapter sheet: a default row height and column styles, not row records.
    xl.AddSheet();
    xl.SetActiveSheet(2);
    xl.SetSheetName("INPUT", 100);
    xl.SetCellHeight(1, 65535, 8.0);
    xl.SetFonts(0, 0, 65535, 25, 6, "돋움체", 1, 0);
    xl.SetVerAlign(0, 0, 65535, 25, 2);
    xl.SetXL(60000, 2, "끝", 0);
    xl.SetActiveSheet(1);
  }
};

TEST_F(RoundTrip, KitchenSinkReadsBackAsWritten)
{
  CXLControl xl(0);
  Build(xl);
  TempDir dir;
  const std::string path = ksar::test::SaveForTest(xl, dir, "kitchen-sink.xls");
  EXPECT_EQ(path, dir.File("kitchen-sink.xlsx"));
  KSAR_DUMP_XLSX_OR_SKIP(dump, path);

  EXPECT_EQ(dump.One("zip")->at("bad"), "");
  ASSERT_EQ(dump.Find("sheet").size(), 3u);
  EXPECT_EQ(dump.Find("sheet")[0].at("name"), "계산서");
  EXPECT_EQ(dump.Find("sheet")[1].at("name"), "INPUT");
  EXPECT_EQ(dump.Find("sheet")[2].at("name"), "집계");

  struct Expect
  {
    const char* sheet;
    const char* ref;
    XlsxRecord fields;
  };
  const Expect cells[] = {
      {"계산서",
       "A1",
       {{"type", "s"}, {"value", "3. 버팀보 검토"}, {"bold", "1"}, {"size", "13.0"}, {"font", "돋움"}}},
      {"계산서", "J3", {{"type", "n"}, {"value", "119.8"}, {"format", "0.00"}}},
      {"계산서", "C4", {{"type", "s"}, {"value", " fca "}, {"halign", "center"}}},
      {"계산서", "E4", {{"type", "n"}, {"value", "140.0"}, {"format", "0.000"}}},
      {"계산서", "R4", {{"type", "s"}, {"value", "∴O.K"}, {"bold", "1"}, {"colour", "0000FF"}}},
      {"계산서", "R5", {{"type", "s"}, {"value", "∴N.G"}, {"bold", "1"}, {"colour", "FF0000"}}},
      {"계산서", "B6", {{"value", "기울임"}, {"italic", "1"}}},
      {"계산서",
       "A13",
       {{"value", "구분"}, {"halign", "center"}, {"bold", "1"}, {"top", "medium"}, {"left", "medium"}}},
      {"계산서",
       "B14",
       {{"type", "n"}, {"value", "1.2"}, {"format", "0.0"}, {"left", "thin"}, {"bottom", "thin"}}},
      {"계산서", "D15", {{"right", "medium"}, {"bottom", "medium"}}},
      {"계산서", "A16", {{"value", "다음 쪽"}}},
      {"집계",
       "A1",
       {{"value", "집 계 표"},
        {"font", "굴림체"},
        {"size", "14.0"},
        {"bold", "1"},
        {"halign", "center"},
        {"valign", "center"},
        {"top", "thick"},
        {"left", "thick"}}},
      {"집계", "A2", {{"type", "s"}, {"value", "0012"}, {"left", "thick"}}},
      {"집계", "A3", {{"value", "가운데"}, {"halign", "center"}}},
      {"집계", "B2", {{"type", "n"}, {"value", "12.5"}, {"format", "0.000"}, {"left", "hair"}}},
      {"집계", "B3", {{"type", "n"}, {"value", "7.25"}, {"format", "0.00"}}},
      {"집계", "B4", {{"type", "f"}, {"value", "=SUM(B2:B3)"}, {"bottom", "medium"}}},
      {"집계", "D2", {{"value", "오른쪽"}, {"halign", "right"}, {"right", "thick"}}},
      {"INPUT", "C60001", {{"value", "끝"}, {"font", "돋움체"}, {"size", "6.0"}, {"valign", "center"}}},
  };
  for (const Expect& e : cells)
  {
    SCOPED_TRACE(std::string(e.sheet) + "!" + e.ref);
    const XlsxRecord cell = Cell(dump, e.sheet, e.ref);
    for (const auto& [key, value] : e.fields)
      EXPECT_EQ(cell.count(key) ? cell.at(key) : "<missing>", value) << key;
  }
  for (const char* merge : {"J3:K3", "E4:G4", "K4:M4", "E5:G5", "K5:M5"})
    EXPECT_TRUE(dump.One("merge", {{"sheet", "계산서"}, {"range", merge}})) << merge;
  EXPECT_TRUE(dump.One("merge", {{"sheet", "집계"}, {"range", "A1:D1"}}));
  // Widths in characters as the spreadsheet shows them: 12.5 and 9 characters of 7 pixels plus 5.
  EXPECT_TRUE(dump.One("width", {{"sheet", "집계"}, {"column", "A"}, {"pixels", "93"}}));
  EXPECT_TRUE(dump.One("width", {{"sheet", "집계"}, {"column", "C"}, {"pixels", "68"}}));
  EXPECT_TRUE(dump.One("height", {{"sheet", "집계"}, {"row", "1"}, {"height", "24.0"}}));
  EXPECT_NEAR(_ttof(dump.One("page", {{"sheet", "집계"}})->at("left").c_str()), 1.2 / 2.54, 1e-9);
  EXPECT_NEAR(_ttof(dump.One("page", {{"sheet", "집계"}})->at("top").c_str()), 1.9 / 2.54, 1e-9);
  EXPECT_EQ(dump.One("page", {{"sheet", "집계"}})->at("paper"), "9");
  // Page breaks: the new page mark at row 15; the text ends before the next page start (35).
  std::vector<std::string> breaks;
  for (const XlsxRecord& b : dump.Find("break", {{"sheet", "계산서"}}))
    breaks.push_back(b.at("row"));
  EXPECT_EQ(breaks, (std::vector<std::string>{"15"}));
  // The chapter-wide records became a default height, not 65,535 row records.
  EXPECT_EQ(dump.One("default", {{"sheet", "INPUT"}})->at("height"), "8.0");
  EXPECT_LE(dump.Find("height", {{"sheet", "INPUT"}}).size(), 1u);

  // Formulas keep their text; the sum has its cached result, the self-referring total none.
  EXPECT_EQ(dump.One("formula", {{"sheet", "집계"}, {"ref", "B4"}})->at("cached"), "19.75");
  EXPECT_EQ(dump.One("formula", {{"sheet", "집계"}, {"ref", "B5"}})->at("cached"), "");
  EXPECT_FALSE(xl.GetDiagnostics().empty());

  // Pictures: the figure beside the text keeps its shape; the template picture sits at its cell.
  const auto figure = dump.One("picture", {{"sheet", "계산서"}, {"row", "6"}, {"col", "1"}});
  ASSERT_TRUE(figure);
  EXPECT_NEAR(_ttof(figure->at("width").c_str()) / _ttof(figure->at("height").c_str()), 2.0, 0.02);
  EXPECT_TRUE(dump.One("picture", {{"sheet", "계산서"}, {"row", "6"}, {"col", "11"}}));
  EXPECT_EQ(dump.One("media")->at("png"), "2");
}

TEST_F(RoundTrip, SameModelTwiceGivesTheSameParts)
{
  TempDir dir;
  std::string first;
  std::string second;
  for (std::string* bytes : {&first, &second})
  {
    CXLControl xl(0);
    Build(xl);
    const std::string path = ksar::test::SaveForTest(xl, dir, bytes == &first ? "a.xlsx" : "b.xlsx");
    *bytes = ksar::test::ReadAll(path);
  }
  EXPECT_EQ(first, second);
}

TEST_F(RoundTrip, TwoWorkbooksSavedOnTwoThreadsDumpAsSequentialRuns)
{
  TempDir dir;
  const auto run = [&](const std::string& name)
  {
    CXLControl xl(0);
    Build(xl);
    ksar::test::SaveForTest(xl, dir, name);
  };
  run("seq1.xlsx");
  run("seq2.xlsx");
  std::thread a(run, "par1.xlsx");
  std::thread b(run, "par2.xlsx");
  a.join();
  b.join();
  KSAR_DUMP_XLSX_OR_SKIP(sequential, dir.File("seq1.xlsx"));
  for (const char* name : {"par1.xlsx", "par2.xlsx"})
  {
    KSAR_DUMP_XLSX_OR_SKIP(parallel, dir.File(name));
    EXPECT_EQ(parallel.Text(), sequential.Text()) << name;
  }
}

} // namespace

// A number wider than its cell, which would print as "###", takes the empty cells to its right on
// its row until it fits: 12345.678 (9 digits at 11 points, 9.7 columns with the margins) over
// columns of width 2 becomes a merge of five, 1.5 (3.7 columns) a merge of two; a number whose
// right neighbour is taken, one whose merge fits it, and one framed in a table's cell (a border on
// its right edge, the empty cells beyond it) keep their cells.
TEST(SheetNumberWidth, NumberWiderThanItsCellTakesTheEmptyCellsToItsRight)
{
  CXLControl xl;
  ASSERT_TRUE(xl.NewXL());
  xl.SetCellWidth(0, 20, 2.0);
  xl.SetXL(1, 1, "12345.678", 0); // B2 alone on its row
  xl.SetXL(3, 1, "12345.678", 0); // B4, with a text at C4
  xl.SetXL(3, 2, "kN", 0);
  xl.SetXL(5, 1, "1.5", 0); // B6: 3.7 columns, two of width 2
  xl.SetXL(7, 1, "9.0", 0); // B8 in a merge B8:C8 that fits it
  xl.SetMergeCell(7, 1, 7, 2);
  xl.SetXL(9, 1, "12345.678", 0); // B10:C10, the last cell of a table's row
  xl.SetMergeCell(9, 1, 9, 2);
  xl.CellOutLine(9, 0, 9, 2, 1, 0, 2);
  const TempDir dir;
  const ksar::test::XlsxDump dump = ksar::test::DumpXlsx(ksar::test::SaveForTest(xl, dir, "widths.xlsx"));
  if (dump.skipped)
    GTEST_SKIP() << dump.error;
  ASSERT_TRUE(dump.error.empty()) << dump.error;
  const std::string sheet = xl.GetSheetName().str();
  EXPECT_TRUE(dump.One("merge", {{"sheet", sheet}, {"range", "B2:F2"}}));
  EXPECT_EQ(dump.Find("merge", {{"sheet", sheet}}).size(), 4u) << "B2:F2, B6:C6, B8:C8 and B10:C10";
  EXPECT_TRUE(dump.One("merge", {{"sheet", sheet}, {"range", "B10:C10"}}));
  EXPECT_TRUE(dump.One("merge", {{"sheet", sheet}, {"range", "B6:C6"}}));
  EXPECT_TRUE(dump.One("merge", {{"sheet", sheet}, {"range", "B8:C8"}}));
  // The in-memory sheet keeps its own merges: only the saved file is widened.
  EXPECT_EQ(xl.GetWorkbook()->GetActiveSheet()->GetMerges().size(), 2u);
}
