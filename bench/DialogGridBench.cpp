// The grid manager at page scale: 2,000 rows x 20 columns of bound doubles built with AddCell,
// shown with UpdateData(FALSE) and merged over three header rows; and the write-back of
// UpdateData(TRUE) with one changed cell against every cell changed, which must scale with the
// changes, not with the grid.
#include "Grid/GridCtrlMng.h"
#include "MessageBus.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kHeaderRows = 3;
constexpr int kRows = 2000;
constexpr int kCols = 20;

struct CBench
{
  CBench() : values(kRows * kCols, 1.25)
  {
    SetUiThread();
    grid.Create("MFCGridCtrl", "", WS_POPUP, CRect(0, 0, 1600, 900), nullptr, 0);
  }

  // The cells of the page: three header rows (groups over four columns, items over two, units)
  // and the bound values.
  void Build()
  {
    grid.SetGridDefault(kHeaderRows + kRows, kCols, kHeaderRows, 0);
    CString text;
    for (int c = 0; c < kCols; ++c)
    {
      text.Format("그룹 %d", c / 4);
      grid.AddCell(0, c, text);
      text.Format("항목 %d", c / 2);
      grid.AddCell(1, c, text);
      grid.AddCell(2, c, "kN/m²");
    }
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
      {
        grid.AddCell(kHeaderRows + r, c, &values[r * kCols + c]);
        grid.SetCellDec(2);
      }
    grid.UpdateData(FALSE);
    grid.MergeGrid(0, kHeaderRows - 1, 0, kCols - 1, TRUE, TRUE, 1, -1);
  }

  std::vector<double> values;
  CGridCtrlMng grid;
};

void BM_BuildShowAndMerge(benchmark::State& state)
{
  CBench bench;
  for (auto _ : state)
  {
    bench.Build();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildShowAndMerge)->Unit(benchmark::kMillisecond);

void BM_StoreOneChangedCell(benchmark::State& state)
{
  CBench bench;
  bench.Build();
  bool flip = false;
  for (auto _ : state)
  {
    bench.grid.SetTextMatrix(kHeaderRows + kRows / 2, kCols / 2, (flip = !flip) ? "2.5" : "3.5");
    benchmark::DoNotOptimize(bench.grid.UpdateData(TRUE));
  }
}
BENCHMARK(BM_StoreOneChangedCell)->Unit(benchmark::kMicrosecond);

void BM_StoreEveryCellChanged(benchmark::State& state)
{
  CBench bench;
  bench.Build();
  bool flip = false;
  for (auto _ : state)
  {
    state.PauseTiming();
    flip = !flip;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        bench.grid.SetTextMatrix(kHeaderRows + r, c, flip ? "2.5" : "3.5");
    state.ResumeTiming();
    benchmark::DoNotOptimize(bench.grid.UpdateData(TRUE));
  }
}
BENCHMARK(BM_StoreEveryCellChanged)->Unit(benchmark::kMicrosecond);
} // namespace
