// The section popups' tick grid: header layout, fill from a section table, tick rules.
#include "MemberType/Popup/TickSelectGrid.h"

#include "InputNumber.h"

#include "DBControl.h"
#include "Grid/GridCtrlMng.h"

void CTickSelectGrid::Fill(std::span<const CTickColumn> layout, const CString& strUnitWeightTitle,
                           CDBControl* pDB, const CString& strTable, std::span<const CTickConvert> converts,
                           BOOL bSI)
{
  CGridCtrlMng& g = m_grid;
  g.SetGridDefault(2, 1, 2, 0, 1, 0);
  const int nCols = static_cast<int>(layout.size());
  for (int c = 0; c < nCols; ++c)
  {
    const CTickColumn& col = layout[static_cast<std::size_t>(c)];
    const CString strTop = col.pszTop ? CString(col.pszTop) : strUnitWeightTitle;
    g.AddCell(0, c, strTop, GRID_FORMAT_DEFAULT, 0);
    g.AddCell(1, c, col.pszBottom ? CString(col.pszBottom) : strTop, GRID_FORMAT_DEFAULT, 0);
  }
  int nRows = 0;
  int nCount = 0;
  g.GetCellCount(nRows, nCount);
  g.SetRowCount(nRows);
  g.SetColumnCount(nCount);
  for (int c = 0; c < nCols; ++c)
    g.SetColumnWidth(c, layout[static_cast<std::size_t>(c)].nWidth);
  FillRows(kTickFirstRow, pDB, strTable, converts, bSI);
}

void CTickSelectGrid::FillRows(int nFirstRow, CDBControl* pDB, const CString& strTable,
                               std::span<const CTickConvert> converts, BOOL bSI)
{
  CGridCtrlMng& g = m_grid;
  const int nCols = g.GetColumnCount();
  m_nFirstRow = nFirstRow;
  g.UpdateData(FALSE);
  g.MergeGrid(0, nFirstRow - 1, 0, nCols - 1, TRUE, TRUE, 1, -1);
  if (pDB && pDB->IsOpenDB())
    pDB->SinkWithLwGrid(g, strTable, nFirstRow, 1, 0, 1, 0, CString());
  g.SetColumnCount(nCols);
  m_nTickedRow = 0;
  for (int r = 0; r < g.GetRowCount(); ++r)
    g.SetRowHeight(r, 20);
  for (int r = nFirstRow; r < g.GetRowCount(); ++r)
  {
    g.SetCellType(r, 0, GRID_TYPE_CHECK);
    g.SetCheck(r, 0, FALSE);
    for (int c = 1; c < nCols; ++c)
      g.SetItemState(r, c, g.GetItemState(r, c) | GVIS_READONLY);
    PaintRow(r, kUntickedText, kUntickedBack);
    for (const CTickConvert& conv : converts)
    {
      double dValue = 0;
      if (conv.nCol < nCols && ParseInputNumber(g.GetTextMatrix(r, conv.nCol), dValue))
        g.SetTextMatrix(r, conv.nCol, dValue * (bSI ? conv.dFactorSI : conv.dFactorCGS), conv.nDecimals);
    }
  }
  g.SetRedraw(TRUE, TRUE);
}

void CTickSelectGrid::PaintRow(int nRow, COLORREF clrText, COLORREF clrBack)
{
  for (int c = 1; c < m_grid.GetColumnCount(); ++c)
  {
    m_grid.SetItemFgColour(nRow, c, clrText);
    m_grid.SetItemBkColour(nRow, c, clrBack);
  }
}

void CTickSelectGrid::OnCellChanged(int nRow, int nCol)
{
  if (nCol != 0 || nRow < m_nFirstRow || nRow >= m_grid.GetRowCount() || m_bFreeTick)
    return;
  const BOOL bTicked = m_grid.GetCheck(nRow, 0);
  m_nTickedRow = bTicked ? nRow : 0;
  for (int r = m_nFirstRow; r < m_grid.GetRowCount(); ++r)
  {
    if (r == m_nTickedRow)
    {
      PaintRow(r, kTickedText, kTickedBack);
      continue;
    }
    m_grid.SetCheck(r, 0, FALSE);
    PaintRow(r, kUntickedText, kUntickedBack);
  }
  m_grid.SetRedraw(TRUE, FALSE);
}

LONG CTickSelectGrid::GetRowId(int nRow) const
{
  if (nRow < m_nFirstRow || nRow >= m_grid.GetRowCount())
    return 0;
  const CString strId = m_grid.GetTextMatrix(nRow, 1);
  LONG nId = 0;
  for (int i = 0; i < strId.GetLength() && i < 9 && strId[i] >= '0' && strId[i] <= '9'; ++i)
    nId = nId * 10 + (strId[i] - '0');
  return nId;
}

LONG CTickSelectGrid::GetTickedId() const
{
  return m_nTickedRow >= m_nFirstRow ? GetRowId(m_nTickedRow) : 0;
}

CString CTickSelectGrid::GetTickedText(int nCol) const
{
  return m_nTickedRow >= m_nFirstRow ? m_grid.GetTextMatrix(m_nTickedRow, nCol) : CString();
}

LONG CTickSelectGrid::GetCurrentRecordId() const
{
  const int nRow = m_grid.GetFocusCell().row;
  return GetRowId(nRow < m_nFirstRow ? m_nFirstRow : nRow);
}
