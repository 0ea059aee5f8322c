// The ten-site project fixture.
#include "Fixture/TenSiteProject.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"

#include "BoringData.h"

namespace ksar::test
{

namespace
{

constexpr int kLayers = 8;

} // namespace

void FillTenSiteProject(CKsarDataStd& root)
{
  for (int s = 0; s < kTenSiteProjectSites; ++s)
  {
    root.AddTempObj();
    CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
    CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(pGroup->GetKey());
    CKsarGroundInfoWaterCell* pWater = root.AddWaterCell(pGroup->GetKey());
    for (int c = 0; c < 3; ++c)
    {
      CKsarGeologicColSec* pColSec = root.AddGeoColSec();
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
    root.AddStratum()->AddCellKey(pCell->GetKey());
    root.AddGroundWater()->AddCellKey(pWater->GetKey());
  }
}

std::unique_ptr<CKsarDataStd> MakeTenSiteProject()
{
  auto pRoot = std::make_unique<CKsarDataStd>();
  FillTenSiteProject(*pRoot);
  return pRoot;
}

} // namespace ksar::test
