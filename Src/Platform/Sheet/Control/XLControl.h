// CXLControl: the spreadsheet writer of the quantity take-off and the design report. One instance
// holds one in-memory workbook, filled through these calls and saved as an .xlsx file. Rows and
// columns count from 0; a range is first row, first column, last row, last column. Writes outside
// the sheet, unknown codes and calls without a workbook are ignored and counted in the diagnostics;
// nothing throws except SaveAs.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CSheetWorkbook;
class CWmfViewerDlg;
struct CRenderOptions;
struct CSheetDiagnostic;

class CXLControl
{
public:
  // The argument is accepted as the callers pass it (0).
  explicit CXLControl(int nReserved = 0);
  ~CXLControl();
  CXLControl(const CXLControl&) = delete;
  CXLControl& operator=(const CXLControl&) = delete;

  // --- workbook --------------------------------------------------------------------------------
  // A new workbook with one sheet "Sheet1"; TRUE.
  BOOL NewXL();
  // A copy of the registered template whose file name (after the last '/' or '\',
  // case-insensitive) is that of path; no file is read. FALSE for any other name, and then the
  // control has no workbook. The text is accepted as passed.
  BOOL OpenXL(const CString& path, const CString& text);
  // Drops the workbook without saving.
  void QuitXL();
  // Saves the workbook as .xlsx at path with its extension replaced by ".xlsx" and returns that
  // path. Throws CException ("엑셀 파일을 저장할 수 없습니다." and the reason) on failure; then the
  // previous file is as it was and the workbook stays open.
  CString SaveAs(const CString& path);
  // The path with its extension replaced by ".xlsx" (appended when it has none).
  CString GetExcelFileNameForAnyVersion(const CString& path) const;
  // 16.0: the writer makes the 2007 format.
  double GetVersion() const { return 16.0; }
  // Nothing to remove: the writer leaves no temporary files behind.
  static void RemoveTmpFiles() {}

  // --- sheets ------------------------------------------------------------------------------------
  int GetSheetsu() const;
  // Inserts a sheet "Sheet%d" (first free number) at position 1; the active sheet stays.
  BOOL AddSheet();
  // Activates the sheet at a position from 1, or by name (case-insensitive); FALSE when missing.
  BOOL SetActiveSheet(int index);
  BOOL SetActiveSheet(const CString& name);
  // Renames the active sheet: at most 31 characters, "[ ] : * ? / \" as "_", unique without
  // regard to case ("_%d" appended); read the result back with GetSheetName.
  BOOL SetSheetName(const CString& name, int nReserved = 100);
  CString GetSheetName() const;
  // Deletes the active sheet and activates the one before it; the last sheet is never deleted.
  BOOL SheetDelete();
  // bCopy 1: a deep copy of the active sheet goes right after the sheet afterName, named newName.
  BOOL SheetMoveCopy(const CString& afterName, int bCopy, const CString& newName);
  // Moves the active sheet to a position from 1 (the two zeros are accepted as passed).
  BOOL SheetMoveCopy(int position, int nReserved1, int nReserved2);

  // --- cells -------------------------------------------------------------------------------------
  // "=..." a formula; a complete decimal number a number with the text's decimals; a leading "'"
  // keeps the rest a text; else a text.
  void SetXL(LONG row, LONG col, const CString& text, int nReserved);
  // The same; code 6 centres the cell.
  void SetXL(LONG row, LONG col, int nCode, const CString& text, int nReserved);
  // "A1" name of the cell ((5, 3) "D6"), for CopyPicture.
  CString GetCellStr(LONG row, LONG col) const;
  // Widths in characters, heights in points.
  void SetCellWidth(LONG col1, LONG col2, double width);
  void SetCellHeight(LONG row1, LONG row2, double height);
  // Font size (points) and name over the range; nSetFont 0 keeps name and size; nBold 1 bold.
  void SetFonts(LONG row1, LONG col1, LONG row2, LONG col2, double size, const CString& font, int nSetFont,
                int nBold);
  void SetFonts(LONG row, LONG col, double size, const CString& font, int nSetFont, int nBold);
  // Vertical codes: 0 top, 1 bottom, 2 centre.
  void SetVerAlign(LONG row1, LONG col1, LONG row2, LONG col2, int code);
  // Horizontal codes: 0 general, 1 left, 2 centre, 3 right, 6 centre across the merged cells.
  void SetHoriAlign(LONG row1, LONG col1, LONG row2, LONG col2, int code);
  // A merge replaces the merges it overlaps (counted in the diagnostics).
  void SetMergeCell(LONG row1, LONG col1, LONG row2, LONG col2);
  // Margins of the active sheet in cm.
  void SetPrintMargin(double left, double right, double top, double bottom);
  // Edges 7 left, 8 top, 9 bottom, 10 right; style 1 continuous; weights 1 hairline, 2 thin,
  // -4138 medium, 4 thick.
  void CellLine(LONG row1, LONG col1, LONG row2, LONG col2, int edge, int style, int weight);
  void CellOutLine(LONG row1, LONG col1, LONG row2, LONG col2, int style, int nReserved, int weight);
  // Deletes count rows from first; everything below moves up.
  void DeleteRowLineDirect(LONG first, LONG count);
  // Inserts a copy of rows srcFirst..srcFirst+srcCount-1 before destRow.
  void InsertCopyRowLine(LONG srcFirst, LONG srcCount, LONG destRow);

  // --- pictures ----------------------------------------------------------------------------------
  // Copies the named picture of the source's active sheet to the cell (an "A1" name) of this
  // workbook's active sheet; FALSE and a diagnostic when the picture, sheet or cell is missing.
  BOOL CopyPicture(const CXLControl* source, const CString& pictureName, const CString& cellName);
  // Render options of this workbook's canvases (the hatch-pattern table and the like).
  void SetRenderOptions(const CRenderOptions& options);

  // The one figure viewer of the program.
  static CWmfViewerDlg* GetWmfViewer();

  // --- ours: read access for the cursor, tests and the report -------------------------------------
  CSheetWorkbook* GetWorkbook() { return m_pWorkbook.get(); }
  const CSheetWorkbook* GetWorkbook() const { return m_pWorkbook.get(); }
  // What was ignored or malformed: the workbook's list, or the calls made without a workbook.
  const std::vector<CSheetDiagnostic>& GetDiagnostics() const;

private:
  // Records a call that was ignored: without a workbook, outside the sheet, an unknown code.
  void Ignore(const CString& what, const CString& where);

  std::unique_ptr<CSheetWorkbook> m_pWorkbook;
  // Diagnostics of calls made while no workbook is open.
  std::unique_ptr<std::vector<CSheetDiagnostic>> m_pOrphans;
};
