// A section of the calculation fixture analysed by the engine program once per test program, its
// results read and its checks run as the generator does; chapters are written by the member
// chapter writer onto a fresh sheet and read back from the in-memory workbook.
#pragma once

#include "Chapters/OutDesignWriter.h"

#include "Fixture/ReportRun.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CXLFormatText;

namespace ksar::test
{

// A picture's box of cells on the sheet.
struct CChapterPicture
{
  LONG nRow = 0, nCol = 0, nRows = 0, nCols = 0;
};

// The written cells of one chapter: texts as they stand, numbers with their decimals.
struct CChapterCells
{
  std::map<std::pair<LONG, LONG>, std::string> cells; // (row, column) as the sheet keeps them
  std::vector<CString> verdicts;
  std::size_t pictures = 0;
  std::vector<CChapterPicture> boxes; // the pictures in the order they were placed
  std::set<LONG> breaks;              // the rows that start a printed page

  // The texts of a row from left to right.
  std::vector<std::string> Row(LONG nRow) const;
  // Every cell's text in row order.
  std::vector<std::string> Texts() const;
  // Whether some cell contains the text.
  bool Has(const std::string& text) const;
  // The first cell that contains the text: its row and column; (-1, -1) when none.
  std::pair<LONG, LONG> Find(const std::string& text) const;
  // The first number to the right of the cell on its row; empty when none.
  std::string NumberRightOf(std::pair<LONG, LONG> at) const;
  // Whether some cell holds "nan" or "inf".
  bool HasNonFinite() const;
};

// The value with the decimals given, as the sheet shows a number.
std::string Fixed(double dValue, int nDecimals);

class CChapterRun
{
public:
  // Section A (struts, deck with a deck middle pile, lagging, side piles) and B (CIP, anchors,
  // raker, tie, rock bolt, nails).
  static CChapterRun& A();
  static CChapterRun& B();

  CReportRun& Run() { return m_run; }
  LONG Side() { return m_run.Section().SideIndex(); }
  CKsarCalcStd& Calc() { return *m_run.m_std.m_pCalcStd; }
  // Writes with a new writer on a new sheet.
  CChapterCells Write(const std::function<void(COutDesignWriter&, CXLFormatText&)>& fn);

private:
  explicit CChapterRun(std::shared_ptr<CCalcSection> pSection);
  CReportRun m_run;
};

} // namespace ksar::test
