// The settings rows of the option grids.
#include "Pages/OptionGridRows.h"

#include "Grid/GridCtrl.h"
#include "MessageBox.h"

COptionGridRow ScaleRow(LPCTSTR label, double& value, LPCTSTR format)
{
  return {{label, OptionRowKind::Scale}, format, &value, nullptr};
}

COptionGridRow RealRow(LPCTSTR label, double& value, LPCTSTR format)
{
  return {{label, OptionRowKind::Real}, format, &value, nullptr};
}

COptionGridRow WholeRow(LPCTSTR label, double& value, LPCTSTR format)
{
  return {{label, OptionRowKind::Whole}, format, &value, nullptr};
}

COptionGridRow CountRow(LPCTSTR label, LONG& value, LPCTSTR format, LONG nMinimum, LONG nMaximum)
{
  return {{label, OptionRowKind::Count, nMinimum, nMaximum}, format, nullptr, &value};
}

void FillOptionRows(CGridCtrl& grid, const std::vector<COptionGridRow>& rows)
{
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const COptionGridRow& row = rows[i];
    CString text;
    text.Format(CString(row.m_szFormat), row.m_pDouble ? *row.m_pDouble : static_cast<double>(*row.m_pLong));
    grid.AddCell(static_cast<int>(i) + 1, 0, row.m_rule.m_szLabel);
    grid.AddCell(static_cast<int>(i) + 1, 1, text);
  }
}

BOOL CheckOptionRows(CGridCtrl& grid, const std::vector<COptionGridRow>& rows)
{
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const int nRow = static_cast<int>(i) + 1;
    double value = 0.0;
    CString message;
    if (!CheckOptionRow(rows[i].m_rule, grid.GetTextMatrix(nRow, 1), value, message))
      return RefuseOptionCell(grid, nRow, 1, message);
  }
  return TRUE;
}

void SaveOptionRows(const CGridCtrl& grid, const std::vector<COptionGridRow>& rows)
{
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    double value = 0.0;
    CString message;
    // Every row was checked when the page was left; one that fails now keeps its value.
    if (!CheckOptionRow(rows[i].m_rule, grid.GetTextMatrix(static_cast<int>(i) + 1, 1), value, message))
      continue;
    if (rows[i].m_pDouble)
      *rows[i].m_pDouble = value;
    else
      *rows[i].m_pLong = static_cast<LONG>(value);
  }
}

BOOL RefuseOptionCell(CGridCtrl& grid, int nRow, int nCol, const CString& message)
{
  AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
  grid.SetFocusCell(nRow, nCol);
  return FALSE;
}
