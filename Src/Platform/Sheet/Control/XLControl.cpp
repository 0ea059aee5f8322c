// CXLControl: the workbook calls over the in-memory model.
#include "Control/XLControl.h"

#include "Numbers.h"
#include "Workbook/SheetNames.h"
#include "Templates/SheetTemplates.h"
#include "Workbook/SheetWorkbook.h"
#include "Viewer/WmfViewerDlg.h"
#include "Xlsx/XlsxWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

// The file name of a path: after the last '/' or '\'.
CString FileNameOf(const CString& path)
{
  // Without a separator both searches give -1, so Mid(0) returns the whole path.
  const int cut = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  return path.Mid(cut + 1);
}

// Takes an optional sign, digits and at most one point, with at least one digit in total: "-1.5",
// "5." and ".5" pass, while "-", "1e5", "1,000" and " 5" do not. SetXL stores what fails here as
// text.
bool IsDecimalNumber(const std::string& s)
{
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+'))
    ++i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9')
    ++i, ++digits;
  if (i < s.size() && s[i] == '.')
  {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
      ++i, ++digits;
  }
  return digits > 0 && i == s.size();
}

// Prints the indices exactly as passed, because most callers report a range that has just failed
// its check.
CString RangeName(LONG r1, LONG c1, LONG r2, LONG c2)
{
  CString s;
  s.Format("rows %d-%d, columns %d-%d", r1, r2, c1, c2);
  return s;
}

} // namespace

// Starts without a workbook; until NewXL or OpenXL provides one, Ignore collects its entries in
// m_pOrphans.
CXLControl::CXLControl(int) : m_pOrphans(std::make_unique<std::vector<CSheetDiagnostic>>()) {}

CXLControl::~CXLControl() = default;

// Records a refused or noteworthy call instead of throwing, so a caller filling a sheet carries
// on. The entry goes to the workbook's own list, or to m_pOrphans when there is no workbook.
void CXLControl::Ignore(const CString& what, const CString& where)
{
  if (m_pWorkbook)
  {
    const CSheetData* sheet = m_pWorkbook->GetActiveSheet();
    m_pWorkbook->AddDiagnostic(what, (sheet ? sheet->GetName() + "!" : CString()) + where);
  }
  else
    m_pOrphans->push_back({what + " (no workbook)", where, CString()});
}

// The list follows the workbook: entries made before one existed are not returned while one is
// open, and a workbook's entries go when it is replaced or closed. Do not hold the reference
// across NewXL, OpenXL or QuitXL.
const std::vector<CSheetDiagnostic>& CXLControl::GetDiagnostics() const
{
  return m_pWorkbook ? m_pWorkbook->GetDiagnostics() : *m_pOrphans;
}

// Replaces any workbook already held, together with its unsaved content and diagnostics. The new
// one starts with one active sheet, so cell calls work at once.
BOOL CXLControl::NewXL()
{
  m_pWorkbook = std::make_unique<CSheetWorkbook>();
  m_pWorkbook->InsertSheet(0, "Sheet1");
  m_pWorkbook->SetActive(0);
  return TRUE;
}

// Gets the workbook from CreateFromTemplate; the second argument is ignored. The previous workbook
// is dropped even when the template is unknown.
BOOL CXLControl::OpenXL(const CString& path, const CString&)
{
  m_pWorkbook = CreateFromTemplate(path);
  if (!m_pWorkbook)
  {
    // m_pWorkbook is null here, so this entry lands in m_pOrphans.
    Ignore("unknown template workbook", FileNameOf(path));
    return FALSE;
  }
  return TRUE;
}

void CXLControl::QuitXL()
{
  m_pWorkbook.reset();
}

// Replaces the extension with ".xlsx", or appends it when there is none: "out/a.b.xls" gives
// "out/a.b.xlsx". A dot in a directory name, or one that starts the file name, is not an
// extension: "v1.2/report" gives "v1.2/report.xlsx" and ".cfg" gives ".cfg.xlsx".
CString CXLControl::GetExcelFileNameForAnyVersion(const CString& path) const
{
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  const int dot = path.ReverseFind('.');
  return (dot > slash + 1 ? path.Left(dot) : path) + ".xlsx";
}

// Unlike the editing calls this throws without a workbook, so a caller cannot take a missing file
// for a saved one. The returned path is the one written, which can differ from the argument in its
// extension.
CString CXLControl::SaveAs(const CString& path)
{
  if (!m_pWorkbook)
    throw CException("엑셀 파일을 저장할 수 없습니다. 열린 통합 문서가 없습니다.");
  const CString target = GetExcelFileNameForAnyVersion(path);
  WriteXlsxWorkbook(*m_pWorkbook, target);
  return target;
}

int CXLControl::GetSheetsu() const
{
  return m_pWorkbook ? m_pWorkbook->GetSheetCount() : 0;
}

BOOL CXLControl::AddSheet()
{
  if (!m_pWorkbook)
    return Ignore("AddSheet", CString()), FALSE;
  // Index 1 is zero-based: the new sheet goes directly behind the first one, not at the end.
  m_pWorkbook->InsertSheet(1, CString());
  return TRUE;
}

// The index counts from 1, whereas the workbook counts from 0. A refused index leaves the active
// sheet as it was.
BOOL CXLControl::SetActiveSheet(int index)
{
  if (!m_pWorkbook || index < 1 || index > m_pWorkbook->GetSheetCount())
  {
    CString where;
    where.Format("sheet %d", index);
    return Ignore("SetActiveSheet: no such sheet", where), FALSE;
  }
  m_pWorkbook->SetActive(index - 1);
  return TRUE;
}

BOOL CXLControl::SetActiveSheet(const CString& name)
{
  const int index = m_pWorkbook ? m_pWorkbook->FindSheet(name) : -1;
  if (index < 0)
    return Ignore("SetActiveSheet: no such sheet", name), FALSE;
  m_pWorkbook->SetActive(index);
  return TRUE;
}

// Acts on the active sheet, so select the sheet first; the second argument is ignored. TRUE says
// only that a workbook was open.
BOOL CXLControl::SetSheetName(const CString& name, int)
{
  if (!m_pWorkbook)
    return Ignore("SetSheetName", name), FALSE;
  m_pWorkbook->RenameSheet(m_pWorkbook->GetActive(), name);
  return TRUE;
}

CString CXLControl::GetSheetName() const
{
  const CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  return sheet ? sheet->GetName() : CString();
}

// Removes the active sheet, but refuses to remove the last one.
BOOL CXLControl::SheetDelete()
{
  if (!m_pWorkbook || m_pWorkbook->GetSheetCount() <= 1)
    return Ignore("SheetDelete: a workbook keeps one sheet", GetSheetName()), FALSE;
  m_pWorkbook->RemoveSheet(m_pWorkbook->GetActive());
  return TRUE;
}

// Places the active sheet, or with a nonzero bCopy a copy of it, behind the sheet called
// afterName. newName is used only for the copy; a move keeps the sheet's name.
BOOL CXLControl::SheetMoveCopy(const CString& afterName, int bCopy, const CString& newName)
{
  const int after = m_pWorkbook ? m_pWorkbook->FindSheet(afterName) : -1;
  const CSheetData* active = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (after < 0 || active == nullptr)
    return Ignore("SheetMoveCopy: no such sheet", afterName), FALSE;
  if (bCopy == 0)
  {
    const int from = m_pWorkbook->GetActive();
    // Taking the sheet out shifts those behind it down by one. With A, B, C, D, moving A (0)
    // behind C (2) needs target 2, while moving D (3) behind A (0) needs target 1.
    m_pWorkbook->MoveSheet(from, from < after ? after : after + 1);
    return TRUE;
  }
  m_pWorkbook->InsertCopy(after + 1, *active, newName);
  return TRUE;
}

// Moves the active sheet to a position counted from 1. The other two arguments are ignored, so
// this overload does not copy.
BOOL CXLControl::SheetMoveCopy(int position, int, int)
{
  if (!m_pWorkbook || position < 1 || position > m_pWorkbook->GetSheetCount())
  {
    CString where;
    where.Format("position %d", position);
    return Ignore("SheetMoveCopy: no such position", where), FALSE;
  }
  m_pWorkbook->MoveSheet(m_pWorkbook->GetActive(), position - 1);
  return TRUE;
}

void CXLControl::SetXL(LONG row, LONG col, const CString& text, int)
{
  SetXL(row, col, 0, text, 0);
}

// Chooses the kind of cell from the text and replaces the cell's content while keeping its style,
// so formatting may be applied before or after the value. The last argument is ignored.
void CXLControl::SetXL(LONG row, LONG col, int nCode, const CString& text, int)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (sheet == nullptr)
    return Ignore("SetXL", GetCellName(row, col));
  CSheetCell cell;
  if (const CSheetCell* old = sheet->FindCell(row, col))
    cell.style = old->style;
  // The length test keeps a lone "=" from becoming a formula; it is stored as text.
  if (text.GetLength() > 1 && text.GetAt(0) == '=')
  {
    cell.kind = ESheetCellKind::Formula;
    cell.strText = text;
  }
  else if (text.GetAt(0) == '\'')
    cell.strText = text.Mid(1);
  else if (IsDecimalNumber(text.str()))
  {
    cell.kind = ESheetCellKind::Number;
    cell.dValue = _ttof(text);
    // Keeps the number of decimals typed, which the double cannot hold: "12.50" has its dot at 2
    // and length 5, so 5 - 2 - 1 = 2 decimals go with the value 12.5. A leading apostrophe avoids
    // this branch: "007" becomes the number 7, "'007" the text 007.
    const int dot = text.Find('.');
    cell.nDecimals = dot < 0 ? 0 : text.GetLength() - dot - 1;
  }
  else
    cell.strText = text;
  // Code 6 overrides the kept alignment with centre; other codes leave it alone.
  if (nCode == 6)
    cell.style.hAlign = ESheetHAlign::Centre;
  if (!sheet->SetCell(row, col, std::move(cell)))
  {
    CString where;
    where.Format("R%dC%d", row, col);
    Ignore("SetXL outside the sheet", where);
  }
}

CString CXLControl::GetCellStr(LONG row, LONG col) const
{
  return GetCellName(row, col);
}

// Column 0 is valid and both ends are included. The width test is written as a negated range so
// that NaN is refused too.
void CXLControl::SetCellWidth(LONG col1, LONG col2, double width)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (sheet == nullptr || col1 < 0 || col1 > col2 || col2 > kSheetLastColumn ||
      !(width >= 0.0 && width <= 255.0))
    return Ignore("SetCellWidth ignored", RangeName(0, col1, 0, col2));
  sheet->SetColumnWidth(col1, col2, width);
}

// Follows SetCellWidth for rows, with 409 as the largest height.
void CXLControl::SetCellHeight(LONG row1, LONG row2, double height)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (sheet == nullptr || row1 < 0 || row1 > row2 || row2 > kSheetLastRow ||
      !(height >= 0.0 && height <= 409.0))
    return Ignore("SetCellHeight ignored", RangeName(row1, 0, row2, 0));
  sheet->AddRowHeight(row1, row2, height);
}

// With nSetFont 0 only the bold flag is applied, and font and size stay unset in the style. Bold
// is written on every call, so nBold 0 asks for non-bold.
void CXLControl::SetFonts(LONG row1, LONG col1, LONG row2, LONG col2, double size, const CString& font,
                          int nSetFont, int nBold)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  if (sheet == nullptr || !range.IsValid())
    return Ignore("SetFonts ignored", RangeName(row1, col1, row2, col2));
  CSheetStyle style;
  if (nSetFont != 0)
  {
    // The take-off's misspelt "돋음체" means the font "돋움체".
    style.font = font == "돋음체" ? CString("돋움체") : font;
    // A size outside this range is left out without a diagnostic, while the font and bold flag
    // still apply.
    if (size > 0.0 && size <= 409.0)
      style.size = size;
  }
  style.bold = nBold != 0;
  sheet->AddStyle(range, style);
}

void CXLControl::SetFonts(LONG row, LONG col, double size, const CString& font, int nSetFont, int nBold)
{
  SetFonts(row, col, row, col, size, font, nSetFont, nBold);
}

// The code is cast straight to ESheetVAlign, so the accepted range 0 to 2 has to stay in step with
// that enum's values.
void CXLControl::SetVerAlign(LONG row1, LONG col1, LONG row2, LONG col2, int code)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  if (sheet == nullptr || !range.IsValid() || code < 0 || code > 2)
    return Ignore("SetVerAlign ignored", RangeName(row1, col1, row2, col2));
  CSheetStyle style;
  style.vAlign = static_cast<ESheetVAlign>(code);
  sheet->AddStyle(range, style);
}

void CXLControl::SetHoriAlign(LONG row1, LONG col1, LONG row2, LONG col2, int code)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  // Codes 0 to 3 and 6 pass to the cast below; 4 and 5 are refused although they lie inside the
  // range.
  if (sheet == nullptr || !range.IsValid() || code < 0 || code == 4 || code == 5 || code > 6)
    return Ignore("SetHoriAlign ignored", RangeName(row1, col1, row2, col2));
  CSheetStyle style;
  style.hAlign = static_cast<ESheetHAlign>(code);
  sheet->AddStyle(range, style);
}

void CXLControl::SetMergeCell(LONG row1, LONG col1, LONG row2, LONG col2)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  if (sheet == nullptr || !range.IsValid())
    return Ignore("SetMergeCell ignored", RangeName(row1, col1, row2, col2));
  // The new merge wins over existing ones it overlaps; the diagnostic only notes that they were
  // replaced.
  if (sheet->AddMerge(range) > 0)
    Ignore("merge replaced the merges it overlaps", RangeName(row1, col1, row2, col2));
}

void CXLControl::SetPrintMargin(double left, double right, double top, double bottom)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const auto ok = [](double v) { return v >= 0.0 && v < 100.0; };
  // All four margins are checked before any is stored, so one bad value leaves the whole print
  // setup unchanged. NaN fails both comparisons in ok.
  if (sheet == nullptr || !ok(left) || !ok(right) || !ok(top) || !ok(bottom))
    return Ignore("SetPrintMargin ignored", CString());
  CSheetPrintSetup& print = sheet->GetPrint();
  print.dLeft = left;
  print.dRight = right;
  print.dTop = top;
  print.dBottom = bottom;
}

namespace
{
// Translates the caller's style and weight codes. Only style 1 with one of the four listed weights
// is accepted; otherwise border stays untouched and the callers refuse the whole call.
bool BorderOf(int style, int weight, CSheetBorder& border)
{
  if (style != 1)
    return false;
  switch (weight)
  {
  case 1:
    border.weight = ESheetBorderWeight::Hairline;
    return true;
  case 2:
    border.weight = ESheetBorderWeight::Thin;
    return true;
  case -4138:
    border.weight = ESheetBorderWeight::Medium;
    return true;
  case 4:
    border.weight = ESheetBorderWeight::Thick;
    return true;
  default:
    return false;
  }
}

// The cells that carry an edge of a range: its first or last row or column.
CSheetBorderRecord EdgeRecord(const CSheetRange& r, ESheetEdge edge, const CSheetBorder& border)
{
  // Shrinks the range to the single row or column along the edge: for rows 2-5 and columns 1-3,
  // Bottom gives row 5, columns 1-3.
  CSheetRange line = r;
  switch (edge)
  {
  case ESheetEdge::Left:
    line.nCol2 = r.nCol1;
    break;
  case ESheetEdge::Top:
    line.nRow2 = r.nRow1;
    break;
  case ESheetEdge::Bottom:
    line.nRow1 = r.nRow2;
    break;
  case ESheetEdge::Right:
    line.nCol1 = r.nCol2;
    break;
  }
  return {line, edge, border};
}
} // namespace

// Draws one edge of the range as a whole, not of each cell in it.
void CXLControl::CellLine(LONG row1, LONG col1, LONG row2, LONG col2, int edge, int style, int weight)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  CSheetBorder border;
  if (sheet == nullptr || !range.IsValid() || edge < 7 || edge > 10 || !BorderOf(style, weight, border))
    return Ignore("CellLine ignored", RangeName(row1, col1, row2, col2));
  // The order matters: edge codes 7 to 10 index this table after subtracting 7, so 9 picks Bottom.
  // The check above keeps the index within it.
  static constexpr ESheetEdge kEdges[] = {ESheetEdge::Left, ESheetEdge::Top, ESheetEdge::Bottom,
                                          ESheetEdge::Right};
  sheet->AddBorder(EdgeRecord(range, kEdges[edge - 7], border));
}

// Draws the four outer edges with the same border and adds none between inner cells. The unnamed
// argument before weight is ignored.
void CXLControl::CellOutLine(LONG row1, LONG col1, LONG row2, LONG col2, int style, int, int weight)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetRange range{row1, col1, row2, col2};
  CSheetBorder border;
  if (sheet == nullptr || !range.IsValid() || !BorderOf(style, weight, border))
    return Ignore("CellOutLine ignored", RangeName(row1, col1, row2, col2));
  for (ESheetEdge e : {ESheetEdge::Left, ESheetEdge::Top, ESheetEdge::Bottom, ESheetEdge::Right})
    sheet->AddBorder(EdgeRecord(range, e, border));
}

void CXLControl::DeleteRowLineDirect(LONG first, LONG count)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (sheet == nullptr || first < 0 || first > kSheetLastRow || count <= 0)
    return Ignore("DeleteRowLineDirect ignored", RangeName(first, 0, first + count - 1, 0));
  sheet->DeleteRows(first, count);
  // The sheet has already lost its rows; the workbook is now told of the same change so that
  // references to this sheet follow. false marks a deletion, where InsertCopyRowLine passes true.
  m_pWorkbook->MoveReferencesTo(*sheet, {false, first, count});
}

// Inserts a copy of srcCount rows at destRow; source and destination are both on the active sheet.
void CXLControl::InsertCopyRowLine(LONG srcFirst, LONG srcCount, LONG destRow)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  if (sheet == nullptr || srcFirst < 0 || srcFirst > kSheetLastRow || srcCount <= 0 || destRow < 0 ||
      destRow > kSheetLastRow)
    return Ignore("InsertCopyRowLine ignored", RangeName(srcFirst, 0, srcFirst + srcCount - 1, 0));
  sheet->InsertCopyOfRows(srcFirst, srcCount, destRow);
  // The shift starts at destRow, where rows were added, not at srcFirst: copying rows 4-6 to row
  // 10 reports 3 rows inserted at 10.
  m_pWorkbook->MoveReferencesTo(*sheet, {true, destRow, srcCount});
}

// Looks for the picture on the source's active sheet and adds it to this control's active sheet,
// so both must be selected beforehand. A null source or a bad cell name is recorded and gives
// FALSE.
BOOL CXLControl::CopyPicture(const CXLControl* source, const CString& pictureName, const CString& cellName)
{
  CSheetData* sheet = m_pWorkbook ? m_pWorkbook->GetActiveSheet() : nullptr;
  const CSheetWorkbook* from = source ? source->GetWorkbook() : nullptr;
  const CSheetData* fromSheet = from ? from->GetActiveSheet() : nullptr;
  const CSheetPicture* picture = fromSheet ? fromSheet->FindPicture(pictureName) : nullptr;
  LONG row = 0;
  LONG col = 0;
  if (sheet == nullptr || picture == nullptr || !ParseCellName(cellName, row, col))
    return Ignore("CopyPicture: picture \"" + pictureName + "\" not copied", cellName), FALSE;
  // Copied before AddPicture changes the sheet, since source may be this same control. Only the
  // anchor cell changes; the other properties come from the original.
  CSheetPicture copy = *picture;
  copy.nRow = row;
  copy.nCol = col;
  sheet->AddPicture(std::move(copy));
  return TRUE;
}

// The options live in the workbook, so call this after NewXL or OpenXL; without a workbook they
// are dropped with no diagnostic.
void CXLControl::SetRenderOptions(const CRenderOptions& options)
{
  if (m_pWorkbook)
    m_pWorkbook->GetContext().render = options;
}

// Returns the one shared viewer instance, the same for every control; the caller must not delete
// it.
CWmfViewerDlg* CXLControl::GetWmfViewer()
{
  return &CWmfViewerDlg::GetInstance();
}
