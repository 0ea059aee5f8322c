// The layout of the mark-up: the cursor's state and the writer that turns tokens into cells,
// merges, styles, page breaks and pictures of one sheet.
#pragma once

#include "Markup/MarkupTokens.h"
#include "Workbook/SheetData.h"

#include <vector>

class CSheetWorkbook;

// One piece of a cell: text, or a number marked by "$f" with its decimals.
struct CMarkupPiece
{
  CString strText;
  bool bNumber = false;
  double dValue = 0.0;
  int nDecimals = 0;
};

// The table the cursor writes whose heading rows repeat on the pages it continues on.
struct CMarkupTable
{
  LONG nTop = -1; // its first row; -1 for none
  LONG nEnd = -1; // its last row
  LONG nCol1 = 0;
  LONG nCol2 = 0;
  LONG nHeaderRows = 0; // the bold heading rows it was opened with
};

struct CMarkupState
{
  LONG nRow = 0;
  LONG nCol = 0;
  LONG nStartCol = 0;
  // The open cell: its pieces, pending marks and merge.
  std::vector<CMarkupPiece> pieces;
  int nDecimals = -1;
  int nMerge = -1;
  CSheetStyle cellStyle;
  // "$tbNN" up to the end of the row.
  int nTitleSize = 0;
  std::vector<LONG> rowStack;
  bool bAutoPage = true;
  CMarkupTable table;
};

class CMarkupWriter
{
public:
  // size: the cursor's size member (0 the sheet's font); style 9 centres the cells written.
  CMarkupWriter(CSheetWorkbook& workbook, CSheetData& sheet, CMarkupState& state, int size, int style);

  // Lays out the tokens of text; format names the source in diagnostics.
  void Write(const CString& text, const char* format);
  // Writes the open cell (it stays open for what follows).
  void Flush();
  // Writes the open cell and starts a new one at the cursor.
  void Close();

  // The first row of the page that holds row.
  LONG GetPageStart(LONG row) const;
  // The page length of the sheet in rows.
  LONG GetPageRows() const;
  // With automatic division on, a break at the start of the page that holds row.
  void MarkPage(LONG row);
  void Diagnose(const CString& what, LONG row, LONG col);

private:
  void Apply(const CMarkupToken& token);
  void AddTextPiece(const CString& text);
  void Move(LONG columns);
  void NewRow();
  void Picture(const CString& name);

  CSheetWorkbook& m_workbook;
  CSheetData& m_sheet;
  CMarkupState& m_state;
  int m_nSize;
  int m_nStyle;
  const char* m_pFormat = "";
};
