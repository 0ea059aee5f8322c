// The whole output of a 10-site project, as a user who asks for everything waits for it: the ten
// sections' calculation workbooks saved, the quantity workbook with its figures saved, and the drawing
// set's every sheet exported to one PDF, all as real files in a private folder. The argument is the
// number of workers: the writers paint the PDF's pages, save the workbooks and render their pictures
// on that many threads each, and the process is held to that many cores while writing (so one worker
// times the serial path on one core, two workers what a second core gives). As the headless road
// does, the calling thread fills the workbooks one after the other, each saved while the work goes
// on, then draws the sheets while the last workbooks save; the counters split the wall time into
// those two shares and the wait for the saves at the end, and give the CPU seconds (all threads, and
// the calling thread's alone).
#include "Fixture/DesignReportOutput.h"
#include "Fixture/DrawingSetOutput.h"
#include "Fixture/QuantityOutput.h"

#include "CoreLimit.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace
{
using namespace ksar::bench;

// The calling thread's CPU seconds so far.
double CallingThreadSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall and CPU seconds from a start; the CPU time (every thread's) shows the work done when a shared
// machine makes the wall time noisy, the calling thread's the share no worker can take.
struct CClock
{
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();
  double dCalling = CallingThreadSeconds();

  // Adds the wall seconds since the start to dWall and, with pCpu, the CPU seconds of every thread
  // to it and the calling thread's to *pCalling.
  void AddTo(double& dWall, double* pCpu = nullptr, double* pCalling = nullptr) const
  {
    dWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    if (pCpu)
      *pCpu += static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    if (pCalling)
      *pCalling += CallingThreadSeconds() - dCalling;
  }
};

void BM_WholeOutput(benchmark::State& state)
{
  CTenSiteSet drawings;
  CBenchProject& sections = Project();
  CQuantityProject quantities;
  AddFigureSections(quantities);
  CKsarOutBMDlg* pDlg = quantities.root.CreateOutBMDlg(nullptr);
  const std::vector<const BMTREE_INFO*> nodes = AllNodes(*pDlg);
  const ksar::test::TempDir dir;

  const int nWorkers = static_cast<int>(state.range(0));
  const ksar::test::CCoreLimit cores(nWorkers);
  double dFill = 0.0, dPdf = 0.0, dFinish = 0.0, dWall = 0.0, dCpu = 0.0, dCalling = 0.0;
  double dPages = 0.0, dSheets = 0.0, dPictures = 0.0;
  for (auto _ : state)
  {
    // The analyses' results are read again as the workbooks expect them; that is no output.
    state.PauseTiming();
    ReadAndCalculate(sections);
    state.ResumeTiming();

    const CClock all;
    CWorkbookJobQueue saves(nWorkers);
    const CClock fill;
    dSheets = dPictures = 0.0;
    AddDesignWorkbooks(sections, saves, true, dSheets, dPictures, nWorkers);
    AddQuantityWorkbook(state, saves, quantities, *pDlg, nodes, dir.File("quantity.xlsx").c_str(), nWorkers);
    fill.AddTo(dFill);

    const CClock pdf;
    dPages = static_cast<double>(ExportSetPdf(drawings, dir.File("drawings.pdf"), nWorkers));
    pdf.AddTo(dPdf);

    const CClock finish;
    saves.Finish();
    finish.AddTo(dFinish);
    all.AddTo(dWall, &dCpu, &dCalling);
  }
  state.counters["workers"] = static_cast<double>(nWorkers);
  state.counters["pages"] = dPages;
  state.counters["report_sheets"] = dSheets;
  state.counters["report_pictures"] = dPictures;
  state.counters["fill_s"] = benchmark::Counter(dFill, benchmark::Counter::kAvgIterations);
  state.counters["pdf_s"] = benchmark::Counter(dPdf, benchmark::Counter::kAvgIterations);
  state.counters["finish_s"] = benchmark::Counter(dFinish, benchmark::Counter::kAvgIterations);
  state.counters["cpu_s"] = benchmark::Counter(dCpu, benchmark::Counter::kAvgIterations);
  state.counters["calling_s"] = benchmark::Counter(dCalling, benchmark::Counter::kAvgIterations);
  state.counters["cores_busy"] = dWall > 0.0 ? dCpu / dWall : 0.0;
}
BENCHMARK(BM_WholeOutput)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
