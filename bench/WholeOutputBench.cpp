// The whole output of a 10-site project, as a user who asks for everything waits for it: the drawing
// set's every sheet exported to one PDF, the ten sections' calculation workbooks saved, and the
// quantity workbook with its figures saved, all as real files in a private folder. The argument is
// the number of workers: the writers paint the PDF's pages and render the workbooks' pictures on that
// many threads, and the process is held to that many cores while writing (so one worker times the
// serial path on one core, two workers what a second core gives). The writers run one after the
// other. Each writer's share is a counter, in wall and in CPU seconds (all threads) per run.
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

// Wall and process CPU seconds from a start; the CPU time (every thread's) shows the work done
// when a shared machine makes the wall time noisy.
struct CClock
{
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();

  void AddTo(double& dWall, double& dCpu) const
  {
    dWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    dCpu += static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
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
  double dPdf = 0.0, dDesign = 0.0, dQuantity = 0.0;
  double dPdfCpu = 0.0, dDesignCpu = 0.0, dQuantityCpu = 0.0;
  double dPages = 0.0, dSheets = 0.0, dPictures = 0.0;
  for (auto _ : state)
  {
    // The analyses' results are read again as the workbooks expect them; that is no output.
    state.PauseTiming();
    ReadAndCalculate(sections);
    state.ResumeTiming();

    const CClock pdf;
    dPages = static_cast<double>(ExportSetPdf(drawings, dir.File("drawings.pdf"), nWorkers));
    pdf.AddTo(dPdf, dPdfCpu);

    const CClock design;
    dSheets = dPictures = 0.0;
    WriteDesignWorkbooks(sections, true, dSheets, dPictures, nWorkers);
    design.AddTo(dDesign, dDesignCpu);

    const CClock quantity;
    WriteWorkbook(state, quantities, *pDlg, nodes, dir.File("quantity.xlsx").c_str(), nullptr, nWorkers);
    quantity.AddTo(dQuantity, dQuantityCpu);
  }
  state.counters["workers"] = static_cast<double>(nWorkers);
  state.counters["pages"] = dPages;
  state.counters["report_sheets"] = dSheets;
  state.counters["report_pictures"] = dPictures;
  state.counters["pdf_s"] = benchmark::Counter(dPdf, benchmark::Counter::kAvgIterations);
  state.counters["design_s"] = benchmark::Counter(dDesign, benchmark::Counter::kAvgIterations);
  state.counters["quantity_s"] = benchmark::Counter(dQuantity, benchmark::Counter::kAvgIterations);
  state.counters["pdf_cpu_s"] = benchmark::Counter(dPdfCpu, benchmark::Counter::kAvgIterations);
  state.counters["design_cpu_s"] = benchmark::Counter(dDesignCpu, benchmark::Counter::kAvgIterations);
  state.counters["quantity_cpu_s"] = benchmark::Counter(dQuantityCpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeOutput)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
