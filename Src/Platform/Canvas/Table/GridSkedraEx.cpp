// CGridSkedraEx: a table drawn on the canvas.
#include "Table/GridSkedraEx.h"

#include "Model/TextMetrics.h"
#include "Text/NumberText.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace
{

// Splits a line at blanks so that each piece fits the width (a longer word stays whole).
std::vector<CString> WrapLine(const CString& line, double width, double height, double factor)
{
  const CSkedraTextMetrics metrics;
  std::vector<CString> out;
  CString current;
  int start = 0;
  const CString words(line);
  while (start >= 0)
  {
    const CString word = words.Tokenize(" ", start);
    // The last word may arrive together with a negative start, so only an empty one ends the loop
    // here.
    if (start < 0 && word.IsEmpty())
      break;
    const CString candidate = current.IsEmpty() ? word : current + " " + word;
    // Words are added while they fit: if "aa bb" fits and "aa bb cc" does not, the result is "aa
    // bb" and "cc". Testing current first keeps an overlong word from pushing an empty piece ahead
    // of it.
    if (!current.IsEmpty() && metrics.GetWidth(candidate, height, factor) > width)
    {
      out.push_back(current);
      current = word;
    }
    else
      current = candidate;
  }
  // A blank line still gives one empty piece, which DrawCellText needs to keep the line break.
  if (!current.IsEmpty() || out.empty())
    out.push_back(current);
  return out;
}

} // namespace

CGridSkedraEx::CGridSkedraEx(CSkedra* target) : CSkedra(target) {}

bool CGridSkedraEx::InGrid(int row, int column) const
{
  return row >= 0 && column >= 0 && row < GetRowCount() && column < GetColumnCount();
}

// A bad address is counted in m_nSkipped and gives null, which the text setters take as nothing to
// do. The pointer holds only until the grid is resized.
CGridSkedraEx::Cell* CGridSkedraEx::CellAt(int row, int column)
{
  if (!InGrid(row, column))
  {
    ++m_nSkipped;
    return nullptr;
  }
  return &m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Rows that remain keep their heights and texts; new ones get 8 times the dimension scale of this
// moment, so 16 at scale 2. Cells are made for the current column count, so rows and columns may
// be set in either order.
void CGridSkedraEx::SetRowCount(int rows)
{
  rows = std::max(rows, 0);
  m_rowHeights.resize(static_cast<std::size_t>(rows), 8.0 * GetScaleDim());
  ForgetEdges();
  m_cells.resize(static_cast<std::size_t>(rows), std::vector<Cell>(m_columnWidths.size()));
  // A merge that reaches past the last row is dropped whole, not shortened: with 3 rows left, one
  // over rows 1 to 3 goes.
  std::erase_if(m_merges, [rows](const Merge& m) { return m.r2 >= rows; });
}

void CGridSkedraEx::SetColumnCount(int columns)
{
  columns = std::max(columns, 0);
  m_columnWidths.resize(static_cast<std::size_t>(columns), 20.0 * GetScaleDim());
  ForgetEdges();
  // Each row must have as many cells as there are column widths, since InGrid checks only the
  // counts before a cell is indexed.
  for (std::vector<Cell>& row : m_cells)
    row.resize(static_cast<std::size_t>(columns));
  std::erase_if(m_merges, [columns](const Merge& m) { return m.c2 >= columns; });
}

void CGridSkedraEx::SetRowHeight(int row, double height)
{
  // A non-finite height is refused because the edges are running sums, and it would spoil every
  // edge below this row.
  if (row < 0 || row >= GetRowCount() || !std::isfinite(height))
  {
    ++m_nSkipped;
    return;
  }
  m_rowHeights[static_cast<std::size_t>(row)] = height;
  // RowTop and ColumnLeft answer from kept lists, so each change of a size has to call this.
  ForgetEdges();
}

void CGridSkedraEx::SetColumnWidth(int column, double width)
{
  if (column < 0 || column >= GetColumnCount() || !std::isfinite(width))
  {
    ++m_nSkipped;
    return;
  }
  m_columnWidths[static_cast<std::size_t>(column)] = width;
  ForgetEdges();
}

double CGridSkedraEx::GetRowHeight(int row) const
{
  return row >= 0 && row < GetRowCount() ? m_rowHeights[static_cast<std::size_t>(row)] : 0.0;
}

double CGridSkedraEx::GetColumnWidth(int column) const
{
  return column >= 0 && column < GetColumnCount() ? m_columnWidths[static_cast<std::size_t>(column)] : 0.0;
}

// Replaces the whole cell, so an elevation mark and offset set earlier are cleared as well.
void CGridSkedraEx::SetTextMatrix(int row, int column, const CString& text, int code)
{
  if (Cell* cell = CellAt(row, column))
    *cell = Cell{text, code, false, 0.0};
}

void CGridSkedraEx::SetTextMatrixDouble(int row, int column, double value, int code, int decimals)
{
  // The value is rounded before it is formatted, with the same number of decimals for both.
  SetTextMatrix(row, column, GetStringDouble(RoundHalfUp(value, decimals), decimals), code);
}

void CGridSkedraEx::SetTextMatrixElevation(int row, int column, const CString& text, int code, double offset)
{
  if (Cell* cell = CellAt(row, column))
    *cell = Cell{text, code, true, std::isfinite(offset) ? offset : 0.0};
}

CString CGridSkedraEx::GetTextMatrix(int row, int column) const
{
  return InGrid(row, column)
             ? m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].strText
             : CString();
}

// Both corners are included in the range. A merge that is reversed or leaves the grid is counted
// as skipped.
void CGridSkedraEx::AddMerge(const Merge& merge)
{
  if (!InGrid(merge.r1, merge.c1) || !InGrid(merge.r2, merge.c2) || merge.r1 > merge.r2 ||
      merge.c1 > merge.c2)
  {
    ++m_nSkipped;
    return;
  }
  // Older merges that share a cell with the new one are removed, so a cell is in one merge at most
  // and MergeOf can stop at its first match. Rows 0-1, columns 0-2 and rows 1-3, columns 2-4 share
  // cell (1, 2), so the older one goes.
  std::erase_if(m_merges, [&merge](const Merge& m)
                { return m.r1 <= merge.r2 && merge.r1 <= m.r2 && m.c1 <= merge.c2 && merge.c1 <= m.c2; });
  m_merges.push_back(merge);
}

void CGridSkedraEx::SetMergeCol(int row, int c1, int c2, int)
{
  AddMerge(Merge{row, std::min(c1, c2), row, std::max(c1, c2)});
}

void CGridSkedraEx::SetMergeRow(int r1, int r2, int column, int)
{
  AddMerge(Merge{std::min(r1, r2), column, std::max(r1, r2), column});
}

const CGridSkedraEx::Merge* CGridSkedraEx::MergeOf(int row, int column) const
{
  for (const Merge& m : m_merges)
    if (row >= m.r1 && row <= m.r2 && column >= m.c1 && column <= m.c2)
      return &m;
  return nullptr;
}

// Built on first use, with one entry more than there are rows: base y 100 and heights 8 and 10
// give 100, 92 and 82. RowTop(GetRowCount()) is thus the bottom edge of the table, and the row is
// clamped to that range.
double CGridSkedraEx::RowTop(int row) const
{
  if (m_rowTops.empty())
  {
    double y = m_base.y;
    m_rowTops.push_back(y);
    for (double h : m_rowHeights)
      m_rowTops.push_back(y -= h);
  }
  return m_rowTops[static_cast<std::size_t>(std::clamp(row, 0, GetRowCount()))];
}

double CGridSkedraEx::ColumnLeft(int column) const
{
  if (m_columnLefts.empty())
  {
    double x = m_base.x;
    m_columnLefts.push_back(x);
    for (double w : m_columnWidths)
      m_columnLefts.push_back(x += w);
  }
  return m_columnLefts[static_cast<std::size_t>(std::clamp(column, 0, GetColumnCount()))];
}

// Joins neighbouring cell edges into runs, so that an unbroken stretch becomes a single line. The
// inner loops go one step past the last cell, where nothing is drawn, to close a run that reaches
// the border.
void CGridSkedraEx::DrawLines(bool horizontal, bool vertical)
{
  const int rows = GetRowCount(), columns = GetColumnCount();
  // Two neighbouring cells share no line when one merge holds both.
  const auto sameMerge = [this](int r1, int c1, int r2, int c2)
  {
    const Merge* a = MergeOf(r1, c1);
    // Comparing addresses is enough, as MergeOf points into m_merges. The null test keeps two
    // unmerged cells from passing as one merge.
    return a && a == MergeOf(r2, c2);
  };
  if (horizontal)
    for (int r = 0; r <= rows; ++r)
    {
      const double y = RowTop(r);
      int runStart = -1;
      for (int c = 0; c <= columns; ++c)
      {
        // The border tests come first, so sameMerge is never asked about row -1 or the row after
        // the last. With three columns and a merge over rows 0-1 of column 1, the line at r = 1
        // splits into column 0 and column 2.
        const bool drawn = c < columns && (r == 0 || r == rows || !sameMerge(r - 1, c, r, c));
        if (drawn && runStart < 0)
          runStart = c;
        if (!drawn && runStart >= 0)
        {
          LineTo(ColumnLeft(runStart), y, ColumnLeft(c), y);
          runStart = -1;
        }
      }
    }
  if (vertical)
    for (int c = 0; c <= columns; ++c)
    {
      const double x = ColumnLeft(c);
      int runStart = -1;
      for (int r = 0; r <= rows; ++r)
      {
        const bool drawn = r < rows && (c == 0 || c == columns || !sameMerge(r, c - 1, r, c));
        if (drawn && runStart < 0)
          runStart = r;
        if (!drawn && runStart >= 0)
        {
          LineTo(x, RowTop(runStart), x, RowTop(r));
          runStart = -1;
        }
      }
    }
}

// For a merged range the row and column must be its first cell, as Draw ensures; the box then
// stretches to the range's last row and column.
void CGridSkedraEx::DrawCellText(int row, int column, const Cell& cell)
{
  int r2 = row, c2 = column;
  if (const Merge* m = MergeOf(row, column))
  {
    r2 = m->r2;
    c2 = m->c2;
  }
  const double left = ColumnLeft(column), right = ColumnLeft(c2 + 1);
  const double top = RowTop(row), bottom = RowTop(r2 + 1);
  const double height = GetTextHeight(1);
  const double factor = GetTextWidthFactor();

  // Lines: "\n" always, and blanks when the wrap bit asks for it.
  CString text;
  const std::string& raw = cell.strText.str();
  std::size_t start = 0;
  bool first = true;
  while (true)
  {
    const std::size_t end = raw.find('\n', start);
    const CString line(raw.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // Wrapping measures with the same height and width factor that the text is drawn with, and
    // leaves a margin on both sides.
    const std::vector<CString> pieces = (cell.nCode & 16)
                                            ? WrapLine(line, right - left - 2.0 * m_dMargin, height, factor)
                                            : std::vector{line};
    for (const CString& piece : pieces)
    {
      // A flag is used rather than a test for empty text, so that a leading blank line keeps its
      // break: "\na" stays "\na".
      if (!first)
        text += "\n";
      text += piece;
      first = false;
    }
    if (end == std::string::npos)
      break;
    start = end + 1;
  }

  CSkText t;
  t.strText = text;
  t.dHeight = height;
  t.dWidthFactor = factor;
  t.strFont = GetLook().text.strFontKey;
  // Elevation text is turned upright and centred, shifted sideways by its offset. The alignment
  // bits are ignored, though wrapping has already been applied.
  if (cell.bElevation)
  {
    t.p = CDPoint((left + right) / 2.0 + cell.dOffset, (top + bottom) / 2.0);
    t.dAngle = 90.0;
    t.nAlignH = 1;
    t.nAlignV = 2;
    TextOutEx(t);
    return;
  }
  const int code = cell.nCode;
  // Bit 4 is tested before bit 1, so code 13 (8 + 4 + 1) aligns right and is centred vertically.
  // With neither bit the text starts at the left margin, and without bit 8 it sits on the bottom
  // margin.
  if (code & 4)
  {
    t.nAlignH = 2;
    t.p.x = right - m_dMargin;
  }
  else if (code & 1)
  {
    t.nAlignH = 1;
    t.p.x = (left + right) / 2.0;
  }
  else
  {
    t.nAlignH = 0;
    t.p.x = left + m_dMargin;
  }
  if (code & 8)
  {
    t.nAlignV = 2;
    t.p.y = (top + bottom) / 2.0;
  }
  else
  {
    t.nAlignV = 1;
    t.p.y = bottom + m_dMargin;
  }
  TextOutEx(t);
}

// Mode 0 draws all lines whatever m_nGridLines holds; otherwise its bit 1 selects the horizontal
// lines and bit 2 the vertical ones. With texts at 0 only lines are drawn.
void CGridSkedraEx::Draw(int useGridMode, int texts)
{
  if (GetRowCount() == 0 || GetColumnCount() == 0)
    return;
  if (useGridMode == 0)
    DrawLines(true, true);
  else
    DrawLines((m_nGridLines & 1) != 0, (m_nGridLines & 2) != 0);
  if (texts == 0)
    return;
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c)
    {
      const Cell& cell = m_cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (cell.strText.IsEmpty())
        continue;
      // A merged range shows the text of its first cell only.
      const Merge* m = MergeOf(r, c);
      if (m && (m->r1 != r || m->c1 != c))
        continue;
      DrawCellText(r, c, cell);
    }
}

void CGridSkedraEx::DrawOutLine()
{
  if (GetRowCount() == 0 || GetColumnCount() == 0)
    return;
  Rectangle(ColumnLeft(0), RowTop(0), ColumnLeft(GetColumnCount()), RowTop(GetRowCount()));
}

void CGridSkedraEx::DrawOutLineShade(int value)
{
  // Stored before the empty check, so the value is kept even when there is nothing to shade.
  m_nShade = value;
  if (GetRowCount() == 0 || GetColumnCount() == 0)
    return;
  const double band = Always(1.5);
  const double left = ColumnLeft(0), right = ColumnLeft(GetColumnCount());
  const double top = RowTop(0), bottom = RowTop(GetRowCount());
  // The two strips meet at the right edge without overlapping. For a table from x 0 to 50 and y
  // 100 to 82 with a band of 1.5, this one covers x 50 to 51.5 and y 98.5 to 80.5, the next x 1.5
  // to 50 and y 80.5 to 82.
  RectSolid(right, top - band, right + band, bottom - band, value, 0.0);
  RectSolid(left + band, bottom - band, right, bottom, value, 0.0);
}
