// The analysis listings: the two-column pages of the deck, the one-column result listing, data
// written literally, tabs, the bounds and an unreadable file.
#include "Generator/OutDesignReport.h"
#include "Listing/ListingReader.h"

#include "Fixture/ReportRun.h"

#include "Control/XLControl.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{
// Each listing test follows one path: an analysis file is written for the run, the report writes
// its listing into a new workbook, and the texts are looked up in the active sheet. Positions are
// compared with the row of the first line found, so the height of the title does not matter. One
// fixture holds one run and one workbook; a test that needs a second listing makes a second
// fixture. The reader's static functions are also called directly, without a sheet.
struct CListingFixture
{
  CListingFixture() { xl.NewXL(); }
  // Binary mode keeps "\r\n", "\n" and "\f" exactly as given. The stream is a temporary, closed at
  // the end of the statement, so the file is complete before the report opens it.
  void Write(AnalysisFileKind kind, const std::string& text)
  {
    std::ofstream(run.File(kind), std::ios::binary) << text;
  }
  const CSheetData& Sheet() const { return *xl.GetWorkbook()->GetActiveSheet(); }
  // Cell texts by (row, column).
  std::map<std::pair<LONG, LONG>, std::string> Cells() const
  {
    // The map orders by row, then column, so a walk over it goes down the sheet and from left to
    // right within a row.
    std::map<std::pair<LONG, LONG>, std::string> out;
    for (const auto& [pos, cell] : Sheet().GetCells())
    {
      CString number;
      number.Format("%g", cell.dValue);
      // %g keeps six significant digits: a number cell of 1234567 would read "1.23457e+06".
      out[pos] = cell.kind == ESheetCellKind::Number ? number.str() : cell.strText.str();
    }
    return out;
  }
  // Where a cell holding exactly the text is; (-1, -1) when none.
  std::pair<LONG, LONG> Where(const std::string& text) const
  {
    // The whole cell text must match, trailing blanks included; of duplicates the topmost is
    // returned, then the leftmost.
    for (const auto& [pos, value] : Cells())
      if (value == text)
        return pos;
    return {-1, -1};
  }
  CReportRun run{std::make_shared<CCalcSection>()};
  COutDesignReport& Report() { return *run.m_std.m_pReport; }
  LONG Side() { return run.Section().SideIndex(); }
  CXLControl xl;
};

// The preprocessor would split a braced {row, col} at its comma inside EXPECT_EQ; the parentheses
// of this call keep the pair one argument.
std::pair<LONG, LONG> P(LONG row, LONG col)
{
  return {row, col};
}

// Numbers run from 1 and each line ends in CR LF: Lines(2, "L") gives "L1\r\nL2\r\n".
std::string Lines(int n, const char* szPrefix)
{
  std::string text;
  for (int i = 1; i <= n; ++i)
  {
    CString line;
    line.Format("%s%d\r\n", szPrefix, i);
    text += line.str();
  }
  return text;
}
} // namespace

TEST(AnalysisListings, DeckOfTwoHundredLinesFillsLeftThenRightColumns)
{
  CListingFixture fx;
  fx.Write(AnalysisFileKind::Input, Lines(200, "L"));
  fx.Report().WriteInputList(&fx.xl, 0, fx.Side(), 6, FALSE);
  const auto first = fx.Where("L1");
  // Every later position is an offset from this row, so the test stops here when the line is not
  // found.
  ASSERT_NE(first.first, -1);
  EXPECT_EQ(first.second, 0) << "the first column of the sheet";
  // A column holds 87 lines, hence L87 at offset 86 and L88 back at offset 0 on the right. A page
  // holds 174, and the last 26 lines take offsets 87 to 112.
  EXPECT_EQ(fx.Where("L87"), P(first.first + 86, 0));
  EXPECT_EQ(fx.Where("L88"), P(first.first, 12)) << "the right column beside the left";
  EXPECT_EQ(fx.Where("L174"), P(first.first + 86, 12));
  EXPECT_EQ(fx.Where("L175"), P(first.first + 87, 0)) << "the next page";
  EXPECT_EQ(fx.Where("L200"), P(first.first + 112, 0));
  EXPECT_NE(fx.Where("6. INPUT ").first, -1);
  EXPECT_TRUE(fx.Report().GetMessages().IsEmpty());
}

TEST(AnalysisListings, LinesAreDataTabsAreBlanksEmptySummaryLinesTakeNoRow)
{
  CListingFixture fx;
  fx.Write(AnalysisFileKind::Input, "a%d$n b\r\n1\tX\r\n");
  fx.Report().WriteInputList(&fx.xl, 0, fx.Side(), 1, TRUE);
  EXPECT_NE(fx.Where("a%d$n b").first, -1) << "a format and a mark-up in a line are text";
  // The "1" fills column 0 and the tab gives seven blanks, so X lands in column 8.
  const auto tab = fx.Where("1       X");
  EXPECT_NE(tab.first, -1) << "the tab runs to the next 8-column stop";
  EXPECT_EQ(tab.first, fx.Where("a%d$n b").first + 1) << "a line is one row";
  EXPECT_NE(fx.Where("부록1. INPUT ").first, -1);

  CListingFixture tot;
  // The two empty lines between T1 and T2 are dropped, so T2 stands directly below T1. The line
  // ends here are bare "\n", unlike the deck's.
  tot.Write(AnalysisFileKind::Total, "T1\n\n\nT2\n");
  tot.Report().WriteTotList(&tot.xl, 0, tot.Side(), 2, FALSE);
  EXPECT_EQ(tot.Where("T2").first, tot.Where("T1").first + 1);
}

TEST(AnalysisListings, ResultListingSkipsItsHeadAndMarksPages)
{
  CListingFixture shortOne;
  shortOne.Write(AnalysisFileKind::Output, Lines(9, "H"));
  shortOne.Report().WriteOutList(&shortOne.xl, 0, shortOne.Side(), 7, FALSE);
  EXPECT_EQ(shortOne.Cells().size(), 1u) << "a listing of nine lines gives the title only";

  CListingFixture fx;
  fx.Write(AnalysisFileKind::Output,
           Lines(9, "H") + "R1\n\f\nR2\n\f\nR3 Copyright 1994 by Geo Group Eng Co., Ltd.\n");
  fx.Report().WriteOutList(&fx.xl, 0, fx.Side(), 7, FALSE);
  EXPECT_EQ(fx.Where("H9").first, -1);
  const LONG r1 = fx.Where("R1").first;
  EXPECT_EQ(fx.Where("R2").first, r1 + 1) << "form feeds take no row";
  EXPECT_EQ(fx.Where("R3 Copyright 1994 by Geo Group Eng Co., Ltd.").first, r1 + 2);
  EXPECT_EQ(fx.Where("\f").first, -1);
}

TEST(AnalysisListings, MissingFileLeavesTitleAndErrorLineAndACompletionText)
{
  CListingFixture fx;
  // Nothing was written for the run, so the input path names no file.
  fx.Report().WriteInputList(&fx.xl, 0, fx.Side(), 3, FALSE);
  const std::string expected = "파일을 읽을 수 없습니다: " + fx.run.File(AnalysisFileKind::Input);
  EXPECT_NE(fx.Where(expected).first, -1);
  EXPECT_EQ(fx.Cells().size(), 2u);
  ASSERT_EQ(fx.Report().GetMessages().GetSize(), 1);
  // The message has to begin with the error line; more text may follow it.
  EXPECT_EQ(fx.Report().GetMessages()[0].Find(expected.c_str()), 0);
}

TEST(AnalysisListings, ReaderBoundsAndLongListingsInLinearRows)
{
  CListingLines lines;
  // A text with more line ends than the limit is cut to exactly kMaxLines lines, and bCut reports
  // the cut.
  CListingReader::Split(std::string(CListingReader::kMaxLines + 5, '\n'), lines);
  EXPECT_EQ(lines.arrLine.size(), CListingReader::kMaxLines);
  EXPECT_TRUE(lines.bCut);
  // "ab" ends at column 2 and gets six blanks to column 8; "c" ends at 9 and gets seven to column
  // 16.
  EXPECT_EQ(CListingReader::ExpandTabs("ab\tc\t"), "ab      c       ");
  EXPECT_EQ(CListingReader::ExpandTabs("\xc7\xd1\tx"), "\xc7\xd1      x")
      << "a Hangul character is two columns";

  CListingFixture fx;
  fx.Write(AnalysisFileKind::Output, Lines(100009, "Q"));
  fx.Report().WriteOutList(&fx.xl, 0, fx.Side(), 7, FALSE);
  // 100009 lines less the nine of the head leave 100000, and the title makes 100001.
  EXPECT_EQ(fx.Cells().size(), 100001u) << "the title and every line after the head";
}

TEST(AnalysisListings, LinesWiderThanTheirRoomContinueOnLinesOfTheirOwn)
{
  struct Case
  {
    const char* name;
    std::string line;
    std::size_t nColumns;
    std::vector<std::string> expected;
  } const cases[] = {
      {"a line that fits stays whole", "abc  ", 5, {"abc"}},
      {"a longer line continues indented", "abcdefgh", 5, {"abcde", "  fgh"}},
      {"each continuation takes the room less its indent", "abcdefghijk", 5, {"abcde", "  fgh", "  ijk"}},
      // "가" takes two columns, as the listing shows it: it never splits.
      {"a wide character goes whole to the next line", "abcd가x", 5, {"abcd", "  가x"}},
  };
  // With five columns, "abcdefghijk" gives "abcde", then pieces of three behind a two-blank
  // indent. In "abcd가x" the wide character would end at column 6, so it moves down whole. The
  // blanks that end "abc  " are not in the expected piece.
  for (const Case& c : cases)
  {
    std::vector<std::string> got;
    for (const CString& line : CListingReader::Wrap({CString(c.line)}, c.nColumns))
      got.push_back(line.str());
    EXPECT_EQ(got, c.expected) << c.name;
  }

  // A deck with a line wider than half the page prints in one column, nothing of it lost.
  CListingFixture fx;
  const std::string wide(150, 'W');
  fx.Write(AnalysisFileKind::Input, "D1\r\n" + wide + "\r\nD3\r\n");
  fx.Report().WriteInputList(&fx.xl, 0, fx.Side(), 6, FALSE);
  const LONG d1 = fx.Where("D1").first;
  ASSERT_NE(d1, -1);
  const auto cells = fx.Cells();
  std::string joined;
  LONG row = d1 + 1;
  // The walk ends at D3 or at the first empty cell, so a lost D3 cannot keep it running.
  for (; cells.count(P(row, 0)) && cells.at(P(row, 0)) != "D3"; ++row)
  {
    const std::string& text = cells.at(P(row, 0));
    EXPECT_LE(CListingReader::Columns(CString(text)), 120u) << "within the printed width";
    // The first piece counts whole; the later ones lose their two-blank indent, so the joined
    // pieces must give back the 150 characters.
    joined += row == d1 + 1 ? text : text.substr(2);
  }
  EXPECT_EQ(joined, wide);
  // One piece would leave row at d1 + 2; going past that needs at least two.
  EXPECT_GT(row, d1 + 2) << "the wide line continued";
  EXPECT_EQ(fx.Where("D3").second, 0) << "one column";
}
