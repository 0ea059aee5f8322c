// The excavation-stage run service on the example section with the shipped engine: one whole run
// (deck written, engine spawned and awaited, listing read, forces refilled), the engine's run of the
// same deck alone (spawn and wait), so the service's own share is their difference, and the eleven
// runs of an embedment optimisation that never passes.
#include "AnalysisRun/AnalysisProgramLocator.h"
#include "AnalysisRun/AnalysisRun.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"

#include "Fixture/CalcSection.h"
#include "TempDir.h"

#include "Driver/KsarCalcStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "MessageBox.h"
#include "ProgramFolders.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using ksar::test::CCalcSection;
using ksar::test::TempDir;

struct CRunBench
{
  CRunBench()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    deck = (dir.Path() / "bench.dat").c_str();
  }
  ~CRunBench() { SetResourceFolder(nullptr); }
  CExcavationAnalysisRunner Runner()
  {
    return CExcavationAnalysisRunner(fx.Root(), 0, calc, [this](LONG) { return deck; });
  }

  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  TempDir dir;
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CString deck;
};

void BM_ServiceRun(benchmark::State& state)
{
  CRunBench b;
  for (auto _ : state)
    if (b.Runner().RunOptimised(b.fx.SideIndex(), FALSE, 0, FALSE) != ExcavationRunResult::Read)
      state.SkipWithError("the run did not end in a read");
}
BENCHMARK(BM_ServiceRun)->Unit(benchmark::kMillisecond);

// The engine alone on the deck the service wrote: the share of a run that is not the service's.
void BM_EngineOnly(benchmark::State& state)
{
  CRunBench b;
  if (b.Runner().RunOptimised(b.fx.SideIndex(), FALSE, 0, FALSE) != ExcavationRunResult::Read)
    state.SkipWithError("the run did not end in a read");
  CAnalysisProgram program;
  CString strMessage;
  if (!CAnalysisProgramLocator(b.fx.Root().m_strDavorPath, b.fx.Root().m_strExcavPath)
           .Locate(0, FALSE, program, strMessage))
    state.SkipWithError("no engine");
  for (auto _ : state)
  {
    CAnalysisRun run;
    if (run.Run(program, b.deck, TRUE, "") != AnalysisRunOutcome::Done)
      state.SkipWithError("the engine failed");
  }
}
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMillisecond);

// Eleven runs: the passing ratio is out of reach, the step is 100 mm.
void BM_EmbedmentLoop(benchmark::State& state)
{
  CRunBench b;
  b.fx.Root().m_dSafetyFactor[3] = 1.0e9;
  const double dEmbed = b.fx.Input().m_dEmbedLength;
  for (auto _ : state)
  {
    b.fx.Input().m_dEmbedLength = dEmbed;
    auto runner = b.Runner();
    runner.RunOptimised(b.fx.SideIndex(), TRUE, 0, FALSE);
    state.counters["runs"] = runner.GetRunCount();
  }
}
BENCHMARK(BM_EmbedmentLoop)->Unit(benchmark::kMillisecond);
} // namespace
