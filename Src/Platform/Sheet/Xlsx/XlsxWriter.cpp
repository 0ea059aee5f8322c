// The .xlsx writer: the only file that includes libxlsxwriter. It resolves the model's records
// into cell formats, column defaults and row heights, evaluates formula results, renders canvases
// to PNG, and writes through a save object so the previous file survives any failure.
#include "Xlsx/XlsxWriter.h"

#include "Exceptions.h"
#include "SaveFile.h"
#include "Workbook/FormulaEvaluator.h"
#include "Workbook/SheetNames.h"
#include "Workbook/SheetWorkbook.h"
#include "Xlsx/PictureRaster.h"

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{

const char* const kSaveFailed = "엑셀 파일을 저장할 수 없습니다.";
// Cells a border record may paint; a larger one is left out with a diagnostic.
constexpr LONGLONG kMaxBorderCells = 1'000'000;

[[noreturn]] void Fail(const CString& reason)
{
  throw CException(CString(kSaveFailed) + " " + reason);
}

// A spreadsheet colour 0xRRGGBB of a COLORREF.
lxw_color_t ColourOf(COLORREF c)
{
  return (static_cast<lxw_color_t>(GetRValue(c)) << 16) | (static_cast<lxw_color_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

uint8_t BorderOf(ESheetBorderWeight w)
{
  switch (w)
  {
  case ESheetBorderWeight::Hairline:
    return LXW_BORDER_HAIR;
  case ESheetBorderWeight::Thin:
    return LXW_BORDER_THIN;
  case ESheetBorderWeight::Medium:
    return LXW_BORDER_MEDIUM;
  case ESheetBorderWeight::Thick:
    return LXW_BORDER_THICK;
  }
  return LXW_BORDER_THIN;
}

// Column widths count digits of the default 11-point font; a cell keeps about this much of its
// width as margins.
constexpr double kDefaultFontSize = 11.0;
// The format's standard row height (points), and the step that marks it fixed.
constexpr double kStandardRowHeight = 15.0;
constexpr double kFixedHeightStep = 0.001;
constexpr double kCellMargin = 0.7;

// "0", "0.0", "0.00" ... for a count of decimals.
CString NumberFormatOf(int decimals)
{
  if (decimals <= 0)
    return "0";
  return "0." + CString('0', decimals);
}

// The formats of a workbook, one per distinct look.
class CFormatCache
{
public:
  explicit CFormatCache(lxw_workbook* book) : m_book(book) {}

  lxw_format* Get(const CSheetStyle& s, int decimals)
  {
    const Key key{s, decimals};
    const std::size_t hash = Hash(key);
    for (auto [it, end] = m_formats.equal_range(hash); it != end; ++it)
      if (it->second.first == key)
        return it->second.second;
    lxw_format* f = workbook_add_format(m_book);
    if (s.font)
      format_set_font_name(f, s.font->GetString());
    if (s.size)
      format_set_font_size(f, *s.size);
    if (s.bold.value_or(false))
      format_set_bold(f);
    if (s.italic.value_or(false))
      format_set_italic(f);
    if (s.colour)
      format_set_font_color(f, ColourOf(*s.colour));
    switch (s.hAlign.value_or(ESheetHAlign::General))
    {
    case ESheetHAlign::General:
      break;
    case ESheetHAlign::Left:
      format_set_align(f, LXW_ALIGN_LEFT);
      break;
    case ESheetHAlign::Centre:
      format_set_align(f, LXW_ALIGN_CENTER);
      break;
    case ESheetHAlign::Right:
      format_set_align(f, LXW_ALIGN_RIGHT);
      break;
    case ESheetHAlign::CentreAcross:
      format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
      break;
    }
    if (s.vAlign)
      format_set_align(f, *s.vAlign == ESheetVAlign::Top      ? LXW_ALIGN_VERTICAL_TOP
                          : *s.vAlign == ESheetVAlign::Bottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                              : LXW_ALIGN_VERTICAL_CENTER);
    if (const auto& e = s.edges[static_cast<std::size_t>(ESheetEdge::Left)])
      format_set_left(f, BorderOf(e->weight));
    if (const auto& e = s.edges[static_cast<std::size_t>(ESheetEdge::Top)])
      format_set_top(f, BorderOf(e->weight));
    if (const auto& e = s.edges[static_cast<std::size_t>(ESheetEdge::Bottom)])
      format_set_bottom(f, BorderOf(e->weight));
    if (const auto& e = s.edges[static_cast<std::size_t>(ESheetEdge::Right)])
      format_set_right(f, BorderOf(e->weight));
    if (s.fill)
    {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, ColourOf(*s.fill));
    }
    if (decimals >= 0)
      format_set_num_format(f, NumberFormatOf(decimals).GetString());
    m_formats.emplace(hash, std::pair(key, f));
    return f;
  }

private:
  struct Key
  {
    CSheetStyle style;
    int decimals = -1;
    bool operator==(const Key&) const = default;
  };
  static std::size_t Hash(const Key& k)
  {
    const CSheetStyle& s = k.style;
    std::size_t h = std::hash<int>()(k.decimals);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(s.font ? std::hash<CString>()(*s.font) : 1);
    mix(s.size ? std::hash<double>()(*s.size) : 2);
    mix(static_cast<std::size_t>(s.bold.value_or(false)) |
        static_cast<std::size_t>(s.italic.value_or(false)) << 1 |
        static_cast<std::size_t>(s.emphasis.value_or(false)) << 2);
    mix(s.colour ? *s.colour : 0x1000000u);
    mix(s.fill ? *s.fill : 0x1000000u);
    mix(s.hAlign ? static_cast<std::size_t>(*s.hAlign) : 99);
    mix(s.vAlign ? static_cast<std::size_t>(*s.vAlign) : 99);
    for (const auto& e : s.edges)
      mix(e ? static_cast<std::size_t>(e->weight) : 0);
    return h;
  }

  lxw_workbook* m_book;
  std::unordered_multimap<std::size_t, std::pair<Key, lxw_format*>> m_formats;
};

class CSheetWriter
{
public:
  CSheetWriter(CSheetWorkbook& book, const CSheetData& sheet, lxw_worksheet* ws, CFormatCache& formats)
      : m_book(book), m_sheet(sheet), m_ws(ws), m_formats(formats)
  {
  }

  // Everything but the pictures and the print setup, which wait for the rasters. Its diagnostics
  // are held back until then, so that the workbook lists them sheet by sheet in writing order.
  void WriteCells()
  {
    m_bHoldDiagnostics = true;
    Columns();
    Rows();
    WidenNumberCells();
    Merges();
    Cells();
  }

  // The rasters must live until the workbook is closed.
  void WritePicturesAndPrint(std::vector<CPictureRaster>& rasters)
  {
    m_bHoldDiagnostics = false;
    for (auto& [what, where] : m_held)
      m_book.AddDiagnostic(std::move(what), std::move(where));
    m_held.clear();
    Pictures(rasters);
    Print();
  }

private:
  static bool IsWide(LONG row1, LONG row2)
  {
    return row2 >= kSheetColumnWideRow && row1 <= kSheetColumnWideRow;
  }

  void Check(lxw_error e, const char* what)
  {
    if (e != LXW_NO_ERROR)
      Fail(CString(what) + ": " + lxw_strerror(e));
  }

  void Diagnose(const CString& what, LONG row, LONG col)
  {
    CString where = m_sheet.GetName() + "!" + GetCellName(row, col);
    if (m_bHoldDiagnostics)
      m_held.emplace_back(what, std::move(where));
    else
      m_book.AddDiagnostic(what, std::move(where));
  }

  // Column defaults: widths, and the styles of records that run down the whole column.
  void Columns()
  {
    std::set<LONG> columns;
    for (const auto& [c, w] : m_sheet.GetColumnWidths())
      columns.insert(c);
    std::vector<const CSheetStyleRecord*> wide;
    for (const CSheetStyleRecord& r : m_sheet.GetStyles())
      if (r.range.nRow1 == 0 && IsWide(r.range.nRow1, r.range.nRow2))
      {
        wide.push_back(&r);
        for (LONG c = r.range.nCol1; c <= r.range.nCol2; ++c)
          columns.insert(c);
      }
    for (LONG c : columns)
    {
      CSheetStyle style = m_sheet.GetDefaultStyle();
      bool styled = false;
      for (const CSheetStyleRecord* r : wide)
        if (c >= r->range.nCol1 && c <= r->range.nCol2)
        {
          style.Apply(r->style);
          styled = true;
        }
      Check(worksheet_set_column(m_ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 m_sheet.GetColumnWidth(c), styled ? m_formats.Get(style, -1) : nullptr),
            "column");
    }
  }

  // Heights: a record down the whole column sets the default height; rows above it keep theirs.
  void Rows()
  {
    double defaultHeight = m_sheet.GetDefaultRowHeight();
    LONG last = m_sheet.GetUsedRowEnd() - 1;
    for (const CSheetHeightRecord& h : m_sheet.GetRowHeights())
    {
      if (IsWide(h.nRow1, h.nRow2))
      {
        defaultHeight = h.dHeight;
        last = std::max(last, h.nRow1 - 1);
      }
      else
        last = std::max(last, h.nRow2);
    }
    // The format marks a height fixed only when it differs from the standard one, so a fixed
    // standard height is written a thousandth of a point above it.
    if (m_sheet.GetPrint().bFixedRowHeights && defaultHeight == kStandardRowHeight)
      defaultHeight += kFixedHeightStep;
    if (defaultHeight != kStandardRowHeight)
      worksheet_set_default_row(m_ws, defaultHeight, LXW_FALSE);
    for (LONG r = 0; r <= std::min(last, kSheetLastRow); ++r)
    {
      double h = m_sheet.GetRowHeight(r);
      if (m_sheet.GetPrint().bFixedRowHeights && h == kStandardRowHeight)
        h += kFixedHeightStep;
      if (h != defaultHeight)
        Check(worksheet_set_row(m_ws, static_cast<lxw_row_t>(r), h, nullptr), "row");
    }
  }

  lxw_format* FormatAt(LONG row, LONG col, int decimals)
  {
    return m_formats.Get(StyleAt(row, col), decimals);
  }

  // The effective style; in a merged range "centre across" is the centre of the merge (spreadsheet
  // programs clip a merged cell centred across itself).
  CSheetStyle StyleAt(LONG row, LONG col) const
  {
    CSheetStyle style = m_sheet.GetEffectiveStyle(row, col);
    if (style.hAlign == ESheetHAlign::CentreAcross && m_sheet.FindMerge(row, col))
      style.hAlign = ESheetHAlign::Centre;
    return style;
  }

  // The printed width (column units) a number needs at its cell's font size: its digits at the
  // width of the default font's digit, scaled by the size, and the cell's margins.
  double NeededWidth(const CSheetCell& cell, LONG row, LONG col) const
  {
    CString text;
    text.Format("%.*f", std::max(cell.nDecimals, 0), cell.dValue);
    const double dSize = m_sheet.GetEffectiveStyle(row, col).size.value_or(kDefaultFontSize);
    return static_cast<double>(text.GetLength()) * dSize / kDefaultFontSize + kCellMargin;
  }

  bool IsFree(LONG row, LONG col) const
  {
    if (m_sheet.GetCells().count({row, col}))
      return false;
    for (const CSheetRange& m : m_merges)
      if (m.Contains(row, col))
        return false;
    return true;
  }

  // Whether a border runs down the right edge of the range's last column on one of its rows.
  bool HasRightBorder(const CSheetRange& range) const
  {
    for (LONG r = range.nRow1; r <= range.nRow2; ++r)
      if (m_sheet.GetEffectiveStyle(r, range.nCol2).edges[static_cast<std::size_t>(ESheetEdge::Right)])
        return true;
    return false;
  }

  // A number wider than its cell (or merge) would print as "###": its range is widened into the
  // empty cells to its right on its rows until it fits, or as far as they are empty. A table's
  // cell keeps its frame: no range is widened past a border on its right edge.
  void WidenNumberCells()
  {
    m_merges = m_sheet.GetMerges();
    for (const auto& [pos, cell] : m_sheet.GetCells())
    {
      if (cell.kind != ESheetCellKind::Number)
        continue;
      CSheetRange range{pos.first, pos.second, pos.first, pos.second};
      CSheetRange* pMerge = nullptr;
      for (CSheetRange& m : m_merges)
        if (m.nRow1 == pos.first && m.nCol1 == pos.second)
          pMerge = &m;
      if (pMerge)
        range = *pMerge;
      else if (m_sheet.FindMerge(pos.first, pos.second))
        continue; // a number inside a merge it does not start is not shown
      double dWidth = 0;
      for (LONG c = range.nCol1; c <= range.nCol2; ++c)
        dWidth += m_sheet.GetColumnWidth(c);
      const double dNeeded = NeededWidth(cell, pos.first, pos.second);
      const LONG nCol2 = range.nCol2;
      while (dWidth < dNeeded && range.nCol2 + 1 <= kSheetLastColumn && !HasRightBorder(range))
      {
        bool bFree = true;
        for (LONG r = range.nRow1; r <= range.nRow2 && bFree; ++r)
          bFree = IsFree(r, range.nCol2 + 1);
        if (!bFree)
          break;
        ++range.nCol2;
        dWidth += m_sheet.GetColumnWidth(range.nCol2);
      }
      if (range.nCol2 == nCol2)
        continue;
      if (pMerge)
        *pMerge = range;
      else
        m_merges.push_back(range);
    }
  }

  // Merges go first: the merge writes blanks over its cells, and the cells written after it keep
  // their values; a merged cell whose own look differs (a border) is written again with it.
  void Merges()
  {
    for (const CSheetRange& m : m_merges)
    {
      const CSheetStyle first = StyleAt(m.nRow1, m.nCol1);
      Check(worksheet_merge_range(m_ws, static_cast<lxw_row_t>(m.nRow1), static_cast<lxw_col_t>(m.nCol1),
                                  static_cast<lxw_row_t>(m.nRow2), static_cast<lxw_col_t>(m.nCol2), "",
                                  m_formats.Get(first, -1)),
            "merge");
      // Only the borders of the other cells show; their other marks are the first cell's.
      if (m_sheet.GetBorders().empty())
        continue;
      for (LONG row = m.nRow1; row <= m.nRow2; ++row)
        for (LONG col = m.nCol1; col <= m.nCol2; ++col)
        {
          if (row == m.nRow1 && col == m.nCol1)
            continue;
          CSheetStyle own = first;
          own.edges = m_sheet.GetEffectiveStyle(row, col).edges;
          if (own.edges != first.edges)
            Check(worksheet_write_blank(m_ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                        m_formats.Get(own, -1)),
                  "blank");
        }
    }
  }

  void Cells()
  {
    // Every cell with content, and every other cell a border paints.
    std::set<std::pair<LONG, LONG>> blanks;
    for (const CSheetBorderRecord& b : m_sheet.GetBorders())
    {
      const CSheetRange& r = b.range;
      if (static_cast<LONGLONG>(r.nRow2 - r.nRow1 + 1) * (r.nCol2 - r.nCol1 + 1) > kMaxBorderCells)
      {
        Diagnose("border over too many cells left out", r.nRow1, r.nCol1);
        continue;
      }
      for (LONG row = r.nRow1; row <= r.nRow2; ++row)
        for (LONG col = r.nCol1; col <= r.nCol2; ++col)
          blanks.insert({row, col});
    }
    CSheetFormulaEvaluator evaluator(m_sheet);
    for (const auto& [pos, cell] : m_sheet.GetCells())
    {
      blanks.erase(pos);
      const auto row = static_cast<lxw_row_t>(pos.first);
      const auto col = static_cast<lxw_col_t>(pos.second);
      switch (cell.kind)
      {
      case ESheetCellKind::Number:
        Check(worksheet_write_number(m_ws, row, col, cell.dValue,
                                     FormatAt(pos.first, pos.second, cell.nDecimals)),
              "number");
        break;
      case ESheetCellKind::Text:
        if (cell.strText.IsEmpty())
          Check(worksheet_write_blank(m_ws, row, col, FormatAt(pos.first, pos.second, -1)), "blank");
        else
          Check(worksheet_write_string(m_ws, row, col, cell.strText.GetString(),
                                       FormatAt(pos.first, pos.second, -1)),
                "text");
        break;
      case ESheetCellKind::Formula:
      {
        // Without a result the cached value is an empty text, never a misleading 0.
        const std::optional<double> v = evaluator.Evaluate(pos.first, pos.second);
        if (evaluator.IsCircular(pos.first, pos.second))
          Diagnose("formula refers to its own cell: no result written", pos.first, pos.second);
        lxw_format* f = FormatAt(pos.first, pos.second, cell.nDecimals);
        Check(v ? worksheet_write_formula_num(m_ws, row, col, cell.strText.GetString(), f, *v)
                : worksheet_write_formula_str(m_ws, row, col, cell.strText.GetString(), f, ""),
              "formula");
        break;
      }
      }
    }
    for (const auto& [r, c] : blanks)
      Check(worksheet_write_blank(m_ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                  FormatAt(r, c, -1)),
            "blank");
  }

  void Pictures(std::vector<CPictureRaster>& rasters)
  {
    const auto& pictures = m_sheet.GetPictures();
    for (std::size_t i = 0; i < pictures.size() && i < rasters.size(); ++i)
    {
      const CSheetPicture& p = pictures[i];
      CPictureRaster& raster = rasters[i];
      if (raster.png.empty())
      {
        Diagnose(raster.strProblem, p.nRow, p.nCol);
        continue;
      }
      lxw_image_options io{};
      io.x_scale = io.y_scale = raster.dScale;
      io.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
      Check(worksheet_insert_image_buffer_opt(m_ws, static_cast<lxw_row_t>(p.nRow),
                                              static_cast<lxw_col_t>(p.nCol), raster.png.data(),
                                              raster.png.size(), &io),
            "picture");
    }
  }

  void Print()
  {
    const CSheetPrintSetup& print = m_sheet.GetPrint();
    worksheet_set_margins(m_ws, print.dLeft / 2.54, print.dRight / 2.54, print.dTop / 2.54,
                          print.dBottom / 2.54);
    worksheet_set_paper(m_ws, 9);
    if (print.bPortrait)
      worksheet_set_portrait(m_ws);
    else
      worksheet_set_landscape(m_ws);
    if (print.bFitPage)
      worksheet_fit_to_pages(m_ws, 1, 1);
    else if (print.bFitWidth)
      worksheet_fit_to_pages(m_ws, 1, 0);
    if (print.bHasPrintArea)
      Check(worksheet_print_area(m_ws, static_cast<lxw_row_t>(print.printArea.nRow1),
                                 static_cast<lxw_col_t>(print.printArea.nCol1),
                                 static_cast<lxw_row_t>(print.printArea.nRow2),
                                 static_cast<lxw_col_t>(print.printArea.nCol2)),
            "print area");
    m_breaks.clear();
    for (LONG b : print.breaks)
      if (b > 0 && m_breaks.size() < LXW_BREAKS_MAX)
        m_breaks.push_back(static_cast<lxw_row_t>(b));
    if (print.breaks.size() > LXW_BREAKS_MAX)
      Diagnose("page breaks beyond the format's 1023 left out", 0, 0);
    if (!m_breaks.empty())
    {
      m_breaks.push_back(0);
      Check(worksheet_set_h_pagebreaks(m_ws, m_breaks.data()), "page breaks");
    }
  }

  CSheetWorkbook& m_book;
  const CSheetData& m_sheet;
  lxw_worksheet* m_ws;
  CFormatCache& m_formats;
  std::vector<CSheetRange> m_merges; // the sheet's merges, numbers' ranges widened to fit
  std::vector<lxw_row_t> m_breaks;
  bool m_bHoldDiagnostics = false;
  std::vector<std::pair<CString, CString>> m_held; // what and where
};

// Closes a workbook that was not closed (the file is then incomplete and discarded).
struct CBookCloser
{
  lxw_workbook* book = nullptr;
  ~CBookCloser()
  {
    if (book)
      workbook_close(book);
  }
};

CString FolderOf(const CString& path)
{
  const int slash = path.ReverseFind('/');
  return slash < 0 ? CString(".") : slash == 0 ? CString("/") : path.Left(slash);
}

} // namespace

void WriteXlsxWorkbook(CSheetWorkbook& workbook, const CString& path)
{
  CString target = path;
  target.Replace('\\', '/');
  // A file its owner made read-only is not replaced, whoever runs the program.
  struct stat st
  {
  };
  if (::stat(target.GetString(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0)
    Fail("읽기 전용 파일입니다: " + target);
  std::unique_ptr<CSaveFile> save;
  try
  {
    save = std::make_unique<CSaveFile>(target);
  }
  catch (const CException& e)
  {
    Fail(e.what());
  }
  const CString temp = save->GetFilePath();
  CString folder = FolderOf(target);

  lxw_workbook_options options{};
  options.tmpdir = folder.GetBuffer();
  CBookCloser closer;
  closer.book = workbook_new_opt(temp.GetString(), &options);
  if (closer.book == nullptr)
    Fail("통합 문서를 만들 수 없습니다.");

  lxw_doc_properties properties{};
  properties.created =
      workbook.GetContext().tCreated != 0 ? workbook.GetContext().tCreated : std::time(nullptr);
  workbook_set_properties(closer.book, &properties);

  // The pictures render on the workers while this thread writes the cells; each sheet's pictures
  // follow in order, so the file is the same whichever thread rendered what.
  CWorkbookPictureRender pictures(workbook);
  CFormatCache formats(closer.book);
  std::vector<std::unique_ptr<CSheetWriter>> writers;
  for (int i = 0; i < workbook.GetSheetCount(); ++i)
  {
    const CSheetData& sheet = *workbook.GetSheet(i);
    lxw_worksheet* ws = workbook_add_worksheet(closer.book, sheet.GetName().GetString());
    if (ws == nullptr)
      Fail("시트 이름을 쓸 수 없습니다: " + sheet.GetName());
    writers.push_back(std::make_unique<CSheetWriter>(workbook, sheet, ws, formats));
    writers.back()->WriteCells();
    if (i == workbook.GetActive())
      worksheet_activate(ws);
  }
  std::vector<std::vector<CPictureRaster>> rasters = pictures.Finish();
  for (std::size_t i = 0; i < writers.size(); ++i)
    writers[i]->WritePicturesAndPrint(rasters[i]);
  lxw_workbook* book = closer.book;
  closer.book = nullptr;
  if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR)
    Fail(lxw_strerror(e));
  try
  {
    save->Commit();
  }
  catch (const CException& e)
  {
    Fail(e.what());
  }
}
