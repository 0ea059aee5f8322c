// Benchmarks of the design report generator on the ten sections of the calculation benchmark
// (the strut-and-deck and the anchored CIP sections, each five times with the ground 0 to 0.8 m
// lower). Before timing, the bridge writes each deck beside the section's own project file in a
// private temporary folder and the engine analyses it in process, so the result files lie where a
// user's run leaves them. BM_ReadAndCalculate10 rereads the results and runs CalculateAll(0);
// BM_DesignReport10 writes the ten calculation workbooks, every item on, into memory (reread and
// recalculation included, as a user's run does); BM_DesignReportSave10 also saves them, the
// pictures rendered. Targets (release build): BM_DesignReport10 at most 1 s, the saved run 3 s.
#include "Fixture/DesignReportOutput.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
using namespace ksar::bench;

void BM_ReadAndCalculate10(benchmark::State& state)
{
  CBenchProject& project = Project();
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadAndCalculate(project));
}
BENCHMARK(BM_ReadAndCalculate10)->Unit(benchmark::kMillisecond);

// The ten workbooks, saved into the section folders with bSave.
void DesignReports(benchmark::State& state, bool bSave)
{
  CBenchProject& project = Project();
  double dRead = 0, dReport = 0, dSheets = 0, dPictures = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    dRead += ReadAndCalculate(project);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    dSheets = dPictures = 0;
    WriteDesignWorkbooks(project, bSave, dSheets, dPictures);
    dReport += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["sheets"] = dSheets;
  state.counters["pictures"] = dPictures;
  // The report's own share: its time less the reread and recalculation it includes.
  if (dReport > 0)
    state.counters["writing_share"] = (dReport - dRead) / dReport;
}

void BM_DesignReport10(benchmark::State& state)
{
  DesignReports(state, false);
}
BENCHMARK(BM_DesignReport10)->Unit(benchmark::kMillisecond);

void BM_DesignReportSave10(benchmark::State& state)
{
  DesignReports(state, true);
}
BENCHMARK(BM_DesignReportSave10)->Unit(benchmark::kMillisecond);

} // namespace
