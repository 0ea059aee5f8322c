// The whole output of a 10-site project, as a user who asks for everything waits for it: the drawing
// set's every sheet exported to one PDF, the ten sections' calculation workbooks saved, and the
// quantity workbook with its figures saved, all as real files in a private folder. The argument is
// the number of workers: the writers paint the PDF's pages and render the workbooks' pictures on that
// many threads, and the process is held to that many cores while writing (so one worker times the
// serial path on one core, two workers what a second core gives). The writers run one after the
// other. Each writer's share is a counter, in seconds per run.
#include "Fixture/DesignReportOutput.h"
#include "Fixture/DrawingSetOutput.h"
#include "Fixture/QuantityOutput.h"

#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <sched.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace
{
using namespace ksar::bench;

// Holds the calling thread, and the threads it starts, to its first nCores allowed cores.
class CCoreLimit
{
public:
  explicit CCoreLimit(int nCores)
  {
    if (sched_getaffinity(0, sizeof(m_allowed), &m_allowed) != 0)
      throw std::runtime_error("the process's cores could not be read");
    cpu_set_t limited;
    CPU_ZERO(&limited);
    for (int c = 0, n = 0; c < CPU_SETSIZE && n < nCores; ++c)
      if (CPU_ISSET(c, &m_allowed))
      {
        CPU_SET(c, &limited);
        ++n;
      }
    if (sched_setaffinity(0, sizeof(limited), &limited) != 0)
      throw std::runtime_error("the process could not be held to its cores");
  }
  ~CCoreLimit() { sched_setaffinity(0, sizeof(m_allowed), &m_allowed); }
  CCoreLimit(const CCoreLimit&) = delete;
  CCoreLimit& operator=(const CCoreLimit&) = delete;

private:
  cpu_set_t m_allowed{};
};

double SecondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
  const CCoreLimit cores(nWorkers);
  double dPdf = 0.0, dDesign = 0.0, dQuantity = 0.0;
  double dPages = 0.0, dSheets = 0.0, dPictures = 0.0;
  for (auto _ : state)
  {
    // The analyses' results are read again as the workbooks expect them; that is no output.
    state.PauseTiming();
    ReadAndCalculate(sections);
    state.ResumeTiming();

    auto start = std::chrono::steady_clock::now();
    dPages = static_cast<double>(ExportSetPdf(drawings, dir.File("drawings.pdf"), nWorkers));
    dPdf += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    dSheets = dPictures = 0.0;
    for (auto& p : sections.m_arrSection)
      WriteDesignWorkbook(*p, true, dSheets, dPictures, nWorkers);
    dDesign += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    WriteWorkbook(state, quantities, *pDlg, nodes, dir.File("quantity.xlsx").c_str(), nullptr, nWorkers);
    dQuantity += SecondsSince(start);
  }
  state.counters["workers"] = static_cast<double>(nWorkers);
  state.counters["pages"] = dPages;
  state.counters["report_sheets"] = dSheets;
  state.counters["report_pictures"] = dPictures;
  state.counters["pdf_s"] = benchmark::Counter(dPdf, benchmark::Counter::kAvgIterations);
  state.counters["design_s"] = benchmark::Counter(dDesign, benchmark::Counter::kAvgIterations);
  state.counters["quantity_s"] = benchmark::Counter(dQuantity, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeOutput)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
