// Benchmarks of the PDF writer's content streams: a page of many short strokes written by
// CPdfContent (numbers by std::to_chars, deflated by libdeflate) against cairo's PDF surface drawing
// the same strokes, a page of short labels, and libdeflate's levels on the strokes' stream (size as
// a counter).
#include "PdfContent.h"
#include "PdfFontFace.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <libdeflate.h>

#include <string>

namespace
{

constexpr int kPolylines = 20000;
constexpr double kWidthPt = 1190.55, kHeightPt = 841.89; // A3 landscape

// Polylines of four segments with coordinates of a drawing scaled to paper (no round numbers), a
// colour and a width change every 100 polylines, as a drawing's layers come.
template <class MoveTo, class LineTo, class Stroke, class Pen>
void DrawPage(MoveTo moveTo, LineTo lineTo, Stroke stroke, Pen pen)
{
  for (int i = 0; i < kPolylines; ++i)
  {
    if (i % 100 == 0)
      pen((i / 100) % 3 == 0 ? 1.0 : 0.0, (i / 100) % 3 == 1 ? 0.5 : 0.0, (i / 100) % 3 == 2 ? 1.0 : 0.0,
          0.18 + 0.07 * ((i / 100) % 4));
    const double x = 20.0 + (i % 113) * 10.0371, y = 20.0 + (i / 113) * 4.5179;
    moveTo(x, y);
    lineTo(x + 3.1416, y + 0.2718);
    lineTo(x + 6.0221, y + 1.6021);
    lineTo(x + 6.6743, y + 3.9860);
    lineTo(x + 2.9979, y + 4.1357);
    stroke();
  }
}

std::string PageStream()
{
  CPdfContent content(kWidthPt, kHeightPt);
  std::string stream;
  DrawPage([&](double x, double y) { content.MoveTo(x, y); },
           [&](double x, double y) { content.LineTo(x, y); }, [&] { content.Stroke(); },
           [&](double r, double g, double b, double w)
           {
             content.SetStrokeRgb(r, g, b);
             content.SetLineWidth(w);
           });
  return content.Finish().strContent;
}

void BM_PdfContentLines(benchmark::State& state)
{
  for (auto _ : state)
  {
    CPdfContent content(kWidthPt, kHeightPt);
    DrawPage([&](double x, double y) { content.MoveTo(x, y); },
             [&](double x, double y) { content.LineTo(x, y); }, [&] { content.Stroke(); },
             [&](double r, double g, double b, double w)
             {
               content.SetStrokeRgb(r, g, b);
               content.SetLineWidth(w);
             });
    const CPdfPage page = content.Finish();
    state.counters["bytes"] = static_cast<double>(page.strContent.size());
    benchmark::DoNotOptimize(page.strContent.data());
  }
}
BENCHMARK(BM_PdfContentLines)->Unit(benchmark::kMillisecond);

cairo_status_t CountBytes(void* closure, const unsigned char*, unsigned int length)
{
  *static_cast<std::size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

void BM_CairoPdfLines(benchmark::State& state)
{
  for (auto _ : state)
  {
    std::size_t bytes = 0;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(CountBytes, &bytes, kWidthPt, kHeightPt);
    cairo_t* cr = cairo_create(surface);
    DrawPage([&](double x, double y) { cairo_move_to(cr, x, y); },
             [&](double x, double y) { cairo_line_to(cr, x, y); }, [&] { cairo_stroke(cr); },
             [&](double r, double g, double b, double w)
             {
               cairo_set_source_rgb(cr, r, g, b);
               cairo_set_line_width(cr, w);
             });
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(BM_CairoPdfLines)->Unit(benchmark::kMillisecond);

// 10,000 labels of 8 glyphs of DejaVu Sans (the widths read once, in the shared cache), every
// fourth with a glyph moved off its advance (a TJ adjustment) and every eighth with one on a lower
// line (a Td).
void BM_PdfContentText(benchmark::State& state)
{
  const CPdfFontKey font{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};
  CPdfFontCache fonts;
  std::vector<CPdfGlyph> glyphs;
  for (std::uint32_t g = 0; g < 8; ++g)
    glyphs.push_back({36 + g, 0.7 * g, 0.0, std::string(1, static_cast<char>('A' + g))});
  for (auto _ : state)
  {
    CPdfContent content(kWidthPt, kHeightPt, fonts);
    for (int i = 0; i < 10000; ++i)
    {
      glyphs[3].x = i % 4 == 0 ? 2.25 : 2.1;
      glyphs[7].y = i % 8 == 0 ? -1.2 : 0.0;
      const double size = 2.5 + (i % 3) * 0.5;
      content.ShowGlyphs(font, {size, 0.0, 0.0, size, 20.0 + (i % 50) * 23.117, 20.0 + (i / 50) * 4.0313},
                         glyphs.data(), static_cast<int>(glyphs.size()));
    }
    const CPdfPage page = content.Finish();
    state.counters["bytes"] = static_cast<double>(page.strContent.size());
  }
}
BENCHMARK(BM_PdfContentText)->Unit(benchmark::kMillisecond);

// The page's stream inflated once, then deflated at the level given.
void BM_PdfDeflateLevel(benchmark::State& state)
{
  const std::string deflated = PageStream();
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  std::string raw(deflated.size() * 20, '\0');
  std::size_t length = 0;
  libdeflate_zlib_decompress(decompressor, deflated.data(), deflated.size(), raw.data(), raw.size(), &length);
  libdeflate_free_decompressor(decompressor);
  raw.resize(length);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(static_cast<int>(state.range(0)));
  std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  std::size_t size = 0;
  for (auto _ : state)
  {
    size = libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size());
    benchmark::DoNotOptimize(size);
  }
  libdeflate_free_compressor(compressor);
  state.counters["raw"] = static_cast<double>(raw.size());
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PdfDeflateLevel)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

} // namespace
