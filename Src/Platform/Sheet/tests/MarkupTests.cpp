// CXLFormatText: real format strings of the calculation writers laid out into cells, compared
// exactly (texts, numbers with decimals, merges, marks, page breaks), and the cursor's moves.
#include "Markup/XLFormatText.h"

#include "Control/XLControl.h"
#include "SheetGrid.h"
#include "Workbook/SheetWorkbook.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <functional>

using ksar::test::SheetGrid;
using Lines = std::vector<std::string>;

namespace
{

// Runs a table of format strings through CXLFormatText and compares the resulting sheet with a
// list of text lines. Each case writes through its own function into a new workbook; SheetGrid
// then turns the active sheet into lines for cells, merges and page breaks, whose order counts in
// the comparison. The test also checks where pictures sit and how many diagnostics the control
// collected. A new case needs only a table entry, with a name that stays unique once its
// punctuation becomes underscores.
struct MarkupCase
{
  const char* name;
  std::function<void(CXLFormatText&)> write;
  Lines expected;
  // Number of diagnostics the control must hold afterwards; cases that leave it out expect none.
  int diagnostics = 0;
};

// The left column of a contents page: 20 entries of two rows from row 6.
void WriteLeftColumn(CXLFormatText& t)
{
  // GoPosition counts rows from 0 and columns from 1, so this is A7; the column is also the one $h
  // returns to.
  t.GoPosition(6, 1);
  for (int i = 1; i <= 20; ++i)
  {
    CString number;
    number.Format("%d．", i);
    // The first argument is itself mark-up: it is put in for %s and then obeyed, moving from A to
    // F. The number is merged over F:G, $m+02 leads to H, and the two $n leave one empty row
    // between entries.
    t.AddFormatText("$h%s$l$a$me1%s$m+02$tb13%s$n$n", "$m+05", number, "항목");
  }
}

Lines LeftColumnLines()
{
  Lines lines;
  for (int i = 1; i <= 20; ++i)
  {
    CString cells;
    // Entry 1 is expected in row 7 and entry 20 in row 45.
    cells.Format("F%d \"%d．\" b left", 7 + 2 * (i - 1), i);
    lines.push_back(cells.str());
    cells.Format("H%d \"항목\" b size13", 7 + 2 * (i - 1));
    lines.push_back(cells.str());
  }
  return lines;
}

const char* const kLaggingFormat = "$h%d.%d.%d 토류판 사용두께 $m+06=$m+01$me1$f3%.3f$m+02 "
                                   "cm$m+01$r%s$m+01$r$me1$f3%.3f$m+02 cm$m+01$r$a$#05%s$n$n";

// clang-format off
const MarkupCase kCases[] = {
  {"lagging bending verdict passes in blue",
   [](CXLFormatText& t) {
     // Row -1 keeps the current row; column 2 makes B the start column.
     t.GoPosition(-1, 2);
     // From B, $m+06 reaches H and $m+01 I, where $me1 merges one more column (I:J). A move counts
     // from the merge's first cell, so $m+02 gets to K. $f3 makes the text a number with 3
     // decimals: 7.1234 is stored as 7.123.
     t.AddFormatText("$h%d.%d.%d 토류판 사용두께 $m+06=$m+01$me1$f3%.3f$m+02 cm$m+01$r%s$m+01$r$me1$f3%.3f$m+02 cm$m+01$r$a$#05%s$n$n",
                     3, 2, 2, 8.0, "≥", 7.1234, "∴O.K");
   },
   {"B1 \"3.2.2 토류판 사용두께 \"", "H1 \"=\"", "I1 8/3", "K1 \" cm\"", "M1 \"≥\"", "O1 7.123/3", "Q1 \" cm\"",
    "S1 \"∴O.K\" b #0000FF", "merge I1:J1", "merge O1:P1"}},
  {"lagging bending verdict fails in red",
   [](CXLFormatText& t) {
     t.GoPosition(-1, 2);
     // Differs from the passing verdict in the colour code: $#03 gives red where $#05 gives blue.
     t.AddFormatText("$h%d.%d.%d 토류판 사용두께 $m+06=$m+01$me1$f3%.3f$m+02 cm$m+01$r%s$m+01$r$me1$f3%.3f$m+02 cm$m+01$r$a$#03%s$n$n",
                     3, 2, 2, 7.0, "＜", 7.1234, "∴N.G");
   },
   {"B1 \"3.2.2 토류판 사용두께 \"", "H1 \"=\"", "I1 7/3", "K1 \" cm\"", "M1 \"＜\"", "O1 7.123/3", "Q1 \" cm\"",
    "S1 \"∴N.G\" b #FF0000", "merge I1:J1", "merge O1:P1"}},
  {"summary header and its first two rows",
   [](CXLFormatText& t) {
     t.GoPosition(-1, 1);
     const std::pair<const char*, int> heads[] = {{"공  종", 5}, {"단위", 2}, {"작용값", 3}, {"허용값", 3},
                                                  {"안전률", 4}, {"판정", 2}, {"비 고", 5}};
     for (const auto& [text, span] : heads)
     {
       // The arguments are the rows and columns added to the current cell, so a span of 5 passes 4
       // and gives A1:E1. The cursor stays on the first cell, hence the separate move by the whole
       // span. The spans add up to 24 columns, A to X.
       t.AddMergeFormatText(0, span - 1, "$c%s", text);
       t.AddFormatText("$m+%02d", span);
     }
     t.AddFormatText("$n");
     t.AddFormatText("$h$me1$c%s$m+02$me2$c휨응력$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c$f2%.2f$m+04$me1$c$a$#05%s$m+02$me4$c%s$m+05$n",
                     "흙막이벽", "MPa", 120.5, 210.0, 1.743, "O.K", "H-300");
     // The label and remark cells have no text here, yet A3:B3 and T3:X3 are still merged; the
     // grid lists no cell line for them.
     t.AddFormatText("$h$me1$m+02$me2$c압축응력$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me3$c$f2%.2f$m+04$me1$c$a$#03%s$m+02$me4$c$m+05$n",
                     "MPa", 150.0, 140.0, 0.933, "N.G");
   },
   {"A1 \"공  종\" centre", "F1 \"단위\" centre", "H1 \"작용값\" centre", "K1 \"허용값\" centre", "N1 \"안전률\" centre",
    "R1 \"판정\" centre", "T1 \"비 고\" centre",
    "A2 \"흙막이벽\" centre", "C2 \"휨응력\" centre", "F2 \"MPa\" centre", "H2 120.5/2 centre", "K2 210/2 centre",
    "N2 1.74/2 centre", "R2 \"O.K\" b #0000FF centre", "T2 \"H-300\" centre",
    "C3 \"압축응력\" centre", "F3 \"MPa\" centre", "H3 150/2 centre", "K3 140/2 centre", "N3 0.93/2 centre",
    "R3 \"N.G\" b #FF0000 centre",
    "merge A1:E1", "merge F1:G1", "merge H1:J1", "merge K1:M1", "merge N1:Q1", "merge R1:S1", "merge T1:X1",
    "merge A2:B2", "merge C2:E2", "merge F2:G2", "merge H2:J2", "merge K2:M2", "merge N2:Q2", "merge R2:S2", "merge T2:X2",
    "merge A3:B3", "merge C3:E3", "merge F3:G3", "merge H3:J3", "merge K3:M3", "merge N3:Q3", "merge R3:S3", "merge T3:X3"}},
  {"four-term unit weight list over two lines and its value",
   [](CXLFormatText& t) {
     t.AddFormatText("$h$cγ$m+02$c=$m+01$c($m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$n",
                     "1.800×2.000", "1.900×3.000", "2.000×1.500");
     // $h goes back to column A, so $m+04 puts the continuation sign in E, under the first term of
     // the line above.
     t.AddFormatText("$h$m+04$c＋$m+01$me3$c%s$m+04$c)$m+01$c/$m+01$me1$f3%.3f$m+02$n", "2.100×0.500", 7.0);
     t.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", 1.9071, "tonf/m³");
   },
   {"A1 \"γ\" centre", "C1 \"=\" centre", "D1 \"(\" centre", "E1 \"1.800×2.000\" centre", "I1 \"＋\" centre",
    "J1 \"1.900×3.000\" centre", "N1 \"＋\" centre", "O1 \"2.000×1.500\" centre",
    "E2 \"＋\" centre", "F2 \"2.100×0.500\" centre", "J2 \")\" centre", "K2 \"/\" centre", "L2 7/3",
    "C3 \"=\" centre", "D3 1.907/3 centre", "G3 \"tonf/m³\"",
    "merge E1:H1", "merge J1:M1", "merge O1:R1", "merge F2:I2", "merge L2:M2", "merge D3:F3"}},
  {"allowable tension rows keep the permanent-anchor label merged over two rows",
   [](CXLFormatText& t) {
     t.AddFormatText("$h$me4가설앵커$m+05$me2$c2년미만$m+03$me4$c0.65Pu$m+05$me4$c0.80Py$m+05$me2$m+03$n");
     t.GoPosition(-1, 1);
     // One more row and two more columns give A2:C3. The next two lines begin with $me2 and no
     // text on the same cells; the label and its one merge must survive that.
     t.AddMergeFormatText(1, 2, "$c영구앵커");
     t.AddFormatText("$h$me2$m+03$me1$c상시$m+02$me2$c2년이상$m+03$me4$a$#03$c0.60Pu$m+05$me4$a$#03$c0.75Py$m+05$me2$c적용$m+03$n");
     t.AddFormatText("$h$me2$m+03$me1$c지진시$m+02$me2$c2년이상$m+03$me4$c0.75Pu$m+05$me4$c0.90Py$m+05$me2$m+03$n");
   },
   {"A1 \"가설앵커\"", "F1 \"2년미만\" centre", "I1 \"0.65Pu\" centre", "N1 \"0.80Py\" centre",
    "A2 \"영구앵커\" centre", "D2 \"상시\" centre", "F2 \"2년이상\" centre", "I2 \"0.60Pu\" b #FF0000 centre",
    "N2 \"0.75Py\" b #FF0000 centre", "S2 \"적용\" centre",
    "D3 \"지진시\" centre", "F3 \"2년이상\" centre", "I3 \"0.75Pu\" centre", "N3 \"0.90Py\" centre",
    "merge A1:E1", "merge F1:H1", "merge I1:M1", "merge N1:R1", "merge S1:U1",
    "merge A2:C3", "merge D2:E2", "merge F2:H2", "merge I2:M2", "merge N2:R2", "merge S2:U2",
    "merge D3:E3", "merge F3:H3", "merge I3:M3", "merge N3:R3", "merge S3:U3"}},
  {"contents entry at the top of the right column after forty row-ups",
   [](CXLFormatText& t) {
     WriteLeftColumn(t);
     // Twenty entries of two rows moved the cursor down 40 rows, so 40 steps up lead back to row
     // 7.
     for (int i = 0; i < 40; ++i)
       t.AddText("$u");
     t.AddFormatText("$h%s$l$a$me1%s$m+02$tb13%s$n$n", "$m+13", "21．", "부록");
   },
   [] {
     Lines lines = LeftColumnLines();
     // Cells are listed row by row, so the right column's entry follows F7 and H7, the first two
     // lines.
     lines.insert(lines.begin() + 2, {"N7 \"21．\" b left", "P7 \"부록\" b size13"});
     for (int i = 1; i <= 20; ++i)
     {
       CString merge;
       merge.Format("merge F%d:G%d", 7 + 2 * (i - 1), 7 + 2 * (i - 1));
       lines.push_back(merge.str());
     }
     // 42 cell lines come first and merge F7:G7 is at index 42, so N7:O7 belongs at 43.
     lines.insert(lines.begin() + 43, "merge N7:O7");
     return lines;
   }()},
  {"new page mark makes no empty page at a page top and breaks in the middle",
   [](CXLFormatText& t) {
     t.AddFormatText("$s+99$h처음$n");
     t.GoPosition(10, 1);
     // "break 10" counts the rows above the break: the text lands in row index 10, which is A11.
     t.AddFormatText("$s+99$h중간$n");
   },
   {"A1 \"처음\"", "A11 \"중간\"", "break 10"}},
  {"listing page header breaks when fewer than 86 rows are left at 88 rows a page",
   [](CXLFormatText& t) {
     t.SetRowPerPage(88);
     t.GoPosition(1, 2);
     // At row index 1 of 88 there are 87 rows left, enough for 86, so no break is made.
     t.AddFormatText("$s+%d$h%s$n", 86, "HEADER");
     for (int i = 0; i < 3; ++i)
       t.AddFormatText("$h%s$n", "line");
     // The header and three lines bring the cursor to row index 5; 83 rows are left, fewer than
     // 86, so the page breaks before B6.
     t.AddFormatText("$s+%d$h%s$n", 86, "HEADER");
   },
   {"B2 \"HEADER\"", "B3 \"line\"", "B4 \"line\"", "B5 \"line\"", "B6 \"HEADER\"", "break 5"}},
  {"first merge and last decimals of a cell count",
   [](CXLFormatText& t) { t.AddFormatText("$h$me2$co$me1$f2$f3%.3f$m+03끝$n", 1.23456); },
   {"A1 1.235/3 b", "D1 \"끝\"", "merge A1:C1"}},
  {"one column right and tab stops from the start column",
   [](CXLFormatText& t) {
     // Tab stops lie 4 columns apart from the start column C: G, K and so on. $r puts A in D, the
     // first $t goes to G, and the second to K, from where $r leads to L.
     t.GoPosition(-1, 3);
     t.AddFormatText("$h$rA$tB$t$rC$n");
   },
   {"D1 \"A\"", "G1 \"B\"", "L1 \"C\""}},
  {"escaped characters and apostrophes are text",
   [](CXLFormatText& t) { t.AddFormatText("$h$$5$m+01$'=$m+01$x$(1$)$m+01'1/%.0f$m+01$∑$∴$n", 500.0); },
   {"A1 \"$5\"", "B1 \"=\"", "C1 \"x(1)\"", "D1 \"1/500\"", "E1 \"∑∴\""}},
  {"user name with mark-up stays one text cell through MarkupLiteral",
   [](CXLFormatText& t) { t.AddFormatText("$h%s$m+01끝$n", MarkupLiteral("현장$n$s+99$m+05")); },
   {"A1 \"현장$n$s+99$m+05\"", "B1 \"끝\""}},
  {"malformed moves and merges are written as text",
   [](CXLFormatText& t) { t.AddFormatText("$h가$m+나$me$n"); },
   {"A1 \"가$m+나$me\""}, 2},
  {"template pictures anchor at the cell and a missing one is reported",
   [](CXLFormatText& t) {
     t.SetExcelFileName("DravoExcelBase.dll");
     t.SetExcelFileSheetName("Title");
     // The first picture anchors at row index 1, column index 8. The unknown name puts nothing on
     // the sheet, and the bracket that is not closed stays as text in A3.
     t.AddFormatText("$n$h$m+08$p[TITLE_MOKCHA]$n$h$p[없는그림]$p[Anchor$n");
   },
   {"A3 \"$p[Anchor\""}, 2},
  {"emphasis, italic and size member",
   [](CXLFormatText& t) {
     t.SetTextSize(9);
     t.AddFormatText("$h$e$iA$m+01$jB$n");
     // Takes back the size set above, so C is expected without one; $j has ended the italics
     // before B but not the emphasis.
     t.m_nSize = 0;
     t.AddFormatText("$hC$n");
   },
   {"A1 \"A\" i e size9", "B1 \"B\" e size9", "A2 \"C\""}},
};
// clang-format on

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class MarkupTable : public testing::TestWithParam<MarkupCase>
{
};

TEST_P(MarkupTable, LaysOutCellsExactly)
{
  const MarkupCase& c = GetParam();
  CXLControl xl(0);
  ASSERT_TRUE(xl.NewXL());
  CXLFormatText text(&xl, 0, 0);
  c.write(text);
  EXPECT_EQ(SheetGrid(*xl.GetWorkbook()->GetActiveSheet()), c.expected);
  // Any picture a case places must be this one at I2; cases without pictures skip the loop.
  for (const CSheetPicture& p : xl.GetWorkbook()->GetActiveSheet()->GetPictures())
    EXPECT_EQ(std::tuple(p.strName.str(), p.nRow, p.nCol), std::tuple(std::string("TITLE_MOKCHA"), 1, 8));
  EXPECT_EQ(static_cast<int>(xl.GetDiagnostics().size()), c.diagnostics);
  for (const CSheetDiagnostic& d : xl.GetDiagnostics())
    EXPECT_FALSE(d.strFormat.IsEmpty()) << d.strWhat.GetString();
}

INSTANTIATE_TEST_SUITE_P(RealFormats, MarkupTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MarkupCase>& info)
                         {
                           std::string name;
                           // GoogleTest takes only ASCII letters, digits and underscores in these
                           // names, so "mark-up" becomes "mark_up". The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

} // namespace
