// Benchmarks of the quantity take-off: the whole computation of a ten-site project whose every site
// carries the quantity fixture's members, with the sites' steel take-off lists kept from the set-up
// (as a session's later computations find them) and rebuilt in every iteration; and the earthwork
// areas of ten sites of three layered-cut sections each, under ground water, computed again; and the
// quantity workbook of every node of every kind of the ten sites, saved into a private folder.
#include "Fixture/EarthworkFixture.h"
#include "Fixture/QuantitySiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include "Report/KsarOutBMDlg.h"
#include "Workbook/BMWorkbookWriter.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"

#include "ObjectContainers.h"
#include "TempDir.h"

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
  CKsarOutBMDlg* pDlg = p.root.CreateOutBMDlg(nullptr);
  pDlg->InitBMTreeInfo();
  std::vector<const BMTREE_INFO*> nodes;
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    const CBMTreeInfoList& list = *pDlg->GetArrBMTreeInfo(k);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      if (list[i]->nType != BMTREE_INFO::kHeading && !pDlg->CheckEmptyTreeInfoSum(list[i]))
        nodes.push_back(list[i]);
  }
  const ksar::test::TempDir dir;
  const CBMWorkbookJob job = pDlg->MakeWorkbookJob(nodes, dir.File("quantity.xlsx").c_str());
  for (auto _ : state)
  {
    const CWorkbookJobOutcome outcome = WriteWorkbookJob(
        job.strPath,
        [&](CXLControl& control) { return WriteBMWorkbook(control, *p.root.m_pQnBaseBM, job, {}); }, "", "");
    if (outcome.result != EWorkbookJob::Saved)
      state.SkipWithError(outcome.strError.GetString());
  }
  state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_QuantityWorkbookNoFigures10)->Unit(benchmark::kMillisecond);

} // namespace
