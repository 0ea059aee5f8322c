// Benchmark of the project-data stream: a generated project of ten sites with a geology network
// (a column per site corner, a triangle group per site with a stratum cell and a water cell, a
// stratum and a water level per site) stored to memory and loaded back into a fresh root.
#include "Fixture/TenSiteProject.h"
#include "Root/KsarDataStd.h"

#include "Archive.h"
#include "File.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

std::vector<BYTE> Store(CKsarDataStd& root)
{
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  root.Serialize(ar);
  ar.Close();
  return file.GetBytes();
}

void BM_StoreProject(benchmark::State& state)
{
  std::unique_ptr<CKsarDataStd> pRoot = ksar::test::MakeTenSiteProject();
  std::size_t nBytes = 0;
  for (auto _ : state)
  {
    const std::vector<BYTE> bytes = Store(*pRoot);
    nBytes = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_StoreProject);

void BM_LoadProject(benchmark::State& state)
{
  std::unique_ptr<CKsarDataStd> pRoot = ksar::test::MakeTenSiteProject();
  const std::vector<BYTE> bytes = Store(*pRoot);
  for (auto _ : state)
  {
    CKsarDataStd loaded;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    benchmark::DoNotOptimize(loaded.GetGeoColSecCount());
  }
}
BENCHMARK(BM_LoadProject);

} // namespace
