// The settings rows of the option grids: a label with its check, a format and the field it edits;
// filled into column 1 of a grid from row 1 on, checked, and written back.
#pragma once

#include "Pages/OptionRowCheck.h"

#include <vector>

class CGridCtrl;

struct COptionGridRow
{
  COptionRowRule m_rule; // with the label shown in column 0
  LPCTSTR m_szFormat;    // "%.f" or "%g"; an int field is formatted as a double
  double* m_pDouble = nullptr;
  LONG* m_pLong = nullptr;
};

// Rows of the kinds the pages use.
COptionGridRow ScaleRow(LPCTSTR label, double& value, LPCTSTR format);
COptionGridRow RealRow(LPCTSTR label, double& value, LPCTSTR format);
COptionGridRow WholeRow(LPCTSTR label, double& value, LPCTSTR format);
COptionGridRow CountRow(LPCTSTR label, LONG& value, LPCTSTR format, LONG nMinimum = 1,
                        LONG nMaximum = 0x7FFFFFFF);

// Labels into column 0 and values into column 1 of rows 1 to N.
void FillOptionRows(CGridCtrl& grid, const std::vector<COptionGridRow>& rows);
// TRUE when every row's text passes its check; otherwise the first refused one is shown with its
// message and its cell focused.
BOOL CheckOptionRows(CGridCtrl& grid, const std::vector<COptionGridRow>& rows);
// The rows' texts into their fields (a row that does not pass its check keeps its value).
void SaveOptionRows(const CGridCtrl& grid, const std::vector<COptionGridRow>& rows);

// Shows message through the message-box service and puts the focus on the cell; FALSE.
BOOL RefuseOptionCell(CGridCtrl& grid, int nRow, int nCol, const CString& message);
