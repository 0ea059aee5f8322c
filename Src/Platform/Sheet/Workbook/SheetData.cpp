// CSheetData: cells, merges, records and the row operations that move them.
#include "Workbook/SheetData.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

namespace
{

// Moves the row interval [r1, r2] for count rows inserted before row; records across the row grow.
// Returns false when the interval falls off the sheet.
bool ShiftForInsert(LONG& r1, LONG& r2, LONG row, LONG count)
{
  // Both ends are tested on their own. With 2 rows inserted before row 5, [3, 7] grows to [3, 9],
  // [5, 7] moves to [7, 9] and [2, 4] stays.
  if (r1 >= row)
    r1 += count;
  if (r2 >= row)
    r2 += count;
  if (r1 > kSheetLastRow)
    return false;
  // An interval that still starts on the sheet is kept, with its end cut at the last row.
  r2 = std::min(r2, kSheetLastRow);
  return true;
}

// Cuts the rows first..last out of [r1, r2]; false when nothing is left.
bool ShiftForDelete(LONG& r1, LONG& r2, LONG first, LONG last)
{
  const LONG count = last - first + 1;
  if (r2 < first)
    return true;
  if (r1 > last)
  {
    r1 -= count;
    r2 -= count;
    return true;
  }
  // The interval meets the cut. For rows 4..6 removed, [2, 8] becomes [2, 5] and [5, 9] becomes
  // [4, 6]; [5, 6] becomes [4, 3], whose reversed ends tell that nothing is left.
  const LONG n1 = r1 < first ? r1 : first;
  const LONG n2 = r2 > last ? r2 - count : first - 1;
  r1 = n1;
  r2 = n2;
  return r2 >= r1;
}

// The part of [r1, r2] inside [first, last]; false when they do not meet.
bool ClipRows(LONG& r1, LONG& r2, LONG first, LONG last)
{
  r1 = std::max(r1, first);
  r2 = std::min(r2, last);
  return r1 <= r2;
}

// The callback both edits the record in place and decides whether it stays. The order of the
// remaining records is preserved, which matters because later style, border and height records
// override earlier ones.
template <class T, class F> void EditRecords(std::vector<T>& records, F keep)
{
  records.erase(std::remove_if(records.begin(), records.end(), [&](T& r) { return !keep(r); }),
                records.end());
}

bool IsOneCell(const CSheetRange& r)
{
  return r.nRow1 == r.nRow2 && r.nCol1 == r.nCol2;
}

} // namespace

// Replaces a cell already there completely, its style included.
BOOL CSheetData::SetCell(LONG row, LONG col, CSheetCell cell)
{
  if (row < 0 || col < 0 || row > kSheetLastRow || col > kSheetLastColumn)
    return FALSE;
  m_cells[{row, col}] = std::move(cell);
  return TRUE;
}

bool CSheetData::HasCellInRow(LONG row) const
{
  // Keys sort by row, then column, so the first key not below (row, 0) is the row's first cell if
  // it has one.
  const auto it = m_cells.lower_bound({row, 0});
  return it != m_cells.end() && it->first.first == row;
}

const CSheetCell* CSheetData::FindCell(LONG row, LONG col) const
{
  const auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

CSheetCell* CSheetData::FindCell(LONG row, LONG col)
{
  const auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

CSheetCell* CSheetData::TouchCell(LONG row, LONG col)
{
  if (row < 0 || col < 0 || row > kSheetLastRow || col > kSheetLastColumn)
    return nullptr;
  // The pointer does not survive InsertRows or DeleteRows, which rebuild the map.
  return &m_cells[{row, col}];
}

int CSheetData::AddMerge(const CSheetRange& range)
{
  if (std::find(m_merges.begin(), m_merges.end(), range) != m_merges.end())
    return 0;
  const auto before = m_merges.size();
  // Overlapped merges go even when the new range is a single cell; such a range clears merges but
  // is not stored.
  EditRecords(m_merges, [&](const CSheetRange& m) { return !m.Intersects(range); });
  const int replaced = static_cast<int>(before - m_merges.size());
  if (!IsOneCell(range))
    m_merges.push_back(range);
  return replaced;
}

const CSheetRange* CSheetData::FindMerge(LONG row, LONG col) const
{
  // AddMerge leaves no two merges overlapping, so the first hit is the only one.
  for (const CSheetRange& m : m_merges)
    if (m.Contains(row, col))
      return &m;
  return nullptr;
}

CSheetStyle CSheetData::GetEffectiveStyle(LONG row, LONG col) const
{
  CSheetStyle style = m_default;
  for (const CSheetStyleRecord& r : m_styles)
    if (r.range.Contains(row, col))
      style.Apply(r.style);
  // Borders are laid over the result of all style records, whichever was added first; among
  // borders on the same edge the last one wins.
  for (const CSheetBorderRecord& b : m_borders)
    if (b.range.Contains(row, col))
      style.edges[static_cast<std::size_t>(b.edge)] = b.border;
  if (const CSheetCell* cell = FindCell(row, col))
    style.Apply(cell->style);
  return style;
}

void CSheetData::SetColumnWidth(LONG col1, LONG col2, double width)
{
  // Columns outside the sheet are skipped, and a reversed range sets nothing.
  for (LONG c = std::max<LONG>(col1, 0); c <= std::min(col2, kSheetLastColumn); ++c)
    m_widths[c] = width;
}

double CSheetData::GetRowHeight(LONG row) const
{
  // Walks from the newest record back, so the first hit is the one added last.
  for (auto it = m_heights.rbegin(); it != m_heights.rend(); ++it)
    if (row >= it->nRow1 && row <= it->nRow2)
      return it->dHeight;
  return m_dDefaultRowHeight;
}

double CSheetData::GetColumnWidth(LONG col) const
{
  const auto it = m_widths.find(col);
  return it == m_widths.end() ? m_dDefaultColumnWidth : it->second;
}

const CSheetPicture* CSheetData::FindPicture(const CString& name) const
{
  for (const CSheetPicture& p : m_pictures)
    if (p.strName == name)
      return &p;
  return nullptr;
}

void CSheetData::InsertRows(LONG row, LONG count)
{
  if (count <= 0 || row < 0 || row > kSheetLastRow)
    return;
  // Map keys cannot be changed in place, so the cells are moved into a new map under their new
  // rows.
  std::map<std::pair<LONG, LONG>, CSheetCell> cells;
  for (auto& [pos, cell] : m_cells)
  {
    const LONG r = pos.first >= row ? pos.first + count : pos.first;
    if (r <= kSheetLastRow)
      cells.emplace(std::pair{r, pos.second}, std::move(cell));
  }
  m_cells = std::move(cells);
  // Cutting at the last row can shrink a merge to one cell, which is then dropped.
  EditRecords(m_merges,
              [&](CSheetRange& m) { return ShiftForInsert(m.nRow1, m.nRow2, row, count) && !IsOneCell(m); });
  EditRecords(m_styles,
              [&](CSheetStyleRecord& s) { return ShiftForInsert(s.range.nRow1, s.range.nRow2, row, count); });
  EditRecords(m_borders, [&](CSheetBorderRecord& b)
              { return ShiftForInsert(b.range.nRow1, b.range.nRow2, row, count); });
  EditRecords(m_heights, [&](CSheetHeightRecord& h) { return ShiftForInsert(h.nRow1, h.nRow2, row, count); });
  EditRecords(m_pictures,
              [&](CSheetPicture& p)
              {
                // Only the anchor row matters for a picture, so a throwaway second end is passed.
                // Rows inserted inside its box move nothing and leave nRows as it was.
                LONG last = p.nRow;
                return ShiftForInsert(p.nRow, last, row, count);
              });
  std::set<LONG> breaks;
  for (LONG b : m_print.breaks)
    if (const LONG r = b >= row ? b + count : b; r <= kSheetLastRow)
      breaks.insert(r);
  m_print.breaks = std::move(breaks);
  // Runs once the cells are at their new places. The sheet's own name is passed along with true,
  // so references with and without that name are both re-pointed.
  MoveFormulaReferences({true, row, count}, m_strName, true);
}

void CSheetData::DeleteRows(LONG first, LONG count)
{
  if (count <= 0 || first < 0 || first > kSheetLastRow)
    return;
  // Computed in 64 bits and cut at the last row: first 1048570 with count 100 gives last 1048575
  // and removed 6.
  const LONG last = std::min<LONGLONG>(static_cast<LONGLONG>(first) + count - 1, kSheetLastRow);
  const LONG removed = last - first + 1;
  std::map<std::pair<LONG, LONG>, CSheetCell> cells;
  for (auto& [pos, cell] : m_cells)
  {
    // Cells in the deleted rows match neither branch and disappear with the old map.
    if (pos.first < first)
      cells.emplace(pos, std::move(cell));
    else if (pos.first > last)
      cells.emplace(std::pair{pos.first - removed, pos.second}, std::move(cell));
  }
  m_cells = std::move(cells);
  EditRecords(m_merges,
              [&](CSheetRange& m) { return ShiftForDelete(m.nRow1, m.nRow2, first, last) && !IsOneCell(m); });
  EditRecords(m_styles, [&](CSheetStyleRecord& s)
              { return ShiftForDelete(s.range.nRow1, s.range.nRow2, first, last); });
  EditRecords(m_borders, [&](CSheetBorderRecord& b)
              { return ShiftForDelete(b.range.nRow1, b.range.nRow2, first, last); });
  EditRecords(m_heights,
              [&](CSheetHeightRecord& h) { return ShiftForDelete(h.nRow1, h.nRow2, first, last); });
  EditRecords(m_pictures,
              [&](CSheetPicture& p)
              {
                // A picture goes when its anchor row is deleted. One anchored above stays with its
                // box unchanged, even if the box reaches into the deleted rows.
                if (p.nRow >= first && p.nRow <= last)
                  return false;
                if (p.nRow > last)
                  p.nRow -= removed;
                return true;
              });
  std::set<LONG> breaks;
  for (LONG b : m_print.breaks)
  {
    if (b < first)
      breaks.insert(b);
    else if (b > last)
      breaks.insert(b - removed);
  }
  m_print.breaks = std::move(breaks);
  MoveFormulaReferences({false, first, removed}, m_strName, true);
}

void CSheetData::MoveFormulaReferences(const CSheetRowMove& move, const CString& strMovedSheet,
                                       bool bOwnSheet)
{
  for (auto& [pos, cell] : m_cells)
    if (cell.kind == ESheetCellKind::Formula)
      cell.strText = MoveFormulaRows(cell.strText, move, strMovedSheet, bOwnSheet);
}

void CSheetData::InsertCopyOfRows(LONG srcFirst, LONG count, LONG destRow)
{
  if (count <= 0 || srcFirst < 0 || srcFirst > kSheetLastRow || destRow < 0 || destRow > kSheetLastRow)
    return;
  const LONG srcLast = std::min<LONGLONG>(static_cast<LONGLONG>(srcFirst) + count - 1, kSheetLastRow);
  const LONG n = srcLast - srcFirst + 1;
  // Source row r lands on r + shift: copying rows 2..3 before row 10 gives shift 8 and rows
  // 10..11. The shift is negative when the copy goes above its source.
  const LONG shift = destRow - srcFirst;
  // A record that runs across the insertion row grows over the copy by itself.
  const auto grows = [&](LONG r1, LONG r2) { return r1 < destRow && r2 >= destRow; };

  // Everything to be copied is collected before InsertRows, which may move or split the source
  // rows.
  std::vector<std::pair<std::pair<LONG, LONG>, CSheetCell>> cells;
  for (auto it = m_cells.lower_bound({srcFirst, 0}); it != m_cells.end() && it->first.first <= srcLast; ++it)
    cells.emplace_back(std::pair{it->first.first + shift, it->first.second}, it->second);
  std::vector<CSheetRange> merges;
  // A merge reaching outside the source rows is not copied.
  for (const CSheetRange& m : m_merges)
    if (m.nRow1 >= srcFirst && m.nRow2 <= srcLast)
      merges.push_back({m.nRow1 + shift, m.nCol1, m.nRow2 + shift, m.nCol2});
  // The records inside the source rows, clipped to them and moved to the copy.
  const auto copies = [&](const auto& records, auto rows)
  {
    std::remove_cvref_t<decltype(records)> out;
    for (auto r : records)
    {
      // The callback returns a tuple of references, so r1 and r2 are the row fields of the local
      // copy r, and changing them changes the record that is pushed.
      auto [r1, r2] = rows(r);
      // The grows test must see the rows before ClipRows cuts them. With rows 2..4 copied before
      // row 10, a record over 0..3 is clipped to 2..3 and copied to 10..11, while one over 0..20
      // is left for InsertRows to stretch to 0..23.
      if (!grows(r1, r2) && ClipRows(r1, r2, srcFirst, srcLast))
      {
        r1 += shift;
        r2 += shift;
        out.push_back(r);
      }
    }
    return out;
  };
  const auto styles = copies(m_styles, [](CSheetStyleRecord& r) { return std::tie(r.range.nRow1, r.range.nRow2); });
  const auto borders = copies(m_borders, [](CSheetBorderRecord& r) { return std::tie(r.range.nRow1, r.range.nRow2); });
  const auto heights = copies(m_heights, [](CSheetHeightRecord& r) { return std::tie(r.nRow1, r.nRow2); });
  std::vector<CSheetPicture> pictures;
  for (CSheetPicture p : m_pictures)
    if (p.nRow >= srcFirst && p.nRow <= srcLast)
    {
      p.nRow += shift;
      pictures.push_back(std::move(p));
    }

  // The collected rows already count in the sheet as it is after this insertion, so they are
  // stored below without another shift.
  InsertRows(destRow, n);
  const auto onSheet = [](LONG r) { return r >= 0 && r <= kSheetLastRow; };
  for (auto& [pos, cell] : cells)
    if (onSheet(pos.first))
      m_cells[pos] = std::move(cell);
  // An existing merge that the insertion stretched over the copy is replaced by a copied merge
  // that overlaps it. A copied merge ending past the last row is left out whole, not cut; the
  // records below follow the same rule.
  for (const CSheetRange& m : merges)
    if (onSheet(m.nRow2))
      AddMerge(m);
  // Appended last, so the copied records take precedence in the new rows over older ones that grew
  // across them.
  for (const CSheetStyleRecord& s : styles)
    if (onSheet(s.range.nRow2))
      m_styles.push_back(s);
  for (const CSheetBorderRecord& b : borders)
    if (onSheet(b.range.nRow2))
      m_borders.push_back(b);
  for (const CSheetHeightRecord& h : heights)
    if (onSheet(h.nRow2))
      m_heights.push_back(h);
  for (CSheetPicture& p : pictures)
    if (onSheet(p.nRow))
      m_pictures.push_back(std::move(p));
}

LONG CSheetData::GetUsedRowEnd() const
{
  // The map is sorted by row, so its last key holds the highest used row. Styles, borders and
  // heights do not count as use.
  LONG end = m_cells.empty() ? 0 : m_cells.rbegin()->first.first + 1;
  for (const CSheetRange& m : m_merges)
    end = std::max(end, m.nRow2 + 1);
  // A picture takes at least its anchor row: at row 10 with nRows 0 the end is 11.
  for (const CSheetPicture& p : m_pictures)
    end = std::max(end, p.nRow + std::max<LONG>(p.nRows, 1));
  return end;
}
