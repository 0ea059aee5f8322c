// CGridCtrl's program calls: size, text cells, merges, attributes, focus and selection, links.
#include "Grid/GridCtrl.h"

#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Grid/GridMerge.h"

#include <algorithm>

// Carries out the program's calls on a grid by changing the cell store m_cells and then telling
// the control's peer. Most calls first pass Exists with their own name and, when it fails, return
// a neutral value such as 0, FALSE or an empty text. Text written through SetCellText also reaches
// OnCellTextChanged, and row changes and resets reach OnRowInserted, OnRowDeleted and OnGridReset,
// so that state kept beside the cells can follow. PushContent gathers the notices while redrawing
// is off. Focus, selection and links are held by position, separate from the cells.
void CGridCtrl::ResetGrid(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
  m_cells.Reset(nRows, nCols, nFixedRows, nFixedCols);
  m_focus = CCellID();
  m_selection = CCellRange();
  m_bEditing = FALSE;
  m_editCell = CCellID();
  m_links.clear();
  OnGridReset();
  PushContent();
}

void CGridCtrl::SetGridDefault(int nRows, int nCols, int nFixedRows, int nFixedCols, int flag1, int flag2)
{
  if (!Exists("SetGridDefault"))
    return;
  m_nDefaultFlag1 = flag1;
  m_nDefaultFlag2 = flag2;
  ResetGrid(nRows, nCols, nFixedRows, nFixedCols);
}

BOOL CGridCtrl::SetRowCount(int nRows)
{
  if (!Exists("SetRowCount") || nRows < 0)
    return FALSE;
  // The hook is called for each row while it still exists, from the bottom up so that the
  // remaining indexes stay right: going from 5 rows to 3 reports 4, then 3.
  for (int r = m_cells.GetRowCount() - 1; r >= nRows; --r)
    OnRowDeleted(r);
  m_cells.SetRowCount(nRows);
  if (m_focus.row >= nRows)
    m_focus = CCellID();
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
  if (!Exists("SetColumnCount") || nCols < 0)
    return FALSE;
  m_cells.SetColumnCount(nCols);
  if (m_focus.col >= nCols)
    m_focus = CCellID();
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
  if (!Exists("SetFixedRowCount"))
    return FALSE;
  m_cells.SetFixedRowCount(nFixedRows);
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
  if (!Exists("SetFixedColumnCount"))
    return FALSE;
  m_cells.SetFixedColumnCount(nFixedCols);
  PushContent();
  return TRUE;
}

int CGridCtrl::GetRowCount() const
{
  return Exists("GetRowCount") ? m_cells.GetRowCount() : 0;
}
int CGridCtrl::GetColumnCount() const
{
  return Exists("GetColumnCount") ? m_cells.GetColumnCount() : 0;
}
int CGridCtrl::GetFixedRowCount() const
{
  return Exists("GetFixedRowCount") ? m_cells.GetFixedRowCount() : 0;
}

int CGridCtrl::GetFixedColumnCount() const
{
  return Exists("GetFixedColumnCount") ? m_cells.GetFixedColumnCount() : 0;
}

// Answers the span of the cells added with AddCell since the last reset, not the grid's size: a 10
// by 5 grid with one AddCell at (2, 1) gives 3 and 2.
void CGridCtrl::GetCellCount(int& nRows, int& nCols, int /*flag*/) const
{
  nRows = nCols = 0;
  if (!Exists("GetCellCount"))
    return;
  nRows = m_cells.GetAddedRows();
  nCols = m_cells.GetAddedCols();
}

BOOL CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
  if (!Exists("SetRowHeight") || nRow < 0 || nRow >= m_cells.GetRowCount())
    return FALSE;
  m_cells.SetRowHeight(nRow, nHeight);
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
  if (!Exists("SetColumnWidth") || nCol < 0 || nCol >= m_cells.GetColumnCount())
    return FALSE;
  m_cells.SetColumnWidth(nCol, nWidth);
  PushContent();
  return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const
{
  return Exists("GetRowHeight") ? m_cells.GetRowHeight(nRow) : 0;
}
int CGridCtrl::GetColumnWidth(int nCol) const
{
  return Exists("GetColumnWidth") ? m_cells.GetColumnWidth(nCol) : 0;
}

// A row needs column 0 for its heading, so a grid without columns answers -1. The result is the
// row actually used, which differs from nRow when that is out of range and the row goes to the
// end.
int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow)
{
  if (!Exists("InsertRow") || m_cells.GetColumnCount() == 0)
    return -1;
  const int row = m_cells.InsertRow(nRow);
  OnRowInserted(row);
  if (m_focus.row >= row)
    ++m_focus.row;
  // Written straight into the cell, so OnCellTextChanged is not called for the heading.
  m_cells.GetCell(row, 0)->m_strText = strHeading ? strHeading : "";
  PushContent();
  return row;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
  if (!Exists("DeleteRow") || nRow < 0 || nRow >= m_cells.GetRowCount())
    return FALSE;
  // An edit open in the deleted row loses its cell, so it ends.
  if (m_bEditing && m_editCell.row == nRow)
    m_bEditing = FALSE;
  OnRowDeleted(nRow);
  m_cells.DeleteRow(nRow);
  if (m_focus.row == nRow)
    m_focus = CCellID();
  else if (m_focus.row > nRow)
    --m_focus.row;
  // Links go by row number: those of the deleted row are dropped first, then those below move up
  // with their cells.
  std::erase_if(m_links, [&](const CLink& link) { return link.row == nRow; });
  for (CLink& link : m_links)
    if (link.row > nRow)
      --link.row;
  PushContent();
  return TRUE;
}

BOOL CGridCtrl::DeleteAllItems()
{
  if (!Exists("DeleteAllItems"))
    return FALSE;
  ResetGrid(0, 0, 0, 0);
  return TRUE;
}

// Widens columns to fill the client width and does not narrow any; columns of width 0 stay hidden.
void CGridCtrl::ExpandColumnsToFit(BOOL bExpandFixed)
{
  if (!Exists("ExpandColumnsToFit"))
    return;
  CRect client;
  GetClientRect(&client);
  std::vector<int> cols;
  for (int c = bExpandFixed ? 0 : m_cells.GetFixedColumnCount(); c < m_cells.GetColumnCount(); ++c)
    if (m_cells.GetColumnWidth(c) > 0)
      cols.push_back(c);
  const int extra = client.Width() - m_cells.GetTotalWidth();
  if (cols.empty() || extra <= 0)
    return;
  const int n = static_cast<int>(cols.size());
  // The remainder goes to the first columns, one pixel each: 11 spare pixels over 3 columns add 4,
  // 4 and 3.
  for (int i = 0; i < n; ++i)
    m_cells.SetColumnWidth(cols[i], m_cells.GetColumnWidth(cols[i]) + extra / n + (i < extra % n ? 1 : 0));
  PushContent();
}

void CGridCtrl::ExpandToFit(BOOL bExpandFixed)
{
  if (!Exists("ExpandToFit"))
    return;
  ExpandColumnsToFit(bExpandFixed);
  CRect client;
  GetClientRect(&client);
  const int first = bExpandFixed ? 0 : m_cells.GetFixedRowCount();
  const int n = m_cells.GetRowCount() - first;
  const int extra = client.Height() - m_cells.GetTotalHeight();
  if (n <= 0 || extra <= 0)
    return;
  for (int i = 0; i < n; ++i)
    m_cells.SetRowHeight(first + i, m_cells.GetRowHeight(first + i) + extra / n + (i < extra % n ? 1 : 0));
  PushContent();
}

void CGridCtrl::AddCell(int nRow, int nCol, const CString& text, UINT nFormat, UINT nAttribute)
{
  if (!Exists("AddCell") || nRow < 0 || nCol < 0)
    return;
  m_cells.EnsureCell(nRow, nCol);
  m_cells.NoteAdded(nRow, nCol);
  // The reference is taken after EnsureCell, since growing the grid may move the cells in memory.
  CGridCell& cell = *m_cells.GetCell(nRow, nCol);
  // Drops the old kind, choices and binding index but keeps the cell's place in a merge.
  cell.ClearContent();
  cell.m_nFormat = nFormat;
  cell.m_nAttribute = nAttribute;
  // Comes last so that OnCellTextChanged finds the new format and attribute in place.
  SetCellText(nRow, nCol, text);
}

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, const CString& text, UINT nFormat, int /*flag*/)
{
  if (!Exists("SetTextMatrix") || !m_cells.IsValid(nRow, nCol))
    return FALSE;
  if (nFormat != GRID_FORMAT_KEEP)
    m_cells.GetCell(nRow, nCol)->m_nFormat = nFormat;
  SetCellText(nRow, nCol, text);
  return TRUE;
}

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, double value, int nDecimals, UINT nFormat)
{
  CString text;
  // A negative nDecimals counts as 0, since printf takes a negative precision as none given and
  // would write six decimals; 12.5 with 2 decimals becomes 12.50.
  text.Format("%.*f", std::max(nDecimals, 0), value);
  return SetTextMatrix(nRow, nCol, text, nFormat);
}

CString CGridCtrl::GetTextMatrix(int nRow, int nCol) const
{
  if (!Exists("GetTextMatrix"))
    return CString();
  const CGridCell* cell = m_cells.GetCell(nRow, nCol);
  return cell ? cell->m_strText : CString();
}

void CGridCtrl::MergeGrid(int nFirstRow, int nLastRow, int nFirstCol, int nLastCol, BOOL bHorizontal,
                          BOOL bVertical, int flag, int nFormat)
{
  if (!Exists("MergeGrid"))
    return;
  m_nMergeFlag = flag;
  // Both rows come first here, then both columns, whereas CGridCells::Merge takes first row, first
  // column, last row, last column.
  MergeEqualTexts(m_cells, nFirstRow, nLastRow, nFirstCol, nLastCol, bHorizontal, bVertical, nFormat);
  PushContent();
}

void CGridCtrl::MergeGridEx(int nFirstRow, int nLastRow, int nFirstCol, int nLastCol, BOOL bHorizontal,
                            BOOL bVertical, int nFormat)
{
  if (!Exists("MergeGridEx"))
    return;
  MergeEqualTexts(m_cells, nFirstRow, nLastRow, nFirstCol, nLastCol, bHorizontal, bVertical, nFormat);
  PushContent();
}

// Joins the cells of one column over several rows; SetMergeCol is the counterpart along one row.
void CGridCtrl::SetMergeRow(int nFirstRow, int nLastRow, int nCol, int flag)
{
  if (!Exists("SetMergeRow"))
    return;
  m_nMergeFlag = flag;
  m_cells.Merge(nFirstRow, nCol, nLastRow, nCol);
  PushContent();
}

void CGridCtrl::SetMergeCol(int nRow, int nFirstCol, int nLastCol, int flag)
{
  if (!Exists("SetMergeCol"))
    return;
  m_nMergeFlag = flag;
  m_cells.Merge(nRow, nFirstCol, nRow, nLastCol);
  PushContent();
}

CCellID CGridCtrl::GetMergeOrigin(int nRow, int nCol) const
{
  CCellID origin;
  if (Exists("GetMergeOrigin") && m_cells.IsValid(nRow, nCol))
    m_cells.GetMergeOrigin(nRow, nCol, origin.row, origin.col);
  return origin;
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
  // Replaces the stored bits; focus and selection are masked out because GetItemState derives them
  // from m_focus and m_selection, so 0x0B is stored as 0x08.
  return ChangeCell("SetItemState", nRow, nCol,
                    [&](CGridCell& cell) { cell.m_nState = state & ~(GVIS_FOCUSED | GVIS_SELECTED); });
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetItemState", nRow, nCol);
  if (!cell)
    return 0;
  UINT state = cell->m_nState;
  if (m_focus == CCellID{nRow, nCol})
    state |= GVIS_FOCUSED;
  if (m_selection.IsValid() && nRow >= m_selection.minRow && nRow <= m_selection.maxRow &&
      nCol >= m_selection.minCol && nCol <= m_selection.maxCol)
    state |= GVIS_SELECTED;
  return state;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF clr)
{
  return ChangeCell("SetItemBkColour", nRow, nCol, [&](CGridCell& cell) { cell.m_clrBk = clr; });
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF clr)
{
  return ChangeCell("SetItemFgColour", nRow, nCol, [&](CGridCell& cell) { cell.m_clrFg = clr; });
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetItemBkColour", nRow, nCol);
  if (!cell)
    return CLR_DEFAULT;
  if (cell->m_clrBk != CLR_DEFAULT)
    return cell->m_clrBk;
  return m_cells.IsFixed(nRow, nCol) ? m_clrFixedBk : m_clrTextBk;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetItemFgColour", nRow, nCol);
  if (!cell)
    return CLR_DEFAULT;
  return cell->m_clrFg != CLR_DEFAULT ? cell->m_clrFg : RGB(0, 0, 0);
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
  return ChangeCell("SetItemFormat", nRow, nCol, [&](CGridCell& cell) { cell.m_nFormat = nFormat; });
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetItemFormat", nRow, nCol);
  return cell ? cell->m_nFormat : 0;
}

// m_nType keeps the number passed, for GetCellType, while m_nKind gets the behaviour: 9 is
// answered back as 9 but behaves as kind 4. Numbers without a case become edit cells.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, int nType)
{
  CGridCell* cell = CellFor("SetCellType", nRow, nCol);
  if (!cell)
    return FALSE;
  cell->m_nType = nType;
  switch (nType)
  {
  case GRID_TYPE_CHECK:
    cell->m_nKind = GRID_KIND_CHECK;
    break;
  case GRID_KIND_REBAR:
  case GRID_KIND_COMBO:
  case GRID_KIND_CHECK:
  case GRID_KIND_RADIO:
  case GRID_KIND_BUTTON:
    cell->m_nKind = nType;
    break;
  default:
    cell->m_nKind = GRID_KIND_EDIT;
  }
  // Check and radio cells hold their state as text, so anything but 1 becomes 0 here; a cell
  // already at 1 stays checked.
  if (cell->IsCheckLike() && cell->m_strText != "1")
    SetCellText(nRow, nCol, "0");
  PushContent();
  return TRUE;
}

int CGridCtrl::GetCellType(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetCellType", nRow, nCol);
  return cell ? cell->m_nType : GRID_KIND_EDIT;
}

BOOL CGridCtrl::SetCheck(int nRow, int nCol, BOOL bChecked)
{
  const CGridCell* cell = CellFor("SetCheck", nRow, nCol);
  if (!cell || !cell->IsCheckLike())
    return FALSE;
  SetCellText(nRow, nCol, bChecked ? "1" : "0");
  return TRUE;
}

BOOL CGridCtrl::GetCheck(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetCheck", nRow, nCol);
  return cell && cell->IsCheckLike() && cell->m_strText == "1";
}

BOOL CGridCtrl::SetCheckLabel(int nRow, int nCol, const CString& strLabel)
{
  CGridCell* cell = CellFor("SetCheckLabel", nRow, nCol);
  if (!cell || !cell->IsCheckLike())
    return FALSE;
  cell->m_strCheckLabel = strLabel;
  PushContent();
  return TRUE;
}

CString CGridCtrl::GetCheckLabel(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetCheckLabel", nRow, nCol);
  return cell && cell->IsCheckLike() ? cell->m_strCheckLabel : CString();
}

BOOL CGridCtrl::SetCellBitmap(int nRow, int nCol, UINT nBitmapID)
{
  CGridCell* cell = CellFor("SetCellBitmap", nRow, nCol);
  if (!cell)
    return FALSE;
  cell->m_nBitmapID = nBitmapID;
  PushContent();
  return TRUE;
}

UINT CGridCtrl::GetCellBitmap(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetCellBitmap", nRow, nCol);
  return cell ? cell->m_nBitmapID : 0;
}

// Replaces the list and leaves text and kind alone, so the current text may not be among the new
// choices.
void CGridCtrl::SetComboString(int nRow, int nCol, const CStringArray& choices)
{
  CGridCell* cell = CellFor("SetComboString", nRow, nCol);
  if (!cell)
    return;
  cell->m_choices.assign(choices.GetData(), choices.GetData() + choices.GetSize());
  PushContent();
}

// Found by exact text: among equal entries the first counts, and -1 means no cell or a text not in
// the list.
int CGridCtrl::GetComboIndex(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetComboIndex", nRow, nCol);
  if (!cell)
    return -1;
  const auto it = std::find(cell->m_choices.begin(), cell->m_choices.end(), cell->m_strText);
  return it == cell->m_choices.end() ? -1 : static_cast<int>(it - cell->m_choices.begin());
}

std::vector<CString> CGridCtrl::GetComboStrings(int nRow, int nCol) const
{
  const CGridCell* cell = CellFor("GetComboStrings", nRow, nCol);
  return cell ? cell->m_choices : std::vector<CString>();
}

void CGridCtrl::SetLastCellRangeOfRadio(int nFirstRow, int nFirstCol, int nLastRow, int nLastCol)
{
  if (Exists("SetLastCellRangeOfRadio"))
    m_cells.AddRadioGroup(nFirstRow, nFirstCol, nLastRow, nLastCol);
}

// The link keeps the pointer, so the string must outlive it. Linking a cell again replaces its
// link; a null pointer changes nothing.
void CGridCtrl::SetTextMatrixLink(int nRow, int nCol, CString* pText)
{
  if (!Exists("SetTextMatrixLink") || !m_cells.IsValid(nRow, nCol) || !pText)
    return;
  std::erase_if(m_links, [&](const CLink& link) { return link.row == nRow && link.col == nCol; });
  m_links.push_back({nRow, nCol, pText});
}

// FALSE copies the linked strings into the cells, TRUE the cell texts into the strings. Saving
// runs in the order the links were set and stops at the first refused text, so strings of earlier
// links are already written when FALSE comes back.
BOOL CGridCtrl::UpdateLink(BOOL bSaveAndValidate)
{
  if (!Exists("UpdateLink"))
    return FALSE;
  for (const CLink& link : m_links)
  {
    if (!bSaveAndValidate)
    {
      SetCellText(link.row, link.col, *link.pText);
      continue;
    }
    const CString& text = m_cells.GetCell(link.row, link.col)->m_strText;
    if (!IsStorableText(text))
    {
      ShowRefusal(link.row, link.col, UnstorableTextMessage(text));
      return FALSE;
    }
    *link.pText = text;
  }
  return TRUE;
}

void CGridCtrl::SetCellColorAuto()
{
  if (!Exists("SetCellColorAuto"))
    return;
  // Fixed cells keep their colours. IsEditable decides at this moment: in a grid set non-editable,
  // or for a cell covered by a merge, the read-only colour results, and later changes need another
  // call.
  for (int r = 0; r < m_cells.GetRowCount(); ++r)
    for (int c = 0; c < m_cells.GetColumnCount(); ++c)
      if (!m_cells.IsFixed(r, c))
        m_cells.GetCell(r, c)->m_clrBk = m_cells.IsEditable(r, c) ? GRID_CLR_EDITABLE : GRID_CLR_READONLY;
  PushContent();
}

void CGridCtrl::ResetAttrib()
{
  if (!Exists("ResetAttrib"))
    return;
  for (int r = 0; r < m_cells.GetRowCount(); ++r)
    for (int c = 0; c < m_cells.GetColumnCount(); ++c)
    {
      CGridCell& cell = *m_cells.GetCell(r, c);
      cell.m_clrBk = cell.m_clrFg = CLR_DEFAULT;
      // Clears GVIS_READONLY too, while a GRID_ATTR_READONLY given to AddCell stays in
      // m_nAttribute and keeps its cell read-only.
      cell.m_nState = 0;
    }
  PushContent();
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
  return Exists("IsCellEditable") && m_cells.IsEditable(nRow, nCol);
}

void CGridCtrl::SetTextBkColor(COLORREF clr)
{
  if (!Exists("SetTextBkColor"))
    return;
  m_clrTextBk = clr;
  PushContent();
}

void CGridCtrl::SetFixedBkColor(COLORREF clr)
{
  if (!Exists("SetFixedBkColor"))
    return;
  m_clrFixedBk = clr;
  PushContent();
}

void CGridCtrl::SetEditable(BOOL bEditable)
{
  if (Exists("SetEditable"))
    m_cells.SetEditable(bEditable);
}

BOOL CGridCtrl::IsEditable() const
{
  return Exists("IsEditable") && m_cells.IsGridEditable();
}

void CGridCtrl::SetFocusCell(int nRow, int nCol, BOOL /*flag*/)
{
  if (!Exists("SetFocusCell"))
    return;
  if (!m_cells.IsValid(nRow, nCol))
  {
    m_focus = CCellID();
    return;
  }
  // Focus on a covered cell goes to the merge's first cell, the one that IsEditable can accept.
  m_cells.GetMergeOrigin(nRow, nCol, m_focus.row, m_focus.col);
  NotifyPeer(WndAspect::Focus);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL /*bForceRepaint*/)
{
  if (!Exists("SetSelectedRange"))
    return;
  m_selection = {nMinRow, nMinCol, nMaxRow, nMaxCol};
  PushContent();
}

void CGridCtrl::ResetSelectedRange()
{
  if (!Exists("ResetSelectedRange"))
    return;
  m_selection = CCellRange();
  PushContent();
}

void CGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL /*bResetScrollBars*/)
{
  if (!Exists("SetRedraw"))
    return;
  CWnd::SetRedraw(bAllowDraw);
  // Changes held back while drawing was off are shown by one notice; without such changes none is
  // sent here.
  if (bAllowDraw && m_bContentPending)
  {
    m_bContentPending = FALSE;
    NotifyPeer(WndAspect::Content);
  }
}

void CGridCtrl::PushContent()
{
  if (m_bRedraw)
    NotifyPeer(WndAspect::Content);
  else
    m_bContentPending = TRUE;
}

// Does not check the position; callers must have made sure that the cell exists.
void CGridCtrl::SetCellText(int nRow, int nCol, const CString& text)
{
  m_cells.GetCell(nRow, nCol)->m_strText = text;
  // The hook comes after the assignment so that it can read the new text from the cell; it is
  // called even when the text is the same as before.
  OnCellTextChanged(nRow, nCol);
  PushContent();
}

// The rectangle covers the whole merge, in layout pixels from the grid's top-left corner. With
// default sizes, a merge of rows 1 and 2 in column 1 gives left 80, top 20, right 160, bottom 60
// for either cell.
BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) const
{
  if (!Exists("GetCellRect") || !m_cells.IsValid(nRow, nCol) || !pRect)
    return FALSE;
  int row = nRow, col = nCol;
  m_cells.GetMergeOrigin(nRow, nCol, row, col);
  const CGridCell& origin = *m_cells.GetCell(row, col);
  const int lastRow = row + (origin.m_nMergeRow >= 0 ? origin.m_nSpanRows : 1);
  const int lastCol = col + (origin.m_nMergeRow >= 0 ? origin.m_nSpanCols : 1);
  *pRect = CRect(m_cells.GetColumnLeft(col), m_cells.GetRowTop(row), m_cells.GetColumnLeft(lastCol),
                 m_cells.GetRowTop(lastRow));
  return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const
{
  CCellID id;
  // HitTest leaves row and column untouched on a miss, so a default CCellID is returned then; a
  // covered cell is returned as itself, not as its merge's first cell.
  if (Exists("GetCellFromPt"))
    m_cells.HitTest(point.x, point.y, id.row, id.col);
  return id;
}

void CGridCtrl::TakeOverFrom(CWnd& standIn)
{
  // The stand-in goes with the take-over, so its cells are taken first.
  CGridCtrl* pGrid = dynamic_cast<CGridCtrl*>(&standIn);
  // Cells are taken just from another grid that has a window; otherwise this grid keeps its own.
  const BOOL takeCells = pGrid && pGrid != this && pGrid->GetSafeHwnd();
  CGridCells cells;
  COLORREF clrTextBk = m_clrTextBk, clrFixedBk = m_clrFixedBk;
  if (takeCells)
  {
    cells = std::move(pGrid->m_cells);
    clrTextBk = pGrid->m_clrTextBk;
    clrFixedBk = pGrid->m_clrFixedBk;
  }
  CWnd::TakeOverFrom(standIn);
  if (!takeCells || !GetSafeHwnd())
    return;
  m_cells = std::move(cells);
  m_clrTextBk = clrTextBk;
  m_clrFixedBk = clrFixedBk;
  // Focus, selection and links refer to positions in the cells just replaced, so they are dropped.
  m_focus = CCellID();
  m_selection = CCellRange();
  m_bEditing = FALSE;
  m_links.clear();
  OnGridReset();
}

CGridCell* CGridCtrl::CellFor(const char* call, int nRow, int nCol)
{
  return Exists(call) ? m_cells.GetCell(nRow, nCol) : nullptr;
}

const CGridCell* CGridCtrl::CellFor(const char* call, int nRow, int nCol) const
{
  return Exists(call) ? m_cells.GetCell(nRow, nCol) : nullptr;
}

const CGridCell* CGridCtrl::GetCellInfo(int nRow, int nCol) const { return CellFor("GetCellInfo", nRow, nCol); }

// Refuses no text: an empty message means acceptance, as with CGridBinding::Check.
CString CGridCtrl::CheckCellText(int, int, const CString&) const
{
  return CString();
}
// These hooks do nothing here. OnRowInserted runs after the row is added and OnRowDeleted before
// it is removed, so in both the row can be found in m_cells.
void CGridCtrl::OnCellTextChanged(int, int) {}
void CGridCtrl::OnGridReset() {}
void CGridCtrl::OnRowInserted(int) {}
void CGridCtrl::OnRowDeleted(int) {}

void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rGrid)
{
  DDX_Control(pDX, nIDC, rGrid);
}
