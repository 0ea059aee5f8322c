// The writer on a calculation-style workbook: 30 sheets of 400 verdict and table lines (merges,
// numbers, colours, one figure each) and one 10,000-line listing sheet. Measures the mark-up
// throughput (lines per second), SaveAs, and libxlsxwriter alone writing the same cells, merges,
// formats and pictures, so that SaveAs can be held to at most twice the library's own time.
#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetWorkbook.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <tuple>
#include <unistd.h>

namespace
{

constexpr int kSheets = 30;
constexpr int kLinesPerSheet = 400;
constexpr int kListingLines = 10000;

CSkedra Figure()
{
  CSkedra c;
  c.Rectangle(0, 0, 120, 60);
  for (int i = 0; i < 12; ++i)
    c.LineTo(i * 10.0, 0, i * 10.0 + 5, 60);
  c.TextOut(10, 50, "단면도");
  return c;
}

// Fills the workbook as the check writers do, with or without the figures; returns the number of
// lines written.
long FillWorkbook(CXLControl& xl, bool figures = true)
{
  xl.NewXL();
  long lines = 0;
  const CSkedra figure = Figure();
  for (int s = 0; s < kSheets; ++s)
  {
    if (s > 0)
    {
      xl.AddSheet();
      xl.SetActiveSheet(2);
      xl.SheetMoveCopy(s + 1, 0, 0);
    }
    CString name;
    name.Format("%d. 검토", s + 1);
    xl.SetSheetName(name, 100);
    CXLFormatText t(&xl, 0, 0);
    t.SetRowPerPage(46);
    t.AddFormatText("$h$tb13%d. 버팀보 검토$n$n", s + 1);
    t.PushRow();
    if (figures)
      t.InsertSkedra(&figure, nullptr, 10, 14);
    t.PopRow();
    for (int i = 0; i < kLinesPerSheet; ++i)
    {
      t.GoPosition(-1, 2);
      switch (i % 4)
      {
      case 0:
        t.AddFormatText("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", i, 119.8 + i);
        break;
      case 1:
        t.AddFormatText(
            "$h$r$c fca $m+01=$m+01$me2$f3%.3f$m+03%s$m+01$r%s$r$me2$f3%.3f$m+03%s$m+01$r$r$r$a$#05%s$n",
            140.0, "MPa", "≥", 98.765 + i, "MPa", "∴O.K");
        break;
      case 2:
        t.AddFormatText("$h$me1$c%s$m+02$me2$c휨응력$m+03$me1$c%s$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$"
                        "me3$c$f2%.2f$m+04$me1$c$a$#03%s$m+02$me4$c%s$m+05$n",
                        "흙막이벽", "MPa", 120.5, 110.0, 0.91, "N.G", "H-300");
        break;
      default:
        t.AddFormatText(
            "$h$cγ$m+02$c=$m+01$c($m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$n",
            "1.800×2.000", "1.900×3.000", "2.000×1.500");
        break;
      }
      ++lines;
    }
  }
  xl.AddSheet();
  xl.SetActiveSheet(2);
  xl.SheetMoveCopy(kSheets + 1, 0, 0);
  xl.SetSheetName("OUTPUT", 100);
  xl.SetCellHeight(1, 65535, 8.0);
  xl.SetFonts(0, 0, 65535, 25, 6, "돋움체", 1, 0);
  CXLFormatText t(&xl, 0, 0);
  t.SetRowPerPage(88);
  for (int i = 0; i < kListingLines; ++i)
  {
    if (i % 80 == 0)
      t.AddFormatText("$s+%d", 86);
    t.AddFormatText("$h%s%5d%12.3f%12.3f%12.3f$n", "  ", i, i * 0.25, -i * 0.125, i * 1.5);
    ++lines;
  }
  return lines;
}

std::string BenchFolder()
{
  CString name;
  name.Format("ksar-sheet-bench-%d", static_cast<int>(::getpid()));
  const auto dir = std::filesystem::temp_directory_path() / name.GetString();
  std::filesystem::create_directories(dir);
  return dir.string();
}

void BM_MarkupThroughput(benchmark::State& state)
{
  long lines = 0;
  for (auto _ : state)
  {
    CXLControl xl(0);
    lines += FillWorkbook(xl);
    benchmark::DoNotOptimize(xl.GetWorkbook());
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MarkupThroughput)->Unit(benchmark::kMillisecond);

// libxlsxwriter alone writing the cells, merges and formats of the workbook (and the pictures as
// PNG bytes rendered beforehand): one format per look, the cells in order, the merges.
void WriteWithLibraryAlone(const CSheetWorkbook& book, const std::vector<BYTE>& png,
                           const std::string& folder)
{
  const std::string path = folder + "/alone.xlsx";
  lxw_workbook_options wo{};
  wo.tmpdir = const_cast<char*>(folder.c_str());
  lxw_workbook* wb = workbook_new_opt(path.c_str(), &wo);
  std::map<std::tuple<bool, COLORREF, int, int>, lxw_format*> formats;
  const auto format = [&](const CSheetCell& c)
  {
    const auto key =
        std::tuple(c.style.bold.value_or(false), c.style.colour.value_or(0),
                   static_cast<int>(c.style.hAlign.value_or(ESheetHAlign::General)), c.nDecimals);
    lxw_format*& f = formats[key];
    if (f == nullptr)
    {
      f = workbook_add_format(wb);
      format_set_font_name(f, "돋움");
      if (std::get<0>(key))
        format_set_bold(f);
      format_set_font_color(f, std::get<1>(key));
      if (std::get<2>(key) == 2)
        format_set_align(f, LXW_ALIGN_CENTER);
      if (c.nDecimals >= 0)
        format_set_num_format(f, c.nDecimals == 2 ? "0.00" : "0.000");
    }
    return f;
  };
  for (int s = 0; s < book.GetSheetCount(); ++s)
  {
    const CSheetData& sheet = *book.GetSheet(s);
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.GetName().GetString());
    // Merged cells take the format of their first cell, as the library's own guide writes them.
    for (const CSheetRange& m : sheet.GetMerges())
    {
      const CSheetCell* first = sheet.FindCell(m.nRow1, m.nCol1);
      worksheet_merge_range(ws, m.nRow1, m.nCol1, m.nRow2, m.nCol2, "", first ? format(*first) : nullptr);
    }
    for (const auto& [pos, cell] : sheet.GetCells())
    {
      if (cell.kind == ESheetCellKind::Number)
        worksheet_write_number(ws, pos.first, pos.second, cell.dValue, format(cell));
      else
        worksheet_write_string(ws, pos.first, pos.second, cell.strText.GetString(), format(cell));
    }
    for (const CSheetPicture& p : sheet.GetPictures())
      worksheet_insert_image_buffer(ws, p.nRow, p.nCol, png.data(), png.size());
  }
  workbook_close(wb);
}

// SaveAs against the library alone on the same workbook in the same run; the counter "x library"
// is the ratio of the two times (the target is at most 2). Argument 1: with the figures, whose
// rendering the library alone does not do.
void BM_SaveAs(benchmark::State& state)
{
  const bool figures = state.range(0) != 0;
  CXLControl xl(0);
  FillWorkbook(xl, figures);
  xl.GetWorkbook()->GetContext().tCreated = 1700000000;
  CRenderOptions options;
  options.nPixelWidth = 1400;
  const std::vector<BYTE> png = RenderPng(Figure(), options);
  const std::string folder = BenchFolder();
  double ours = 0.0;
  double library = 0.0;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    xl.SaveAs((folder + "/bench.xlsx").c_str());
    const auto t1 = std::chrono::steady_clock::now();
    state.PauseTiming();
    WriteWithLibraryAlone(*xl.GetWorkbook(), png, folder);
    const auto t2 = std::chrono::steady_clock::now();
    state.ResumeTiming();
    ours += std::chrono::duration<double>(t1 - t0).count();
    library += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["x library"] = library > 0.0 ? ours / library : 0.0;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
