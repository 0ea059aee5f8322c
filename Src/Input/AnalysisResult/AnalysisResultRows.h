// The rows of the analysis result summary: one row per check with its texts and verdict, grouped
// in labelled blocks, for the walls tab and the supports tab, and the diaphragm-wall table.
#pragma once

#include "String.h"
#include "Types.h"

#include <utility>
#include <vector>

class CKsarCalcStd;

// One check row as the summary shows it; bPass colours its verdict black (red otherwise).
struct CResultRow
{
  CString strLabel;
  CString strItem;
  CString strUnit;
  CString strActing;
  CString strAllow;
  CString strFactor;
  CString strVerdict;
  BOOL bPass = FALSE;
};

// The rows of one tab (grid rows from 1) and the spans of their block labels (first and last grid
// row).
struct CResultTable
{
  std::vector<CResultRow> arrRow;
  std::vector<std::pair<int, int>> arrSpan;

  // Appends a block: its label written in every row, spanned over them when bSpan.
  void AddBlock(const CString& strLabel, std::vector<CResultRow> rows, BOOL bSpan = TRUE);
};

// The common rule: acting "%.3f", allowable "%.2f", factor |allowable / acting| "%.2f", "O.K" from
// 1.0. An acting value of 0 against a non-zero allowable gives "∞" and "O.K"; both 0 "N.G"; a value
// that is not finite "N.G".
CResultRow ResultRow(const char* szItem, const CString& strUnit, double dActing, double dAllow,
                     int nActingDecimals = 3, int nAllowDecimals = 2);
// A row whose factor is given (the check's own, or another quotient): "O.K" from 1.0.
CResultRow FactorRow(const char* szItem, const CString& strUnit, const CString& strActing,
                     const CString& strAllow, double dFactor);

// The walls tab of the driver's analysed side: the side piles (unless the top bit is a diaphragm
// wall or a sheet pile; the displacement row only when the project checks it), then each bit in
// report order by its wall type.
CResultTable BuildWallRows(const CKsarCalcStd& calc);
// The supports tab: struts and knee braces, rakers, raker blocks, rock bolts, earth anchors, tie
// cables, then the continuous and the simple wales.
CResultTable BuildSupportRows(const CKsarCalcStd& calc);

// One row of the diaphragm-wall table (ten columns, the verdict last).
struct CSlurryRow
{
  CString arrText[10];
  BOOL bPass = FALSE;
};
// The rows of every design part of the driver's diaphragm-wall bits, in report order.
std::vector<CSlurryRow> BuildSlurryRows(const CKsarCalcStd& calc);
