// The quantity take-off of a ten-site project whose every site carries the quantity fixture's
// members, and its workbook written as the dialog writes it: shared by the benchmarks that time the
// workbook alone and within the whole output.
#pragma once

#include "Fixture/EarthworkFixture.h"
#include "Fixture/QuantitySiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Report/KsarOutBMDlg.h"
#include "Workbook/BMWorkbookWriter.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"
#include "Xlsx/PictureRaster.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace ksar::bench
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

// Three layered-cut sections under ground water on every site, so that each site's earthwork figure
// sheet has its sections; the quantities computed again.
inline void AddFigureSections(CQuantityProject& p)
{
  for (int i = 0; i < kSites; ++i)
    for (LONG n = 0; n < 3; ++n)
    {
      CKsarTogongDanmyun* pSection = ksar::test::AddLayeredCutSection(*p.project.Site(i), n);
      *pSection->GetTvArrGroundInfo(6) = ksar::test::LevelLine(-2000, 12000, -3000);
      p.root.GetTempOutBMObj(i)->CheckBMData(pSection);
    }
  p.root.ComputeAll(0);
}

// Every node of every kind, as "전체분 출력" chooses them.
inline std::vector<const BMTREE_INFO*> AllNodes(CKsarOutBMDlg& dlg)
{
  dlg.InitBMTreeInfo();
  std::vector<const BMTREE_INFO*> nodes;
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    const CBMTreeInfoList& list = *dlg.GetArrBMTreeInfo(k);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      if (list[i]->nType != BMTREE_INFO::kHeading && !dlg.CheckEmptyTreeInfoSum(list[i]))
        nodes.push_back(list[i]);
  }
  return nodes;
}

// The workbook of the frozen job written with its pictures rendered on nWorkers threads; false when
// the writer declined.
inline bool FillQuantityWorkbook(CXLControl& control, CQuantityProject& p, const CBMWorkbookJob& job,
                                 int nWorkers)
{
  control.GetWorkbook()->GetContext().nPictureWorkers = nWorkers;
  return WriteBMWorkbook(control, *p.root.m_pQnBaseBM, job, {});
}

// One output as the dialog makes it: the job frozen (with the figures drawn), the workbook written
// and saved with its pictures rendered on nWorkers threads. With pRender, the pictures are rendered
// once more, untimed, and that time added to it.
inline void WriteWorkbook(benchmark::State& state, CQuantityProject& p, CKsarOutBMDlg& dlg,
                          const std::vector<const BMTREE_INFO*>& nodes, const CString& strPath,
                          double* pRender, int nWorkers = GetOutputWorkers())
{
  const CBMWorkbookJob job = dlg.MakeWorkbookJob(nodes, strPath);
  const CWorkbookJobOutcome outcome = WriteWorkbookJob(
      job.strPath,
      [&](CXLControl& control)
      {
        const bool bFilled = FillQuantityWorkbook(control, p, job, nWorkers);
        if (!pRender)
          return bFilled;
        // The share the save spends on the pictures.
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RenderWorkbookPictures(*control.GetWorkbook()));
        *pRender += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
        return bFilled;
      },
      "", "");
  if (outcome.result != EWorkbookJob::Saved)
    state.SkipWithError(outcome.strError.GetString());
}

// The same output added to a queue, which saves it while the caller goes on.
inline void AddQuantityWorkbook(benchmark::State& state, CWorkbookJobQueue& saves, CQuantityProject& p,
                                CKsarOutBMDlg& dlg, const std::vector<const BMTREE_INFO*>& nodes,
                                const CString& strPath, int nWorkers)
{
  const CBMWorkbookJob job = dlg.MakeWorkbookJob(nodes, strPath);
  saves.Add(
      job.strPath, [&](CXLControl& control) { return FillQuantityWorkbook(control, p, job, nWorkers); }, "",
      "",
      [&state](const CWorkbookJobOutcome& outcome)
      {
        if (outcome.result != EWorkbookJob::Saved)
          state.SkipWithError(outcome.strError.GetString());
      });
}

} // namespace ksar::bench
