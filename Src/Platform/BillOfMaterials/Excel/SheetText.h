// Writing a text of the user or the model into a workbook cell: always a text, never a number,
// a formula or mark-up, whatever it starts with.
#pragma once

#include "Control/XLControl.h"

#include "String.h"
#include "Types.h"

namespace bm
{
inline void SetSheetText(CXLControl& xl, LONG row, LONG col, const CString& text, int nCode = 0)
{
  if (text.IsEmpty())
    return;
  if (nCode)
    xl.SetXL(row, col, nCode, "'" + text, 0);
  else
    xl.SetXL(row, col, "'" + text, 0);
}

// A quantity as a number cell shown with three decimals.
inline void SetSheetQuantity(CXLControl& xl, LONG row, LONG col, double d)
{
  CString s;
  s.Format("%.3f", d);
  xl.SetXL(row, col, s, 0);
}
} // namespace bm
