// The tiny project fixture.
#include "Fixture/TinyProject.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/SectionFixture.h"
#include "Fixture/SiteFixture.h"
#include "Fixture/SupportFixture.h"
#include "Fixture/WallDeckFixture.h"
#include "Fixture/WallLineFixture.h"
#include "Member/KsarSmartData.h"
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Guid.h"
#include "VxLtEntityItem.h"

namespace ksar::test {

CTinyProject::CTinyProject(int nSites, ULONGLONG firstGuid)
{
  SetGuidTestSequence(true, firstGuid);
  m_pDBDataStd = std::make_unique<CKsarDBDataStd>();
  m_pDBDataStd->m_pDBDefault->SetDBDefault();
  m_pRoot = std::make_unique<CKsarDataStd>();
  m_pRoot->m_pDBDataStd = m_pDBDataStd.get();
  m_pRoot->m_pMeshDataStd = &m_meshDataStd;
  m_pRoot->SetStringUnitType();
  for (int i = 0; i < nSites; ++i)
    m_pRoot->AddTempObj();
}

void CTinyProject::Populate()
{
  // Each part of the model adds one call to its fixture pieces here.
  FillRootRecords(*m_pRoot);
  AddGroundModel(*m_pRoot);
  for (INT_PTR i = 0; i < m_pRoot->GetTempObjSize(); ++i)
  {
    FillCopiedSiteMembers(*m_pRoot->GetTempObj(i));
    FillSiteOwnSettings(*m_pRoot->GetTempObj(i));
    AddDefaultWallLine(*m_pRoot, static_cast<LONG>(i));
    FillWallsAndDecks(*m_pRoot->GetTempObj(i));
    FillSupportMembers(*m_pRoot->GetTempObj(i));
    AddFilledDesignSections(*m_pRoot->GetTempObj(i));
    AddFilledEarthworkAndGrouting(*m_pRoot->GetTempObj(i));
  }
}

CTinyProject::~CTinyProject()
{
  // Members go before the entities that point at them.
  m_pRoot.reset();
  m_pDBDataStd.reset();
  SetGuidTestSequence(false);
}

CSmartEntity* CTinyProject::Attach(std::unique_ptr<CSmartEntity> pEtt, CKsarSmartData* pData)
{
  pEtt->SetSyncData(pData);
  CSmartEntity* p = pEtt.release();
  m_vxManage.GetRootItem()->TakeLtEtt(p);
  if (pData)
    pData->SetKeyEtt(p->GetKey());
  return p;
}

CSmartEntity* CTinyProject::AddBeam(CKsarSmartData* pData, const CVector& vStt, const CVector& vEnd)
{
  return Attach(std::make_unique<CSmartEntity>(vStt, vEnd), pData);
}

CSmartEntity* CTinyProject::AddPiece(CKsarSmartData* pData)
{
  return Attach(std::make_unique<CSmartEntity>(), pData);
}

} // namespace ksar::test
