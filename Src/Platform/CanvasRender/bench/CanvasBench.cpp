// Benchmarks of the canvas on 100,000 entities: drawing, trimming, dumping and rendering to PNG.
#include "CanvasRender.h"
#include "Dump/SkedraDump.h"
#include "Skedra/Skedra.h"

#include <benchmark/benchmark.h>

namespace
{

// Each benchmark fills a canvas through DrawField and times one operation on it. Only BM_Draw
// fills inside its timed loop; the others fill once beforehand, so their times leave the filling
// out. Results pass through DoNotOptimize so that the compiler cannot drop the work.
constexpr int kEntities = 100000;

// Lines, circles, texts and a chain step every tenth entity, on a 1000 x 1000 field.
void DrawField(CSkedra& canvas)
{
  // The chain starts below the field, before the first DimLineTo at i = 0 continues it.
  canvas.DimMoveTo(0.0, -50.0, 0, "", 0, 1, 0);
  for (int i = 0; i < kEntities; ++i)
  {
    // 100 rows of 1000: i = 12345 gives x = 345, y = 120 and, by its last digit 5, a line to
    // (345.8, 125).
    const double x = (i % 1000) * 1.0, y = (i / 1000) * 10.0;
    switch (i % 10)
    {
    case 0:
      canvas.DimLineTo(1.0, 0, "", 1);
      break;
    case 1:
      canvas.Circle(x, y, 0.4);
      break;
    case 2:
      canvas.TextOut(x, y, "T");
      break;
    default:
      canvas.LineTo(x, y, x + 0.8, y + 5.0);
      break;
    }
  }
}

void BM_Draw(benchmark::State& state)
{
  for (auto _ : state)
  {
    CSkedra canvas;
    DrawField(canvas);
    benchmark::DoNotOptimize(canvas.GetObjCount());
  }
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

void BM_Trim(benchmark::State& state)
{
  CSkedra source;
  DrawField(source);
  for (auto _ : state)
  {
    CSkedra canvas;
    // Trimming changes the canvas, so each pass needs a fresh copy, whose cost is part of the
    // time.
    canvas = source;
    canvas.TrimByRect(CDRect(100.0, 100.0, 600.0, 600.0), 1);
    benchmark::DoNotOptimize(canvas.GetObjCount());
  }
}
BENCHMARK(BM_Trim)->Unit(benchmark::kMillisecond);

void BM_Dump(benchmark::State& state)
{
  CSkedra canvas;
  DrawField(canvas);
  for (auto _ : state)
    benchmark::DoNotOptimize(DumpSkedra(canvas).GetLength());
}
BENCHMARK(BM_Dump)->Unit(benchmark::kMillisecond);

void BM_RenderPng(benchmark::State& state)
{
  CSkedra canvas;
  DrawField(canvas);
  CRenderOptions options;
  options.nPixelWidth = 2000;
  for (auto _ : state)
    benchmark::DoNotOptimize(RenderPng(canvas, options).size());
}
BENCHMARK(BM_RenderPng)->Unit(benchmark::kMillisecond);

} // namespace
