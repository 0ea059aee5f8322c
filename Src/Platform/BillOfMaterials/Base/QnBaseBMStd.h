// CQnBaseBMStd: the bill-of-materials base object: merges quantity record lists, turns records into
// basis lines and summary rows, and keeps the output settings of the report and the workbook.
#pragma once

#include "BMList.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CGridCtrlMng;
class CObArray;
class CSkedraBase;
class CStringArray;
class CXLControl;

// One table of a summary sheet: the row of its column titles (its rows follow) and its range of
// quantity columns.
struct CBMSumTable
{
  LONG nTitleRow = 0;
  LONG nFirstQuantity = 0;
  LONG nLastQuantity = 0;
};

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

  // ---- The workbook printers (Excel/) -----------------------------------------------------------
  // The workbook being written: not owned; the writer that made it saves or drops it.
  void AttachExcel(CXLControl* pXL) { m_pXL = pXL; }
  CXLControl* GetExcelControl() const { return m_pXL; }
  // Forgets the workbook without saving it (a cancelled or failed output).
  void DiscardExcel() { m_pXL = nullptr; }
  // TRUE: no spreadsheet process is involved in writing a file.
  BOOL CheckExcelProcess() const { return TRUE; }
  // Sets the standard font of every sheet of the workbook; TRUE (FALSE without a workbook).
  BOOL CheckStandardFont(CXLControl* pXL, int, const CString& strFont, double dSize, int);
  // Keeps "수량산출서를 만들 수 없습니다." for the output's completion record (GetOutCompleteText).
  void OnXlOutComplete() { m_strOutComplete = "수량산출서를 만들 수 없습니다."; }
  const CString& GetOutCompleteText() const { return m_strOutComplete; }
  // A basis sheet: two title rows (project; site and sheet), the related summary as a small table,
  // then the basis lines in the grid's six columns. With bFigure the first 50-row page is left to
  // the figures and the texts start at row 50. The site index and the fifth argument are not read.
  void PrintBMListToExcel(const CString& strSheet, const CBMStringList* pList, const CBMSumStringList* pSum,
                          LONG nSite, LONG, const CString& strProject, const CString& strSite, BOOL bFigure);
  // A summary sheet: the rows from nStartRow in the columns work item, middle class, size, unit and
  // one quantity per column; with sites per table k > 0 the site columns (all but the last, the
  // total) go into tables of k sites one below the other, the last table with the total. The name
  // list, the fifth, related and site arguments are not read.
  void PrintBMSumListToExcel(const CString& strSheet, const CBMSumStringList* pList, int nStartRow,
                             const CStringArray& names, int, const CBMSumStringList* pRelated, LONG nSite);
  // The tables of a summary of nRows rows with nQuantities quantity columns printed from nStartRow,
  // and those of the last summary printed.
  std::vector<CBMSumTable> GetSumTables(LONG nQuantities, LONG nStartRow, LONG nRows) const;
  const std::vector<CBMSumTable>& GetLastSumTables() const { return m_lastSumTables; }
  void SetSitesPerSumTable(int k) { m_nSitesPerSumTable = k; }
  int GetSitesPerSumTable() const { return m_nSitesPerSumTable; }
  // The cover: the title merged over the print width in the page's upper third, 24 points bold.
  void MakeExcelMainPage(const CString& strSheet, const CString& strTitle, const CString& strSub);
  // A drawing on a sheet (Excel/BMSheetPictures.cpp). The factor that fits the canvas's extent
  // into width x height; 0 for an empty canvas.
  double GetScale(const CSkedraBase& canvas, double dWidth, double dHeight) const;
  // The dimension scale (texts, marks and chains follow it) a canvas is drawn at; a scale that is
  // not positive and finite is ignored.
  void SetSkedraValue(CSkedraBase& canvas, double dScaleDim) const;
  // The canvas as a picture on the workbook's active sheet from (row, column) to the print width's
  // last column, over what is left of its page; nothing without a workbook.
  void InsertSkedra(const CSkedraBase& canvas, LONG nRow, LONG nCol);
  // Rows of one printed page of the printers.
  static constexpr LONG kExcelPageRows = 50;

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
  int m_nSitesPerSumTable = 0; // 0: one summary table
  std::vector<CBMSumTable> m_lastSumTables;
  CXLControl* m_pXL = nullptr;
  CString m_strOutComplete;
};
