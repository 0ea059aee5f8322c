// Benchmark of the project-data stream: a generated project of ten sites with a geology network
// (a column per site corner, a triangle group per site with a stratum cell and a water cell, a
// stratum and a water level per site) stored to memory and loaded back into a fresh root.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"

#include "Archive.h"
#include "BoringData.h"
#include "File.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kSites = 10;
constexpr int kLayers = 8;

std::unique_ptr<CKsarDataStd> MakeProject()
{
  auto pRoot = std::make_unique<CKsarDataStd>();
  for (int s = 0; s < kSites; ++s)
  {
    pRoot->AddTempObj();
    CKsarGeologicColSecGroup* pGroup = pRoot->AddGeoColSecGroup();
    CKsarGroundInfoStratumCell* pCell = pRoot->AddStratumCell(pGroup->GetKey());
    CKsarGroundInfoWaterCell* pWater = pRoot->AddWaterCell(pGroup->GetKey());
    for (int c = 0; c < 3; ++c)
    {
      CKsarGeologicColSec* pColSec = pRoot->AddGeoColSec();
      pColSec->MakeBoring(kLayers);
      pColSec->m_dX = 50.0 * s + (c == 1 ? 20.0 : 0.0);
      pColSec->m_dY = c == 2 ? 20.0 : 0.0;
      pColSec->GetBoringDataEx()->m_dELTop = 40.0;
      pGroup->AddGeoColSecKey(pColSec->GetKey());
      pCell->AddGeoColSecNode(pColSec->GetKey(), "2");
      pWater->AddGeoColSecPosition(pColSec->GetKey(), CVector(pColSec->m_dX, pColSec->m_dY, 37.0));
    }
    pGroup->AddStratumCellKey(pCell->GetKey());
    pGroup->AddWaterCellKey(pWater->GetKey());
    CVectorArray vArrShape;
    pGroup->GetDefaultShapeArray(vArrShape, CString());
    pGroup->SetVecArrShape(vArrShape);
    pRoot->AddStratum()->AddCellKey(pCell->GetKey());
    pRoot->AddGroundWater()->AddCellKey(pWater->GetKey());
  }
  return pRoot;
}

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
  std::unique_ptr<CKsarDataStd> pRoot = MakeProject();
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
  std::unique_ptr<CKsarDataStd> pRoot = MakeProject();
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
