// Benchmarks of the quantity take-off: the whole computation of a ten-site project whose every site
// carries the quantity fixture's members, with the sites' steel take-off lists kept from the set-up
// (as a session's later computations find them) and rebuilt in every iteration; and the earthwork
// areas of ten sites of three layered-cut sections each, under ground water, computed again; and the
// quantity workbook of every node of every kind of the ten sites, saved into a private folder, without
// and with its figures.
#include "Fixture/QuantityOutput.h"

#include "Site/KsarOptBMData.h"
#include "Site/TempJewon.h"

#include "ObjectContainers.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using namespace ksar::bench;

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

void BM_EarthworkAreas10(benchmark::State& state)
{
  ksar::test::CTinyProject project{kSites};
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  constexpr LONG kSections = 3;
  for (int i = 0; i < kSites; ++i)
    for (LONG n = 0; n < kSections; ++n)
      *ksar::test::AddLayeredCutSection(*project.Site(i), n)->GetTvArrGroundInfo(6) =
          ksar::test::LevelLine(-2000, 12000, -3000);
  double dAreas = 0.0;
  for (auto _ : state)
  {
    dAreas = 0.0;
    for (int i = 0; i < kSites; ++i)
    {
      CKsarOutBMObj* pObj = root.GetTempOutBMObj(i);
      CStringArray keys;
      project.Site(i)->GetArrKeyEarthWorkByIdx(keys);
      for (INT_PTR k = 0; k < keys.GetSize(); ++k)
      {
        pObj->CalcEarthWorkAreaData(keys[k]);
        dAreas += static_cast<double>(project.Site(i)->GetTogong(keys[k])->GetEarthWorkAreaSize());
      }
    }
  }
  state.counters["sections"] = kSites * kSections;
  state.counters["areas"] = dAreas;
}
BENCHMARK(BM_EarthworkAreas10)->Unit(benchmark::kMillisecond);

void BM_QuantityWorkbookNoFigures10(benchmark::State& state)
{
  CQuantityProject p;
  for (int i = 0; i < kSites; ++i)
  {
    CKsarOptBMData& options = *p.project.Site(i)->GetPtrTmpOptBMData();
    options.m_bOutFigTemp = options.m_bOutFigBokgong = options.m_bOutFigTogong = FALSE;
  }
  CKsarOutBMDlg* pDlg = p.root.CreateOutBMDlg(nullptr);
  const std::vector<const BMTREE_INFO*> nodes = AllNodes(*pDlg);
  const ksar::test::TempDir dir;
  double dRender = 0.0;
  for (auto _ : state)
    WriteWorkbook(state, p, *pDlg, nodes, dir.File("quantity.xlsx").c_str(), &dRender);
  state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_QuantityWorkbookNoFigures10)->Unit(benchmark::kMillisecond);

// The same with every figure: each site's temporary-works plan and elevation, and its three
// earthwork sections on their figure sheet.
void BM_QuantityWorkbook10(benchmark::State& state)
{
  CQuantityProject p;
  AddFigureSections(p);
  CKsarOutBMDlg* pDlg = p.root.CreateOutBMDlg(nullptr);
  const std::vector<const BMTREE_INFO*> nodes = AllNodes(*pDlg);
  const ksar::test::TempDir dir;
  double dRender = 0.0;
  for (auto _ : state)
    WriteWorkbook(state, p, *pDlg, nodes, dir.File("quantity.xlsx").c_str(), &dRender);
  const CBMWorkbookJob job = pDlg->MakeWorkbookJob(nodes, "");
  double dFigures = 0.0;
  for (const CBMWorkbookNode& node : job.nodes)
    dFigures += static_cast<double>(node.figures.size());
  state.counters["nodes"] = static_cast<double>(nodes.size());
  state.counters["figures"] = dFigures;
  // Seconds rendering the pictures per iteration: divide by the time per iteration for the share.
  state.counters["render_s"] = benchmark::Counter(dRender, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuantityWorkbook10)->Unit(benchmark::kMillisecond);

} // namespace
