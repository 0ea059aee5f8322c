// Merging of neighbouring grid cells of equal text.
#include "Grid/GridMerge.h"

#include <algorithm>
#include <vector>

namespace
{
// A run of equal texts along one row, columns first ... last.
struct CRun
{
  // Both column bounds are inclusive, so first == last is a run of one cell.
  int row, first, last;
};

BOOL Joinable(const CGridCell& cell)
{
  return !cell.IsBound() && !cell.m_strText.IsEmpty();
}

// Runs of one row; a cell that cannot join forms no run.
void RowRuns(const CGridCells& cells, int row, int firstCol, int lastCol, BOOL horizontal,
             std::vector<CRun>& runs)
{
  // The loop has no step of its own: c jumps past the run just read. Texts A, A, B in columns 0-2
  // give the runs 0-1 and 2-2; with horizontal off they give three runs of one cell.
  for (int c = firstCol; c <= lastCol;)
  {
    const CGridCell& cell = *cells.GetCell(row, c);
    int end = c;
    if (Joinable(cell) && horizontal)
      while (end < lastCol && Joinable(*cells.GetCell(row, end + 1)) &&
             cells.GetCell(row, end + 1)->m_strText == cell.m_strText)
        ++end;
    // Runs of one cell are kept as well, because the vertical pass needs them to join a label
    // column downwards.
    if (Joinable(cell))
      runs.push_back({row, c, end});
    c = end + 1;
  }
}
} // namespace

void MergeEqualTexts(CGridCells& cells, int firstRow, int lastRow, int firstCol, int lastCol, BOOL horizontal,
                     BOOL vertical, int format)
{
  // The results of GetCell are used without a null check further on, so the rectangle is cut to
  // the grid first. In a grid without rows lastRow becomes -1 and the function returns below.
  firstRow = std::max(firstRow, 0);
  firstCol = std::max(firstCol, 0);
  lastRow = std::min(lastRow, cells.GetRowCount() - 1);
  lastCol = std::min(lastCol, cells.GetColumnCount() - 1);
  if (firstRow > lastRow || firstCol > lastCol)
    return;
  cells.Unmerge(firstRow, firstCol, lastRow, lastCol);

  std::vector<std::vector<CRun>> rows(lastRow - firstRow + 1);
  for (int r = firstRow; r <= lastRow; ++r)
    RowRuns(cells, r, firstCol, lastCol, horizontal, rows[r - firstRow]);

  // Marks runs already taken into a merge that began in a row above, so that they do not start a
  // merge of their own.
  std::vector<std::vector<bool>> used(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    used[i].assign(rows[i].size(), false);

  // Rows are visited from the top, so a merge starts at its highest run. With rows "A A", "A A"
  // and "A B", the first run takes the second row and gives a 2x2 merge; the third row has only
  // the runs 0-0 and 1-1 and stays out.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t k = 0; k < rows[i].size(); ++k)
    {
      if (used[i][k])
        continue;
      const CRun& run = rows[i][k];
      const CString& text = cells.GetCell(run.row, run.first)->m_strText;
      int bottom = run.row;
      // Extend downwards while the next row has a run over the same columns with the same text.
      for (std::size_t j = i + 1; vertical && j < rows.size(); ++j)
      {
        // Both column bounds must agree: a run over columns 0-2 does not continue one over 0-1,
        // even with the same text.
        auto next = std::find_if(rows[j].begin(), rows[j].end(),
                                 [&](const CRun& o) { return o.first == run.first && o.last == run.last; });
        if (next == rows[j].end() || cells.GetCell(next->row, next->first)->m_strText != text)
          break;
        used[j][next - rows[j].begin()] = true;
        bottom = next->row;
      }
      // A block of one cell is no merge, so it keeps its format too.
      if (bottom == run.row && run.last == run.first)
        continue;
      cells.Merge(run.row, run.first, bottom, run.last);
      if (format != -1)
        for (int r = run.row; r <= bottom; ++r)
          for (int c = run.first; c <= run.last; ++c)
            cells.GetCell(r, c)->m_nFormat = static_cast<UINT>(format);
    }
}
