// The drawing set of a 10-site project: building its page list, drawing every page, and exporting the
// whole set as one PDF.
#include "Fixture/DrawingSetOutput.h"

#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
using ksar::bench::CTenSiteSet;

void BM_MakePageInfo(benchmark::State& state)
{
  // The ten-site set is built once, outside the timed loop, so only the rebuilding of its page
  // list is measured.
  CTenSiteSet fixture;
  for (auto _ : state)
    fixture.set.MakePageInfo();
  state.counters["pages"] = fixture.set.GetCountTotalPage();
}
BENCHMARK(BM_MakePageInfo)->Unit(benchmark::kMillisecond);

void BM_DrawAllPages(benchmark::State& state)
{
  CTenSiteSet fixture;
  // The page list has to exist before its pages are counted: the count sizes the plan flags and
  // bounds the drawing loop.
  fixture.set.MakePageInfo();
  const LONG nPages = fixture.set.GetCountTotalPage();
  // The plan pages (general kind 0) are the heaviest of the set: they are timed on their own as well.
  std::vector<bool> isPlan(static_cast<std::size_t>(nPages) + 1, false);
  // Numbering starts at 1 and a null entry ends the walk. Page 12 sets flag 12, so slot 0 stays
  // unused and the vector holds one more than the page count.
  for (LONG k = 1; const CKsarPageInfo* pInfo = fixture.set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
    if (pInfo->m_nKind == 0 && pInfo->m_nPage >= 1 && pInfo->m_nPage <= nPages)
      isPlan[static_cast<std::size_t>(pInfo->m_nPage)] = true;
  double dEntities = 0.0;
  double dPlanSeconds = 0.0;
  double dPlanPages = 0.0;
  for (auto _ : state)
  {
    // Reset on each pass, so the counter reports one set's entities; the plan seconds and plan
    // pages add up over all passes and yield a mean.
    dEntities = 0.0;
    for (LONG p = 1; p <= nPages; ++p)
    {
      const auto start = std::chrono::steady_clock::now();
      // A fresh canvas per page keeps the entity count to that page alone.
      CSkedra target;
      fixture.set.DrawPageTo(p, target, 0);
      dEntities += static_cast<double>(target.GetEntities().size());
      if (isPlan[static_cast<std::size_t>(p)])
      {
        dPlanSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        dPlanPages += 1.0;
      }
    }
  }
  state.counters["ms_per_plan_page"] = dPlanPages > 0.0 ? 1000.0 * dPlanSeconds / dPlanPages : 0.0;
  state.counters["pages"] = nPages;
  state.counters["entities"] = dEntities;
  // An inverted rate is seconds divided by the value: 5 passes of 40 pages give 0.2, so 2 s reads
  // as 10 ms per page.
  state.counters["ms_per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nPages / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Multiplies the last pass's entities by the passes, which relies on every pass drawing the same
  // number.
  state.counters["us_per_entity"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * dEntities / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawAllPages)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state)
{
  CTenSiteSet fixture;
  ksar::test::TempDir dir;
  LONG nPages = 0;
  for (auto _ : state)
  {
    // Every pass exports to the same path in the temporary folder, and the page count comes from
    // the export itself.
    nPages = ksar::bench::ExportSetPdf(fixture, dir.File("set.pdf"));
  }
  state.counters["pages"] = nPages;
  state.counters["ms_per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nPages / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);
} // namespace
