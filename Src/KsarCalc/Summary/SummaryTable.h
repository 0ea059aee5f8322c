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

// One member block: its label, its remark and its rows.
struct CSummaryBlock
{
  CString strLabel;
  CString strRemark; // shown as it stands (no mark-up)
  std::vector<CSummaryRow> arrRow;
};

// |allowable / acting|, 0 for an acting value of 0.
double SummaryFactor(double dActing, double dAllowable);
// The table from column nCol: the header, then each block with its label and remark merged over
// its rows. Nothing without rows.
void WriteSummaryTable(CXLFormatText& text, LONG nCol, const std::vector<CSummaryBlock>& arrBlock);
