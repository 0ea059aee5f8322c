// Benchmarks of the quantity take-off: the whole computation of a ten-site project whose every site
// carries the quantity fixture's members, with the sites' steel take-off lists kept from the set-up
// (as a session's later computations find them) and rebuilt in every iteration.
#include "Fixture/QuantitySiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include "ObjectContainers.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kSites = 10;

struct CQuantityProject
{
  CQuantityProject()
  {
    for (int i = 0; i < kSites; ++i)
      ksar::test::AddQuantitySite(project, i);
    root.m_pDataStd = &project.Root();
    root.MakeTmpOutBMObj();
    root.ComputeAll(0);
  }

  double RecordsPerSite() const
  {
    double d = 0.0;
    for (int i = 0; i < kSites; ++i)
      for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
        d += static_cast<double>(root.GetTempOutBMObj(i)->GetBMDataList(g)->GetSize());
    return d / kSites;
  }

  ksar::test::CTinyProject project{kSites};
  CKsarOutBMStd root;
};

void SetCounters(benchmark::State& state, const CQuantityProject& p)
{
  state.counters["sites"] = kSites;
  state.counters["records_per_site"] = p.RecordsPerSite();
}

void BM_ComputeAll10(benchmark::State& state)
{
  CQuantityProject p;
  for (auto _ : state)
    benchmark::DoNotOptimize(p.root.ComputeAll(0));
  SetCounters(state, p);
}
BENCHMARK(BM_ComputeAll10)->Unit(benchmark::kMillisecond);

void BM_ComputeAllFresh10(benchmark::State& state)
{
  CQuantityProject p;
  for (auto _ : state)
  {
    state.PauseTiming();
    for (int i = 0; i < kSites; ++i)
      DeleteObArrayEntries<CTempJewon>(p.project.Site(i)->m_arrJewon);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.root.ComputeAll(0));
  }
  SetCounters(state, p);
}
BENCHMARK(BM_ComputeAllFresh10)->Unit(benchmark::kMillisecond);

} // namespace
