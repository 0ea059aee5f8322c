// The contents layout: two entries a column of 46 rows, the climb to the right column and the new
// page, read back from the sheet's cells.
#include "Contents/ContentsWriter.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{
// These tests write contents entries into a fresh in-memory workbook and find where each landed by
// searching the cells for its text. The helper owns the workbook and the formatter a
// CContentsWriter draws through, so it has to outlive the writer. Positions are compared with each
// other, mostly against the first entry, rather than with fixed cell addresses. The first test
// calls PageCheck before each entry and the second leaves it out, which shows that the column
// change comes from that call and not from WriteEntry.
struct CContentsSheet
{
  CContentsSheet()
  {
    xl.NewXL();
    text = std::make_unique<CXLFormatText>(&xl, 0, 0);
  }
  const CSheetData& Sheet() const { return *xl.GetWorkbook()->GetActiveSheet(); }
  // Compares the whole cell text, so "entry 2" does not match "entry 20". The pair is row, then
  // column; an absent text gives nullopt.
  std::optional<std::pair<LONG, LONG>> Find(const CString& value) const
  {
    for (const auto& [pos, cell] : Sheet().GetCells())
      if (cell.strText == value)
        return pos;
    return std::nullopt;
  }
  CXLControl xl;
  // Built in the constructor body because NewXL has to come first. It holds the address of xl, so
  // it is declared after xl and destroyed before it.
  std::unique_ptr<CXLFormatText> text;
};

CString Title(int i)
{
  CString s;
  s.Format("entry %d", i);
  return s;
}
} // namespace

TEST(ContentsLayout, LeftColumnClimbsToTheRightThenANewPage)
{
  CContentsSheet s;
  CContentsWriter w(s.text.get());
  w.WriteTitle();
  for (int i = 1; i <= 60; ++i)
  {
    w.PageCheck();
    w.WriteEntry(Title(i));
  }
  const auto first = s.Find(Title(1));
  const auto twenty = s.Find(Title(20));
  const auto right = s.Find(Title(21));
  const auto full = s.Find(Title(40));
  const auto next = s.Find(Title(41));
  // The optionals are dereferenced below, so a missing entry has to end the test here.
  ASSERT_TRUE(first && twenty && right && full && next);
  // Entries 1 to 20 are 19 steps of two rows apart, 19 × 2 = 38. With the title's six rows the
  // column is then full: 6 + 40 = 46.
  EXPECT_EQ(twenty->first - first->first, 38) << "twenty entries of two rows end the left column";
  EXPECT_EQ(right->first, first->first) << "forty rows climbed";
  EXPECT_EQ(right->second - first->second, 8) << "the right column starts 13 columns in";
  EXPECT_EQ(full->first, twenty->first);
  EXPECT_EQ(next->second, first->second) << "a new page opens the left column";
  // Pages follow one another down the same sheet, so entry 41 sits just under entry 40's two rows
  // and only the page break parts them.
  EXPECT_EQ(next->first, full->first + 2);
  EXPECT_TRUE(s.Sheet().GetPrint().breaks.count(next->first)) << "\"$s+99\" starts the page";
  // The numbers with the full-width stop, in order.
  EXPECT_TRUE(s.Find("1．"));
  EXPECT_TRUE(s.Find("60．"));
  EXPECT_EQ(w.GetEntryNumber(), 60);
}

TEST(ContentsLayout, EntriesWithoutPageCheckStayInTheLeftColumn)
{
  CContentsSheet s;
  CContentsWriter w(s.text.get());
  w.WriteTitle();
  for (int i = 1; i <= 22; ++i)
    w.WriteEntry(Title(i));
  EXPECT_FALSE(w.IsRightColumn());
  // Six title rows plus 22 entries of two rows make 50, past the 46 of a column, and still nothing
  // moves to the right.
  EXPECT_EQ(w.GetRowCount(), 6 + 44);
  EXPECT_EQ(s.Find(Title(22))->second, s.Find(Title(1))->second);
}

TEST(ContentsLayout, AppendixEntriesCarryTheirLabel)
{
  CContentsSheet s;
  CContentsWriter w(s.text.get());
  w.WriteTitle();
  w.WriteAppendixEntry("부록1", "I N P U T");
  EXPECT_TRUE(s.Find("부록1.  I N P U T "));
  // The appendix entry moves the same counter as a numbered one, though its text shows the label
  // in place of the number.
  EXPECT_EQ(w.GetEntryNumber(), 1);
}
