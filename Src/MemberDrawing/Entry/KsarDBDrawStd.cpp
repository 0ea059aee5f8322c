// CKsarDBDrawStd: construction, the drawing objects and the reach into the model.
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Entry/DetailSection.h"
#include "Members/KsarDrawDBData.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

namespace
{

CPelmoOptionStd SnapshotOf(const CPelmoOptionStd* pOption)
{
  // The result is a copy by value, so later changes to the caller's option object do not reach
  // this one.
  return pOption ? CPelmoOptionStd(*pOption) : CPelmoOptionStd();
}

} // namespace

CKsarDBDrawStd::CKsarDBDrawStd()
{
  SetStd();
}

// Delegates to the constructor below; pData is tested before its database root is read, so a null
// data root gives two null roots.
CKsarDBDrawStd::CKsarDBDrawStd(const CPelmoOptionStd* pOption, CKsarDataStd* pData, LONG nObj, int bFirst,
                               int bSimpleSupport, int bBoltDetail)
    : CKsarDBDrawStd(pOption, pData, pData ? pData->m_pDBDataStd : nullptr, nObj, bFirst, bSimpleSupport,
                     bBoltDetail)
{
}

CKsarDBDrawStd::CKsarDBDrawStd(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDBData,
                               LONG nObj, int bFirst, int bSimpleSupport, int bBoltDetail)
    : m_pDataStd(pData), m_pDBDataStd(pDBData), m_nObj(nObj), m_bFirstFlag(bFirst),
      m_bSimpleSupport(bSimpleSupport), m_bBoltDetail(bBoltDetail), m_option(SnapshotOf(pOption))
{
  // Runs in the body, when the members, m_option included, are already initialised.
  SetStd();
}

CKsarDBDrawStd::~CKsarDBDrawStd()
{
  // Called explicitly because the unique pointers would otherwise be destroyed in the reverse of
  // their declaration order.
  DeleteMember();
}

void CKsarDBDrawStd::SetStd()
{
  // On a repeated call the old objects are all gone before the first new one is made; raw pointers
  // to them held elsewhere become invalid.
  DeleteMember();
  m_pDrawDBGeneral = std::make_unique<CDrawKsarDBGeneral>();
  m_pDrawGen = std::make_unique<CKsarDrawGen>();
  m_pDrawDBData = std::make_unique<CKsarDrawDBData>();
  m_pDrawSoilWall = std::make_unique<CKsarDrawSoilWall>();
  m_pDrawSingleStand = std::make_unique<CKsarDrawSingleStand>();
  m_pDrawDoubleStand = std::make_unique<CKsarDrawDoubleStand>();
  m_pDrawMaterial = std::make_unique<CKsarDrawMaterial>();
  // The back pointers are raw and not owned: the drawing objects reach the site, options and
  // catalogue through them, so they must not outlive this object.
  m_pDrawDBGeneral->m_pDBDrawStd = this;
  m_pDrawGen->m_pDBDrawStd = this;
  m_pDrawDBData->m_pDBDrawStd = this;
  m_pDrawSoilWall->m_pDBDrawStd = this;
  m_pDrawSingleStand->m_pDBDrawStd = this;
  m_pDrawDoubleStand->m_pDBDrawStd = this;
  m_pDrawMaterial->m_pDBDrawStd = this;
}

void CKsarDBDrawStd::DeleteMember()
{
  // In the order of creation.
  m_pDrawDBGeneral.reset();
  m_pDrawGen.reset();
  m_pDrawDBData.reset();
  m_pDrawSoilWall.reset();
  m_pDrawSingleStand.reset();
  m_pDrawDoubleStand.reset();
  m_pDrawMaterial.reset();
}

UINT CKsarDBDrawStd::DoWork()
{
  Draw3D(1);
  return 0;
}

CKsarObj* CKsarDBDrawStd::GetSite() const
{
  // The site is fetched anew on each call, so a change of m_nObj or m_pDataStd takes effect at
  // once. Callers have to test the result for null.
  return m_pDataStd ? m_pDataStd->GetTempObj(m_nObj) : nullptr;
}

CKsarDBDefault* CKsarDBDrawStd::GetDBDefault() const
{
  // Ownership stays with the database root; the pointer must not be deleted or kept beyond it.
  return m_pDBDataStd ? m_pDBDataStd->m_pDBDefault.get() : nullptr;
}

CDBMatBeam CKsarDBDrawStd::DetailSectionById(const char* table, LONG nID) const
{
  // The KsarDraw qualifier is needed, since inside the class the unqualified name finds this
  // member and hides the free function.
  return KsarDraw::DetailSectionById(GetDBDefault(), table, nID);
}

CDBMatBeam CKsarDBDrawStd::DetailSectionByName(LONG nKind, const CString& strName) const
{
  return KsarDraw::DetailSectionByName(GetDBDefault(), nKind, strName);
}
