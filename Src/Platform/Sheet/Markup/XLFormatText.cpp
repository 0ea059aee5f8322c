// CXLFormatText: the cursor's calls over the mark-up writer.
#include "Markup/XLFormatText.h"

#include "Markup/MarkupWriter.h"
#include "Markup/TablePages.h"
#include "Workbook/SheetWorkbook.h"
#include "Control/XLControl.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>

namespace
{
// The print width of a figure that gives no column count: columns 0-25.
constexpr LONG kFigureColumns = 26;
} // namespace

// The sheet is bound once, here, and held weakly: activating another sheet later does not move the
// cursor, and the cursor does not keep a deleted sheet alive. Without a control or workbook the
// pointer stays empty, and WithWriter then does nothing.
CXLFormatText::CXLFormatText(CXLControl* control, int, int)
    : m_pControl(control), m_pState(std::make_unique<CMarkupState>())
{
  if (CSheetWorkbook* book = control ? control->GetWorkbook() : nullptr)
    m_sheet = book->GetSheetShared(book->GetActive());
}

CXLFormatText::~CXLFormatText() = default;

// Runs f with a writer on the cursor's sheet; nothing when the workbook or the sheet is gone.
template <class F>
static void WithWriter(CXLControl* control, const std::weak_ptr<CSheetData>& weak, CMarkupState& state,
                       int size, int style, F f)
{
  CSheetWorkbook* book = control ? control->GetWorkbook() : nullptr;
  // The lock keeps the sheet alive while f runs. A sheet can still be held elsewhere after it has
  // left the workbook, so FindSheet also has to find it before anything is written.
  const std::shared_ptr<CSheetData> sheet = weak.lock();
  if (book == nullptr || sheet == nullptr || book->FindSheet(sheet.get()) < 0)
    return;
  // The writer lives for one call; what must carry over to the next call sits in state, which the
  // cursor owns.
  CMarkupWriter writer(*book, *sheet, state, size, style);
  f(writer, *book, *sheet);
}

void CXLFormatText::GoPosition(LONG row, LONG column)
{
  // Close comes before the move, while the state still has the old row and column, so that what is
  // open is closed at its own cell.
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, -1,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData&) { w.Close(); });
  if (row >= 0)
    m_pState->nRow = std::min(row, kSheetLastRow + 1);
  // Column 5 becomes index 4, and 0 or less becomes index 0. Row and column may each end one past
  // the last index, which is off the sheet.
  m_pState->nStartCol = std::clamp<LONG>(column - 1, 0, kSheetLastColumn + 1);
  m_pState->nCol = m_pState->nStartCol;
}

void CXLFormatText::WriteMarkup(const CString& text, const char* format)
{
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, -1,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData&) { w.Write(text, format); });
}

void CXLFormatText::AddText(const CString& text, int style)
{
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, style,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData&) { w.Write(text, text); });
}

// Saves the position, writes, then puts it back, so the merge starts at the cell the call began
// in, whatever moves the mark-up makes.
void CXLFormatText::WriteMergeMarkup(LONG rows, LONG columns, const CString& text, const char* format, int style)
{
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, style,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData& sheet)
             {
               CMarkupState& s = *m_pState;
               w.Close();
               const LONG row = s.nRow;
               const LONG col = s.nCol;
               const LONG start = s.nStartCol;
               w.Write(text, format);
               // The cell stays open for text that follows without a move; moves inside the text are undone.
               if (s.nRow != row || s.nCol != col)
               {
                 w.Close();
                 s.nRow = row;
                 s.nCol = col;
               }
               // Put back outside the test above, which compares only row and column and would
               // miss a change of the start column alone.
               s.nStartCol = start;
               // Checked after the write, so a negative span loses the merge but keeps the text.
               if (rows < 0 || columns < 0)
               {
                 w.Diagnose("negative merge span ignored", row, col);
                 return;
               }
               // The spans count extra cells: at row 10, rows = 2 covers rows 10 to 12, and 0
               // stays on row 10. The far corner is cut to the sheet's last row and column but the
               // near one is not, so a cursor one row below the sheet gives an inverted range,
               // which IsValid is there to catch.
               const CSheetRange range{row, col, std::min(row + rows, kSheetLastRow),
                                       std::min(col + columns, kSheetLastColumn)};
               if (range.IsValid() && sheet.AddMerge(range) > 0)
                 w.Diagnose("merge replaced the merges it overlaps", row, col);
             });
}

void CXLFormatText::AddMergeText(LONG rows, LONG columns, const CString& text, int style)
{
  // Only the text to be written has its dollar signs doubled, so a name holding "$h" prints as
  // typed; the format argument gets the text as it came.
  WriteMergeMarkup(rows, columns, MarkupLiteral(text), text, style);
}

void CXLFormatText::AddTable(LONG rows, LONG columns, LONG headerRows, LONG)
{
  WithWriter(
      m_pControl, m_sheet, *m_pState, m_nSize, -1,
      [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData& sheet)
      {
        w.Flush();
        const CMarkupState& s = *m_pState;
        if (rows < 0 || columns < 0)
        {
          w.Diagnose("table of negative extent ignored", s.nRow, s.nCol);
          return;
        }
        // Both ends are inclusive, so rows = 3 at row 10 gives rows 10 to 13. The block is fixed
        // before OpenTableOnPage, and the borders and bold rows below use these same rows. Unlike
        // a merge, it is not trimmed to the sheet: IsValid accepts or refuses it whole.
        const CSheetRange block{s.nRow, s.nCol, s.nRow + rows, s.nCol + columns};
        if (!block.IsValid())
        {
          w.Diagnose("table outside the sheet ignored", s.nRow, s.nCol);
          return;
        }
        OpenTableOnPage(w, sheet, *m_pState, block, headerRows);
        const CSheetBorder thin{ESheetBorderWeight::Thin};
        const CSheetBorder medium{ESheetBorderWeight::Medium};
        for (ESheetEdge e : {ESheetEdge::Left, ESheetEdge::Top, ESheetEdge::Bottom, ESheetEdge::Right})
          sheet.AddBorder({block, e, thin});
        // Each side of the outline is a strip one cell wide; the left one, for example, is column
        // nCol1 from nRow1 to nRow2. The strips follow the thin pass, which has already put all
        // four edges on the whole block, these sides included.
        sheet.AddBorder({{block.nRow1, block.nCol1, block.nRow2, block.nCol1}, ESheetEdge::Left, medium});
        sheet.AddBorder({{block.nRow1, block.nCol1, block.nRow1, block.nCol2}, ESheetEdge::Top, medium});
        sheet.AddBorder({{block.nRow2, block.nCol1, block.nRow2, block.nCol2}, ESheetEdge::Bottom, medium});
        sheet.AddBorder({{block.nRow1, block.nCol2, block.nRow2, block.nCol2}, ESheetEdge::Right, medium});
        if (headerRows > 0)
        {
          CSheetStyle bold;
          bold.bold = true;
          // Heading rows are a plain count, not an extent: headerRows = 2 at row 10 makes rows 10
          // and 11 bold. A count larger than the table stops at its last row.
          sheet.AddStyle(
              {block.nRow1, block.nCol1, std::min(block.nRow1 + headerRows - 1, block.nRow2), block.nCol2},
              bold);
        }
      });
}

void CXLFormatText::PushRow()
{
  m_pState->rowStack.push_back(m_pState->nRow);
}

// Restores the row only; the column goes to the current start column, not to the one in use at
// PushRow. Calls nest, last pushed first out. With an empty stack it returns before Close, so an
// open cell stays open.
void CXLFormatText::PopRow()
{
  if (m_pState->rowStack.empty())
    return;
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, -1,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData&) { w.Close(); });
  m_pState->nRow = m_pState->rowStack.back();
  m_pState->rowStack.pop_back();
  m_pState->nCol = m_pState->nStartCol;
}

void CXLFormatText::InsertSkedra(const CSkedraBase* canvas, CWnd*, LONG rows, int columns)
{
  // A null or empty canvas is passed on as null rather than ending the call: InsertPicture still
  // reports it and moves the cursor, so the rows below fall where they would with a figure.
  InsertPicture(canvas && canvas->GetObjCount() > 0 ? std::make_shared<const CSkedraBase>(*canvas) : nullptr,
                rows, columns);
}

void CXLFormatText::InsertSharedSkedra(std::shared_ptr<const CSkedraBase> canvas, LONG rows, int columns)
{
  // The extent is worked out here once, so the threads sharing the canvas only read it.
  if (canvas)
    canvas->GetExtent();
  InsertPicture(std::move(canvas), rows, columns);
}

void CXLFormatText::InsertPicture(std::shared_ptr<const CSkedraBase> canvas, LONG rows, int columns)
{
  WithWriter(m_pControl, m_sheet, *m_pState, m_nSize, -1,
             [&](CMarkupWriter& w, CSheetWorkbook&, CSheetData& sheet)
             {
               w.Close();
               CMarkupState& s = *m_pState;
               CSheetPicture picture;
               picture.nRow = s.nRow;
               picture.nCol = s.nCol;
               picture.nRows = std::max<LONG>(rows, 0);
               picture.nCols = columns;
               if (columns <= 1)
               {
                 // The print width by what is left of the page, so a row index passed as the count reads
                 // right.
                 const LONG left = w.GetPageRows() - (s.nRow - w.GetPageStart(s.nRow));
                 picture.nCol = 0;
                 picture.nCols = kFigureColumns;
                 picture.nRows = std::clamp<LONG>(rows, 0, left);
               }
               // This return leaves the cursor in place, unlike the two refusals below, which
               // still fall through to the move past the box.
               if (picture.nRows <= 0)
               {
                 w.Diagnose("figure without rows ignored", s.nRow, s.nCol);
                 return;
               }
               if (canvas == nullptr || canvas->GetObjCount() == 0)
                 w.Diagnose("empty figure inserts nothing", s.nRow, s.nCol);
               else if (s.nRow > kSheetLastRow || picture.nCol + picture.nCols - 1 > kSheetLastColumn)
                 w.Diagnose("figure outside the sheet ignored", s.nRow, s.nCol);
               else
               {
                 picture.canvas = std::move(canvas);
                 sheet.AddPicture(picture);
                 w.MarkPage(s.nRow);
               }
               s.nRow = std::min<LONG>(s.nRow + picture.nRows, kSheetLastRow + 1);
               s.nCol = s.nStartCol;
             });
}

void CXLFormatText::SetAutoDivePage(BOOL bAuto)
{
  m_pState->bAutoPage = bAuto != FALSE;
}

void CXLFormatText::SetRowPerPage(int rows)
{
  // Kept in the workbook's context, so it applies to every cursor on that workbook, not just this
  // one; zero or negative values leave it as it was.
  if (CSheetWorkbook* book = m_pControl ? m_pControl->GetWorkbook() : nullptr; book && rows > 0)
    book->GetContext().nRowsPerPage = rows;
}

int CXLFormatText::GetRowHeight() const
{
  const CSheetWorkbook* book = m_pControl ? m_pControl->GetWorkbook() : nullptr;
  return book ? book->GetContext().nRowsPerPage : 0;
}

LONG CXLFormatText::GetRowPostion() const
{
  return m_pState->nRow;
}

void CXLFormatText::SetExcelFileName(const CString& name)
{
  if (CSheetWorkbook* book = m_pControl ? m_pControl->GetWorkbook() : nullptr)
    book->GetContext().strTemplateFile = name;
}

void CXLFormatText::SetExcelFileSheetName(const CString& sheet)
{
  if (CSheetWorkbook* book = m_pControl ? m_pControl->GetWorkbook() : nullptr)
    book->GetContext().strTemplateSheet = sheet;
}

void CXLFormatText::DeleteAddressMap()
{
  if (CSheetWorkbook* book = m_pControl ? m_pControl->GetWorkbook() : nullptr)
    book->GetContext().templates.clear();
}
