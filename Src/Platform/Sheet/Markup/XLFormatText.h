// CXLFormatText: the text cursor of the calculation texts. It writes rows of cells into one sheet
// of a CXLControl's workbook from printf formats with the writer's mark-up ("$h" ... "$n" rows,
// "$m+NN" moves, "$meN" merges, "$fN" decimals, alignment, emphasis, colours, page marks and
// template pictures). Its row, column and pending marks persist across calls.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CSkedraBase;
class CSheetData;
class CWnd;
class CXLControl;
struct CMarkupState;

// The text with every "$" doubled, so that a user-entered name passed through "%s" stays text.
CString MarkupLiteral(const CString& text);

class CXLFormatText
{
public:
  // A cursor on the control's active sheet at construction: row 0, start column 1 (the sheet's
  // first column). The two numbers are accepted as passed (0, 0).
  CXLFormatText(CXLControl* control, int nReserved1, int nReserved2);
  ~CXLFormatText();
  CXLFormatText(const CXLFormatText&) = delete;
  CXLFormatText& operator=(const CXLFormatText&) = delete;

  // Row from 0 (-1 keeps the row); column from 1, where the following rows start.
  void GoPosition(LONG row, LONG column);
  // Formats with the printf rules (checked against the arguments while compiling), then the mark-up.
  template <class... A>
  void AddFormatText(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
  {
    CString text;
    text.Format<A...>(format, args...);
    WriteMarkup(text, format.m_str);
  }
  // The same into the current cell, merged over rows row..row+rows and columns col..col+cols;
  // the cursor does not move.
  template <class... A>
  void AddMergeFormatText(LONG rows, LONG columns, ksar::fmt::FormatString<std::type_identity_t<A>...> format,
                          const A&... args)
  {
    CString text;
    text.Format<A...>(format, args...);
    WriteMergeMarkup(rows, columns, text, format.m_str);
  }
  // Plain text into the current cell, merged as AddMergeFormatText; style 9 centres it both
  // ways, -1 keeps the default. The cursor does not move.
  void AddMergeText(LONG rows, LONG columns, const CString& text, int style);
  // Mark-up without printf; style 9 centres the cells it writes, -1 keeps the default.
  void AddText(const CString& text, int style = -1);
  // Thin borders on every cell from the current cell to rows rows below and columns columns to
  // the right (the extents count as the merges do: 0 is the current row or column alone), a
  // medium outline and headerRows bold rows; the cursor does not move; the last number is accepted
  // without effect. With automatic page division a table that fits a page but not the rest of this
  // one starts the next page with its caption, and a longer one repeats its heading rows at the top
  // of each page it continues on (the rows below move down by them).
  void AddTable(LONG rows, LONG columns, LONG headerRows, LONG nReserved);
  void PushRow();
  // Back to the row of the last PushRow (nothing when none is left).
  void PopRow();
  // The canvas as a picture over rows x columns cells from the current cell; with columns <= 1
  // the box is the print width (columns 0-25) by the rows left on the page, at most rows. The
  // canvas is copied; the window is not used. The cursor moves to the row after the box.
  void InsertSkedra(const CSkedraBase* canvas, CWnd* window, LONG rows, int columns);
  // The same for a canvas no one changes any more: the workbook shares it.
  void InsertSharedSkedra(std::shared_ptr<const CSkedraBase> canvas, LONG rows, int columns);
  // Page breaks at every page start the text reaches (on by default).
  void SetAutoDivePage(BOOL bAuto);
  // Font size of what follows in points; 0 the sheet's font.
  void SetTextSize(int size) { m_nSize = size; }

  // Workbook context of the control's workbook.
  void SetRowPerPage(int rows);
  // The rows per page of the workbook.
  int GetRowHeight() const;
  // The current row.
  LONG GetRowPostion() const;
  // Template workbook and sheet of the "$p[...]" pictures.
  void SetExcelFileName(const CString& name);
  void SetExcelFileSheetName(const CString& sheet);
  // Forgets the template workbooks looked up for pictures.
  void DeleteAddressMap();

  // The font size of what follows (0: the sheet's font).
  int m_nSize = 0;

private:
  void WriteMarkup(const CString& text, const char* format);
  void WriteMergeMarkup(LONG rows, LONG columns, const CString& text, const char* format, int style = -1);
  // The picture of InsertSkedra, the canvas the workbook's own.
  void InsertPicture(std::shared_ptr<const CSkedraBase> canvas, LONG rows, int columns);

  CXLControl* m_pControl = nullptr;
  std::weak_ptr<CSheetData> m_sheet;
  std::unique_ptr<CMarkupState> m_pState;
};
