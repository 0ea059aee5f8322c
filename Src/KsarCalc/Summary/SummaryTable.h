// The layout shared by the summary tables: the header, the member blocks with their label and
// remark cells merged over the block, and the rows in their pass, fail and "∽" forms.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CXLFormatText;

// One body row. The verdict is the check's own; the safety factor is what the row shows.
struct CSummaryRow
{
  CString strName;
  CString strUnit;
  double dActing = 0;
  double dAllowable = 0;
  double dFactor = 0;
  BOOL bPass = FALSE;
  BOOL bThreeDecimals = FALSE; // acting and allowable with three decimals
  BOOL bRangeForm = TRUE;      // an acting value of 0 shows "∽" and "범위초과"
};

// |allowable / acting|, 0 for an acting value of 0.
double SummaryFactor(double dActing, double dAllowable);
// The table of nRows body rows from column nCol, with its header row.
void OpenSummaryTable(CXLFormatText& text, LONG nCol, LONG nRows);
// One member block: the label and remark merged over its rows, then the rows.
void WriteSummaryBlock(CXLFormatText& text, LONG nCol, const CString& strLabel, const CString& strRemark,
                       const std::vector<CSummaryRow>& arrRow);
