// Benchmarks of the deck checks: the moving-load envelope of a main girder under two DB-24 trucks
// (six loads) on a 15 m span, the middle-pile reaction search of two trucks over two 15 m spans in
// 0.01 m steps (alone and through the check), and the whole deck step of the driver's deck mode
// on the example deck (plate, two girders, two bearing beams, three middle piles) and on two decks
// (two plates, six girders, six bearing beams, three middle piles).
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/PileReactionSearch.h"
#include "Fixture/DeckRun.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

void BM_GirderEnvelope(benchmark::State& state)
{
  CInfluenceLineData data;
  data.m_dLength = 15.0;
  data.m_dDeadLoad = 2.0;
  const double train[6][2] = {{0, 46.8}, {4.2, 187.2}, {4.2, 187.2}, {2.8, 46.8}, {4.2, 187.2}, {4.2, 187.2}};
  for (const auto& load : train)
    data.m_arrAxle.Add(CDPoint(load[0], load[1]));
  for (auto _ : state)
  {
    data.CalculateAll();
    benchmark::DoNotOptimize(data.m_dMmaxLive);
  }
}
BENCHMARK(BM_GirderEnvelope)->Unit(benchmark::kMicrosecond);

void BM_PileReactionSearch(benchmark::State& state)
{
  const std::vector<CPileWheel> wheels{{0, 2.4},    {2.8, 9.6},  {7.0, 9.6},  {11.2, 2.4},
                                       {14.0, 2.4}, {18.2, 9.6}, {22.4, 9.6}, {26.6, 2.4}};
  const CPileSpans spans{15.0, 15.0, 0.6};
  for (auto _ : state)
  {
    const CPileReaction r = FindPileReaction(wheels, spans);
    benchmark::DoNotOptimize(r.dLeft);
  }
}
BENCHMARK(BM_PileReactionSearch)->Unit(benchmark::kMicrosecond);

// CalcReaction across the girders (eight wheel lines) over two 15 m spans.
void BM_CalcReaction(benchmark::State& state)
{
  CKsarCalcBokgongMid check;
  check.m_dSpanLeft = check.m_dSpanRight = 15.0;
  check.m_dGap = 0.6;
  check.m_dPr24 = 124.8;
  check.m_dPr18 = 93.6;
  check.m_dPr135 = 70.2;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(check.CalcReaction(1, 0, 0));
    check.m_arrRbr.RemoveAll();
  }
}
BENCHMARK(BM_CalcReaction)->Unit(benchmark::kMicrosecond);

void BM_DeckStep(benchmark::State& state)
{
  ksar::test::CDeckRun run(true, 0, 15.0, 2.0);
  for (double x : {0.0, 10.0, 20.0})
    run.AddMidPile(x, x == 0.0 ? 0 : x == 10.0 ? 1 : 2);
  for (auto _ : state)
  {
    run.calc.CalculateAll(1);
    benchmark::DoNotOptimize(run.calc.m_arrCalcBokgongMid.GetSize());
  }
}
BENCHMARK(BM_DeckStep)->Unit(benchmark::kMillisecond);

void BM_TwoDeckStep(benchmark::State& state)
{
  ksar::test::CTwoDeckRun run(true, 0);
  for (auto _ : state)
  {
    run.calc.CalculateAll(1);
    benchmark::DoNotOptimize(run.calc.m_arrCalcBokgongMid.GetSize());
  }
}
BENCHMARK(BM_TwoDeckStep)->Unit(benchmark::kMillisecond);

} // namespace
