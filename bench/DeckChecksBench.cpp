// Benchmarks of the deck checks' two searches: the moving-load envelope of a main girder under two
// DB-24 trucks (six loads) on a 15 m span, and the middle-pile reaction search of two trucks over
// two 15 m spans in 0.01 m steps.
#include "Deck/InfluenceLineData.h"
#include "Deck/PileReactionSearch.h"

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

} // namespace
