// CQnBaseBMStd: the bill-of-materials base object: merges quantity record lists, turns records into
// basis lines and summary rows, and keeps the output settings of the report and the workbook.
#pragma once

#include "BMList.h"

#include "String.h"
#include "Types.h"

class CGridCtrlMng;
class CObArray;

class CQnBaseBMStd
{
public:
  CQnBaseBMStd() = default;
  virtual ~CQnBaseBMStd() = default;
  CQnBaseBMStd(const CQnBaseBMStd&) = delete;
  CQnBaseBMStd& operator=(const CQnBaseBMStd&) = delete;

  // Merges the records of src (any CBMData elements; others are passed over) into dest: a record
  // of the same item (CBMItemKey, nMode 0 or 1) as one in dest adds its quantity to it and its
  // shown formula to the merged one's; any other is appended as a copy, so dest keeps the order of
  // first appearance. dest owns what it gains; src is unchanged. A merged record's quantity is the
  // exact sum; its calculation formula is emptied and its multiplier set to that sum, so that
  // CalculateResult gives it again. The last three arguments are not used.
  void MergeBMList(CBMDataList& dest, const CObArray& src, int nMode, int, int, int);
  // Appends the basis lines of src's records to dest: a heading line, then per work item (ordered by
  // code, stable) one item line per record, followed by the subtotals of the item's level total:
  // 2 adds "소 계" per small class (and unit) with at least two lines, 4 adds one per item index
  // and a "합 계" of all the item's lines, 0 adds none. The last two arguments are not used.
  void MakeBMString(CBMStringList& dest, const CObArray& src, int, int);
  // Adds one quantity column from src's records (merged in mode 1) to the summary rows of dest:
  // nStart 1 empties the table first. A row per item, the rows ordered by code (stable); a row the
  // column does not name gets 0, a new row 0 for the earlier columns. A table that has no item row
  // holds one blank row. The other arguments are not used.
  void MakeBMSumString(CBMSumStringList& dest, const CObArray& src, int, int nStart, int, int);

  // The grid printers of the report's previews (Grid/), in the order the workbook prints the same
  // lists. Summary: with bTitleRow a fixed row 0 left for the caller's column titles, then one row
  // per summary row: work item, middle class, size, unit and one "%.3f" quantity per column.
  // Basis: a fixed title row "공 종", "규 격", "산 출 식", "수 량", "단 위", "비 고", then one row per
  // line; heading lines marked, subtotal and total lines shaded, quantities "%.3f" right-aligned.
  // Both reset the grid and fill it between SetRedraw(FALSE) and SetRedraw(TRUE); nothing for a
  // null grid or list.
  void PrintBMSumListToGrid(CGridCtrlMng* pGrid, const CBMSumStringList* pList, int bTitleRow) const;
  void PrintBMListToGrid(CGridCtrlMng* pGrid, const CBMStringList* pList) const;

  // Output settings of the report grids and the workbook (widths in characters).
  void SetColWidthBig(double d) { m_dColWidthBig = d; }
  double GetColWidthBig() const { return m_dColWidthBig; }
  void SetColWidthMid(double d) { m_dColWidthMid = d; }
  double GetColWidthMid() const { return m_dColWidthMid; }
  void SetColWidthSmall(double d) { m_dColWidthSmall = d; }
  double GetColWidthSmall() const { return m_dColWidthSmall; }
  void SetRemoveEmptyRowExcel(BOOL b) { m_bRemoveEmptyRowExcel = b; }
  BOOL GetRemoveEmptyRowExcel() const { return m_bRemoveEmptyRowExcel; }
  void SetDividePrintClass(BOOL b) { m_bDividePrintClass = b; }
  BOOL GetDividePrintClass() const { return m_bDividePrintClass; }

  CString m_strOutputPath; // the workbook path of the last output
  BOOL m_bOutput = FALSE;  // set while a workbook is written

private:
  double m_dColWidthBig = 20.0;
  double m_dColWidthMid = 15.0;
  double m_dColWidthSmall = 10.0;
  BOOL m_bRemoveEmptyRowExcel = FALSE;
  BOOL m_bDividePrintClass = FALSE;
};
