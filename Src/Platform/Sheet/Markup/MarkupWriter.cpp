// CMarkupWriter: tokens to cells. Text and numbers between two moves form one cell; a cell whose
// whole content is one "$f" number is numeric, any other a text with its numbers printed.
#include "Markup/MarkupWriter.h"

#include "Markup/TablePages.h"
#include "Numbers.h"
#include "Workbook/SheetNames.h"
#include "Templates/SheetTemplates.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>

namespace
{

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Length of the decimal number ([-+]digits[.digits] or [-+].digits) at i, or 0.
std::size_t NumberAt(const std::string& s, std::size_t i)
{
  // "12.5m" gives 4, ".5" gives 2 and a lone "-" gives 0. Exponents are not read: "1e5" gives 1.
  std::size_t j = i;
  if (j < s.size() && (s[j] == '-' || s[j] == '+'))
    ++j;
  const std::size_t intStart = j;
  while (j < s.size() && IsDigit(s[j]))
    ++j;
  bool digits = j > intStart;
  // The point counts only with a digit after it, so the full stop in "12." stays text.
  if (j + 1 < s.size() && s[j] == '.' && IsDigit(s[j + 1]))
  {
    ++j;
    while (j < s.size() && IsDigit(s[j]))
      ++j;
    digits = true;
  }
  return digits ? j - i : 0;
}

CString FormatDecimals(double value, int decimals)
{
  CString s;
  s.Format("%.*f", decimals, value);
  // Rounding can leave a sign on zero: -0.001 with 2 decimals prints "-0.00" and becomes "0.00".
  // "-0.01" contains another digit and keeps its sign.
  if (s.GetAt(0) == '-' && s.SpanIncluding("-0.") == s)
    s = s.Mid(1); // never "-0.00"
  return s;
}

} // namespace

CMarkupWriter::CMarkupWriter(CSheetWorkbook& workbook, CSheetData& sheet, CMarkupState& state, int size,
                             int style)
    : m_workbook(workbook), m_sheet(sheet), m_state(state), m_nSize(size), m_nStyle(style)
{
}

// The closing Flush leaves the cell open in the shared state, so the next Write continues it: "A"
// and then "B" leave "AB" in one cell. Only the pointer format is kept, so it must stay valid for
// as long as Diagnose may be called.
void CMarkupWriter::Write(const CString& text, const char* format)
{
  m_pFormat = format ? format : "";
  for (const CMarkupToken& token : TokenizeMarkup(text))
    Apply(token);
  Flush();
}

void CMarkupWriter::Diagnose(const CString& what, LONG row, LONG col)
{
  // A position without an "A1" name is reported by its row and column numbers, counted from 0.
  CString where = m_sheet.GetName() + "!" + GetCellName(row, col);
  if (GetCellName(row, col).IsEmpty())
    where.Format("%s!R%dC%d", m_sheet.GetName().GetString(), row, col);
  m_workbook.AddDiagnostic(what, where, CString(m_pFormat));
}

void CMarkupWriter::Apply(const CMarkupToken& t)
{
  CMarkupState& s = m_state;
  switch (t.kind)
  {
  case EMarkup::Text:
    AddTextPiece(t.strText);
    break;
  case EMarkup::Malformed:
    Diagnose("malformed mark-up \"" + t.strText + "\" written as text", s.nRow, s.nCol);
    // Bypasses AddTextPiece, so a pending "$f" still waits for the next text.
    s.pieces.push_back({t.strText});
    break;
  case EMarkup::RowStart:
    // Goes back to the start column of the same row; only RowEnd moves down.
    Close();
    s.nCol = s.nStartCol;
    s.nDecimals = -1;
    s.nMerge = -1;
    s.cellStyle = CSheetStyle();
    s.nTitleSize = 0;
    break;
  case EMarkup::RowEnd:
    NewRow();
    break;
  case EMarkup::Move:
    Move(t.nValue);
    break;
  case EMarkup::Right:
    Move(1);
    break;
  case EMarkup::Tab:
    // Tab stops lie every 4 columns from the start column: at offset 1 it moves 3, at offset 4 it
    // moves 4 more.
    Move(4 - (s.nCol - s.nStartCol) % 4);
    break;
  case EMarkup::Up:
    Close();
    s.nRow = std::max<LONG>(s.nRow - 1, 0);
    break;
  case EMarkup::Merge:
    // Only the first merge of a cell counts.
    if (s.nMerge < 0)
      s.nMerge = t.nValue;
    break;
  case EMarkup::Decimals:
    // Waits for the next number in this cell, even across text without one; Close drops it.
    s.nDecimals = t.nValue;
    break;
  case EMarkup::Centre:
    // This and the other style marks hold for the whole open cell wherever they stand in it,
    // because Flush applies one style per cell.
    s.cellStyle.hAlign = ESheetHAlign::Centre;
    break;
  case EMarkup::Left:
    s.cellStyle.hAlign = ESheetHAlign::Left;
    break;
  case EMarkup::Bold:
    s.cellStyle.bold = true;
    break;
  case EMarkup::Italic:
    s.cellStyle.italic = true;
    break;
  case EMarkup::Emphasis:
    s.cellStyle.emphasis = true;
    break;
  case EMarkup::TitleSize:
    s.nTitleSize = t.nValue;
    break;
  case EMarkup::Colour:
    s.cellStyle.colour = GetLegacyPaletteColour(t.nValue);
    break;
  case EMarkup::PageCheck:
  {
    const LONG start = GetPageStart(s.nRow);
    // The current row counts as free. With 50 rows a page and the cursor at row 47, 3 are left, so
    // "$s+5" puts a break before row 47. At the top of a page a break would gain nothing.
    const LONG left = GetPageRows() - (s.nRow - start);
    if (s.nRow > start && left < t.nValue)
      m_sheet.GetPrint().breaks.insert(s.nRow);
    break;
  }
  case EMarkup::Picture:
    Picture(t.strText);
    break;
  }
}

// A pending "$f" formats the first number only. With "$f2", "L=3.14159 m 5" becomes the pieces
// "L=", the number 3.14 and " m 5"; without a pending "$f" the text stays one piece.
void CMarkupWriter::AddTextPiece(const CString& text)
{
  CMarkupState& s = m_state;
  const std::string& str = text.str();
  std::size_t plain = 0;
  std::size_t i = 0;
  while (s.nDecimals >= 0 && i < str.size())
  {
    const std::size_t n = NumberAt(str, i);
    // A number starts at i only where no digit or point runs into it.
    const bool starts = n > 0 && (i == 0 || (!IsDigit(str[i - 1]) && str[i - 1] != '.'));
    if (!starts)
    {
      ++i;
      continue;
    }
    if (i > plain)
      s.pieces.push_back({CString(str.substr(plain, i - plain))});
    CMarkupPiece number;
    number.bNumber = true;
    number.dValue = _ttof(str.substr(i, n).c_str());
    number.nDecimals = s.nDecimals;
    number.strText = FormatDecimals(number.dValue, number.nDecimals);
    s.pieces.push_back(number);
    s.nDecimals = -1;
    i += n;
    plain = i;
  }
  if (plain < str.size())
    s.pieces.push_back({CString(str.substr(plain))});
}

// Can run repeatedly on the same open cell: pieces, merge and style stay, and the cell is
// rewritten in full each time. The merge set by an earlier run is then found as outer and is
// neither added nor reported again.
void CMarkupWriter::Flush()
{
  CMarkupState& s = m_state;
  if (s.nMerge > 0)
  {
    // nMerge counts the cells to the right: "$me2" in column 3 covers columns 3 to 5, cut off at
    // the sheet's last column.
    const CSheetRange range{s.nRow, s.nCol, s.nRow, std::min<LONG>(s.nCol + s.nMerge, kSheetLastColumn)};
    const CSheetRange* outer = m_sheet.FindMerge(s.nRow, s.nCol);
    // A merge inside a block merged before (a label over two rows) keeps that block.
    const bool inside = outer && outer->nRow1 <= range.nRow1 && outer->nRow2 >= range.nRow2 &&
                        outer->nCol1 <= range.nCol1 && outer->nCol2 >= range.nCol2;
    if (!range.IsValid())
      Diagnose("merge outside the sheet ignored", s.nRow, s.nCol);
    else if (!inside && m_sheet.AddMerge(range) > 0)
      Diagnose("merge replaced the merges it overlaps", s.nRow, s.nCol);
  }
  // A merge without text still takes effect, but style marks alone write no cell.
  if (s.pieces.empty())
    return;
  CSheetCell cell;
  if (s.pieces.size() == 1 && s.pieces[0].bNumber)
  {
    // The value stays unrounded, 3.14159 shown with 2 decimals. One more piece, such as a unit,
    // makes the cell a text with the number as printed.
    cell.kind = ESheetCellKind::Number;
    cell.dValue = s.pieces[0].dValue;
    cell.nDecimals = s.pieces[0].nDecimals;
  }
  else
  {
    for (const CMarkupPiece& p : s.pieces)
      cell.strText += p.strText;
    // A leading apostrophe only kept a cell a text in the spreadsheet application.
    if (cell.strText.GetAt(0) == '\'')
      cell.strText = cell.strText.Mid(1);
  }
  // Style 9 centres the cell both ways, and the cell keeps it when later text continues it.
  if (m_nStyle == 9)
  {
    s.cellStyle.hAlign = ESheetHAlign::Centre;
    s.cellStyle.vAlign = ESheetVAlign::Centre;
  }
  cell.style = s.cellStyle;
  // A title size wins over the cursor's size and forces bold; with neither set, the style's own
  // size stays.
  if (s.nTitleSize > 0)
  {
    cell.style.bold = true;
    cell.style.size = static_cast<double>(s.nTitleSize);
  }
  else if (m_nSize > 0)
    cell.style.size = static_cast<double>(m_nSize);
  if (!m_sheet.SetCell(s.nRow, s.nCol, std::move(cell)))
  {
    Diagnose("cell outside the sheet ignored", s.nRow, s.nCol);
    // Emptied so that the next Flush does not report the same cell again.
    s.pieces.clear();
    return;
  }
  MarkPage(s.nRow);
}

void CMarkupWriter::Close()
{
  // Must come before the resets, which discard what it writes. The title size is kept, since it
  // lasts to the end of the row.
  Flush();
  CMarkupState& s = m_state;
  s.pieces.clear();
  s.nDecimals = -1;
  s.nMerge = -1;
  s.cellStyle = CSheetStyle();
}

void CMarkupWriter::Move(LONG columns)
{
  Close();
  // The cursor may stand one column past the last, so that further text is refused and reported
  // instead of overwriting the last column. NewRow does the same for rows.
  m_state.nCol = std::min<LONG>(m_state.nCol + columns, kSheetLastColumn + 1);
}

void CMarkupWriter::NewRow()
{
  Close();
  m_state.nRow = std::min<LONG>(m_state.nRow + 1, kSheetLastRow + 1);
  m_state.nCol = m_state.nStartCol;
  m_state.nTitleSize = 0;
  // Comes last because it tests whether the new row starts a page and may move the cursor below a
  // repeated heading; the old cell must be written by then.
  ContinueTableOnPage(*this, m_workbook, m_sheet, m_state);
}

LONG CMarkupWriter::GetPageRows() const
{
  // The sheet's own page length goes before the workbook's. The minimum of 1 keeps the division in
  // GetPageStart valid.
  const LONG rows =
      m_sheet.GetPrint().nPageRows > 0 ? m_sheet.GetPrint().nPageRows : m_workbook.GetContext().nRowsPerPage;
  return std::max<LONG>(rows, 1);
}

LONG CMarkupWriter::GetPageStart(LONG row) const
{
  const auto& breaks = m_sheet.GetPrint().breaks;
  // Counts whole pages from the last break at or before row, or from row 0. With a break at 30 and
  // 50 rows a page, row 95 lies on the page that starts at 30 + 65 / 50 * 50 = 80.
  auto it = breaks.upper_bound(row);
  LONG start = it == breaks.begin() ? 0 : *std::prev(it);
  const LONG rows = GetPageRows();
  return start + (row - start) / rows * rows;
}

void CMarkupWriter::MarkPage(LONG row)
{
  if (!m_state.bAutoPage)
    return;
  const LONG start = GetPageStart(row);
  // Fixes the computed page start as a break, from which later rows are then counted. Row 0 needs
  // none.
  if (start > 0)
    m_sheet.GetPrint().breaks.insert(start);
}

void CMarkupWriter::Picture(const CString& name)
{
  CSheetContext& context = m_workbook.GetContext();
  const CString file = context.strTemplateFile;
  // A reference into the context's cache, so a template once created serves all later pictures. A
  // failed creation leaves the entry empty and is tried again next time.
  auto& found = context.templates[file];
  if (!found)
    found = CreateFromTemplate(file);
  const CSheetData* sheet = nullptr;
  if (found)
  {
    const int index =
        context.strTemplateSheet.IsEmpty() ? found->GetActive() : found->FindSheet(context.strTemplateSheet);
    sheet = found->GetSheet(index);
  }
  const CSheetPicture* picture = sheet ? sheet->FindPicture(name) : nullptr;
  if (picture == nullptr)
  {
    Diagnose("template picture \"" + name + "\" not found in \"" + file + "\"", m_state.nRow, m_state.nCol);
    return;
  }
  // A copy is placed at the cursor, so the cached template's picture keeps its own position and
  // can be used again. The open cell is not closed, and text after the picture continues it.
  CSheetPicture copy = *picture;
  copy.nRow = m_state.nRow;
  copy.nCol = m_state.nCol;
  m_sheet.AddPicture(std::move(copy));
  // A picture does not pass through Flush, so its page is marked here.
  MarkPage(m_state.nRow);
}
