// The drawing set of a 10-site project: building its page list, drawing every page, and exporting the
// whole set as one PDF.
#include "CanvasRender.h"
#include "Fixture/TinyProject.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "PdfPageSink.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
// The ten sites with three support levels each, wired as the document wires its drawing set.
struct CTenSiteSet
{
  CTenSiteSet()
  {
    for (int s = 0; s < 10; ++s)
      for (LONG step : {0, 1, 2})
        project.Site(s)->AddDataSppStep("")->SetStep(step);
    options.SetDataStd(&project.Root());
    options.MakeDrawingOption(-1);
    options.m_strZorazFile.Empty();
    set.m_pDataStd = &project.Root();
    set.m_pDBDataStd = &project.Catalogue();
    set.m_pOptionStd = &options;
    set.m_pPelmoOptionDoc = &environments;
  }
  ksar::test::CTinyProject project{10};
  CPelmoOptionStd environments{5};
  CKsarOutDrawingOptionStd options;
  CKsarOutDrawStd set;
};

void BM_MakePageInfo(benchmark::State& state)
{
  CTenSiteSet fixture;
  for (auto _ : state)
    fixture.set.MakePageInfo();
  state.counters["pages"] = fixture.set.GetCountTotalPage();
}
BENCHMARK(BM_MakePageInfo)->Unit(benchmark::kMillisecond);

void BM_DrawAllPages(benchmark::State& state)
{
  CTenSiteSet fixture;
  fixture.set.MakePageInfo();
  const LONG nPages = fixture.set.GetCountTotalPage();
  double dEntities = 0.0;
  for (auto _ : state)
  {
    dEntities = 0.0;
    for (LONG p = 1; p <= nPages; ++p)
    {
      CSkedra target;
      fixture.set.DrawPageTo(p, target, 0);
      dEntities += static_cast<double>(target.GetEntities().size());
    }
  }
  state.counters["pages"] = nPages;
  state.counters["entities"] = dEntities;
  state.counters["ms_per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nPages / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    CPdfPageSink sink(CString(dir.File("set.pdf").c_str()), CRenderOptions());
    fixture.set.ExportPages(sink, CDrawingExportScope());
    nPages = sink.GetPageCount();
  }
  state.counters["pages"] = nPages;
  state.counters["ms_per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nPages / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);
} // namespace
