// The retaining walls in plan: one 50 m wall of each of the seven types drawn in the detail form and
// in the plan form (as the level plans draw them), with the entities drawn and the time per entity.
#include "WallPlanRecords.h"

#include "Fixture/TinyProject.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace
{

constexpr double kWallLength = 50000.0; // mm
constexpr double kScale = 200.0;

void BM_WallPlansAllTypes(benchmark::State& state)
{
  ksar::test::CTinyProject project(1);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  std::array<std::unique_ptr<CKsarDBRetainingWall>, 7> walls;
  for (LONG i = 0; i < 7; ++i)
  {
    walls[i] = std::make_unique<CKsarDBRetainingWall>();
    ksar::test::ConfigureWallPlanRecord(*walls[i], i);
  }
  // The seven walls in both forms on one canvas, as a level plan draws them (no piles: the plan draws
  // its side piles itself).
  auto drawAll = [&] {
    CSkedra dom;
    dom.SetScaleDim(kScale);
    for (LONG i = 0; i < 7; ++i)
      for (const int bDetail : {0, 1})
      {
        const CDPoint start(0.0, 10000.0 * i);
        std.m_pDrawDBData->DrawSoilWallDBPlan(&dom, walls[i].get(), start, start + CDPoint(kWallLength, 0.0),
                                              CDPoint(1, 0), CDPointArray(), bDetail, 1.0, 0, 0, 1, 1, 0);
      }
    return dom.GetObjCount();
  };
  drawAll(); // the symbol library and hatch patterns load on first use
  double dEntities = 0.0;
  double dSeconds = 0.0;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    dEntities = drawAll();
    dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(dEntities);
  }
  state.counters["entities"] = dEntities;
  state.counters["ns_per_entity"] = dEntities > 0.0 ? dSeconds * 1e9 / dEntities : 0.0;
}
BENCHMARK(BM_WallPlansAllTypes)->Unit(benchmark::kMillisecond);

} // namespace
