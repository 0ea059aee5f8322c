// Formulas kept pointing at the same cells when rows of a sheet are inserted or deleted, as a
// spreadsheet program does: references below the insertion move down, a range across it grows,
// references into deleted rows become #REF! and ranges lose the deleted rows.
#pragma once

#include "String.h"
#include "Types.h"

// Rows moved on one sheet: count rows inserted before nRow, or rows nRow..nRow+count-1 deleted.
struct CSheetRowMove
{
  bool bInsert = true;
  LONG nRow = 0;
  LONG nCount = 0;
};

// The formula (with its leading '=') with every reference to the moved sheet re-pointed. A
// reference without a sheet name refers to the formula's own sheet (bOwnSheetMoved: that sheet is
// the moved one); a reference with a name refers to that sheet (compared with strMovedSheet,
// ASCII letters case-folded). Texts in quotes, functions and other names are kept as they are.
CString MoveFormulaRows(const CString& formula, const CSheetRowMove& move, const CString& strMovedSheet,
                        bool bOwnSheetMoved);
