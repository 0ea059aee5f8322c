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
  int nActingDecimals = 2;
  int nAllowDecimals = 2;
  CString strActingSuffix; // printed after the acting value, e.g. "(필요)"
  CString strAllowSuffix;
  CString strActingText;     // printed in place of the acting value when not empty
  CString strAllowText;      // printed in place of the allowable value when not empty
  BOOL bNoFactor = FALSE;    // the factor cell left empty, the verdict shown (counts, deflections)
  BOOL bOutOfRange = FALSE;  // "∽" in place of the factor and the verdict "범위초과"
  BOOL bValueOnly = FALSE;   // the acting value alone: no allowable, factor or verdict
  BOOL bRepeatLabel = FALSE; // the block's label and remark written again in this row's cells
  BOOL bNotJudged = FALSE;   // "검토 불가" in place of the factor and the verdict (the remark says why)
};

// One member block: its label, its remark and its rows.
struct CSummaryBlock
{
  CString strLabel;
  CString strRemark; // shown as it stands (no mark-up)
  std::vector<CSummaryRow> arrRow;
};

// |allowable / acting|, 0 for an acting value of 0. Written by WriteSummaryTable, an allowable,
// factor or acting value that could not be computed (0 or not finite where a number is judged)
// prints "범위초과" with the "∽" form, never 0 with a verdict.
double SummaryFactor(double dActing, double dAllowable);
// The row of the common rule: |allowable / acting| as the factor, the "∽" form for an acting
// value of 0, the verdict given by the check's judge.
CSummaryRow SummaryRow(const char* szName, const CString& strUnit, double dActing, double dAllowable,
                       BOOL bPass);
// A combined ratio against 1.00 (factor |1 / ratio|; an unbounded ratio prints "범위초과").
CSummaryRow SummaryCombinedRow(double dRatio, BOOL bPass);
// A check that could not be made (strReason not empty): every row of the block "검토 불가", the
// reason as the remark. Nothing for an empty reason.
void MarkNotJudged(CSummaryBlock& block, const CString& strReason);
// The table from column nCol: the header, then each block with its label and remark merged over
// its rows, the blocks with a failing row first (each part in its given order); a remark with a
// line longer than its cell holds (20 narrow characters) is written under the table as a numbered
// note ("주1) ...") that its cell names; a label or remark with more lines than its block has rows
// prints at 6 points (two lines a row). Nothing without rows.
void WriteSummaryTable(CXLFormatText& text, LONG nCol, const std::vector<CSummaryBlock>& arrBlock);
