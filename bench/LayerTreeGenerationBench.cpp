// The layer tree's rows for a large 3-D model: 20,000 layer items in 200 layers of 100, built headless.
#include "Tree/ZnTreeListCtrl.h"

#include "VxLtEntityItem.h"
#include "VxManage.h"

#include <benchmark/benchmark.h>

namespace
{

// The argument counts rows, layers included: 20000 over 200 layers gives 100 a layer, which is the
// layer itself and 99 items, hence the inner loop from 1. Model, parent window and tree are set up
// before the loop, so only Generation and the count are timed.
void LayerTreeGeneration(benchmark::State& state)
{
  CVxManage manage;
  CVxLtEntityItem* root = manage.GetRootItem();
  const int layers = 200, items = static_cast<int>(state.range(0)) / layers;
  for (int i = 0; i < layers; ++i)
  {
    CVxLtEntityItem* layer = root->TakeLtEtt(new CVxLtEntityItem("layer"));
    for (int j = 1; j < items; ++j)
      layer->TakeLtEtt(new CVxLtEntityItem("item"));
  }
  CWnd parent;
  parent.Create("Static", "", 0, CRect(0, 0, 300, 400), nullptr, 0);
  CZnTreeListCtrl tree;
  tree.CreateLayerTree(&parent);
  for (auto _ : state)
  {
    tree.Generation(root);
    benchmark::DoNotOptimize(tree.GetCount());
  }
  state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(LayerTreeGeneration)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
