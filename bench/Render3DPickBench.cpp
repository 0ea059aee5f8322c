// The render window without a display: a pick in a terrain of 100,000 triangles (target under 5 ms)
// and the render data of 10,000 entities (target under 50 ms).
#include "View/CmdRenderWnd.h"
#include "View/SceneCache.h"

#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxManage.h"
#include "VxRenderData.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

// A wavy terrain of n x n cells, two triangles a cell, as one face.
CVxEttFace* MakeTerrain(int n)
{
  auto* pFace = new CVxEttFace;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      pFace->AddVertex(CVector(i, j, 2.0 * std::sin(0.05 * i) * std::cos(0.07 * j)));
  auto at = [n](int i, int j) { return static_cast<LONG>(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
    {
      pFace->AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
      pFace->AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
  return pFace;
}

void BM_PickIn100kTriangles(benchmark::State& state)
{
  CVxManage manage;
  manage.GetRootItem()->TakeLtEtt(MakeTerrain(224)); // 100,352 triangles
  CCmdRenderWnd wnd;
  wnd.SetVxManage(&manage);
  wnd.SetSize(1200, 800);
  wnd.SetViewType(0);
  wnd.SetStandardView(6);
  wnd.CompileMapping(-1);
  int x = 0;
  for (auto _ : state)
  {
    const CVxPickHit hit = wnd.Pick(CPoint(500 + (x++ % 200), 400));
    benchmark::DoNotOptimize(hit.pEtt);
  }
}
BENCHMARK(BM_PickIn100kTriangles)->Unit(benchmark::kMillisecond);

void BM_RenderDataOf10kEntities(benchmark::State& state)
{
  CVxManage manage;
  CVxLtEntityItem* pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "members");
  for (int i = 0; i < 10000; ++i)
  {
    const double x = i % 100, y = i / 100;
    if (i % 2)
      pLayer->TakeLtEtt(new CVxEttEdge(CVector(x, y, 0), CVector(x, y, 5)));
    else
    {
      auto* pFace = new CVxEttFace;
      pFace->SetRectangle(CVector(x, y, 0), CVector(x + 0.5, y, 0), CVector(x + 0.5, y + 0.5, 0), CVector(x, y + 0.5, 0));
      pLayer->TakeLtEtt(pFace);
    }
  }
  CVxSceneCache cache(&manage);
  for (auto _ : state)
  {
    cache.InvalidateAll();
    benchmark::DoNotOptimize(cache.Refresh());
  }
}
BENCHMARK(BM_RenderDataOf10kEntities)->Unit(benchmark::kMillisecond);

} // namespace
