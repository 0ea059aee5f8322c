// The middle-pile bracing and stiffeners and the side-pile bracing: copies and catalogue types.
#include "Support/KsarPileBracing.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/StiffenerSection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBStiffener.h"

namespace
{
const CKsarDBDefault* CatalogueOf(const CKsarSmartData& member)
{
  return GetDBDefaultOfTemp(member.GetTempObj());
}
} // namespace

CKsarMidPileBracing& CKsarMidPileBracing::operator=(const CKsarMidPileBracing& src)
{
  AssignPointPair(src);
  return *this;
}

void CKsarMidPileBracing::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarMidPileBracing::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarMidPileBracing>(pSrc);
}

CKsarDBBracing* CKsarMidPileBracing::GetDBBracing() const
{
  const CKsarDBDefault* pDB = CatalogueOf(*this);
  return pDB ? pDB->GetMidPileBracing(GetIdxDB()) : nullptr;
}

void CKsarMidPileBracing::SetDBBracing(const CKsarDBBracing* pRecord)
{
  AssignCatalogueEntry(GetDBBracing(), pRecord);
}

CDBMatBeam* CKsarMidPileBracing::GetDBMatBeam() const
{
  const CKsarDBBracing* p = GetDBBracing();
  return p ? p->m_pSection2.get() : nullptr;
}

CKsarMidPileStiffner& CKsarMidPileStiffner::operator=(const CKsarMidPileStiffner& src)
{
  AssignPointPair(src);
  return *this;
}

void CKsarMidPileStiffner::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarMidPileStiffner::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarMidPileStiffner>(pSrc);
}

CKsarDBStiffener* CKsarMidPileStiffner::GetDBStiffner() const
{
  const CKsarDBDefault* pDB = CatalogueOf(*this);
  return pDB ? pDB->GetMidPileStiffner(GetIdxDB()) : nullptr;
}

void CKsarMidPileStiffner::SetDBStiffner(const CKsarDBStiffener* pRecord)
{
  AssignCatalogueEntry(GetDBStiffner(), pRecord);
}

CDBMatBeam* CKsarMidPileStiffner::GetDBMatBeam() const
{
  return GetStiffenerSection(GetDBStiffner(), EStiffenerGroup::First);
}

CString CKsarMidPileStiffner::GetStrType() const
{
  return GetStiffenerSizeText(GetDBStiffner(), EStiffenerGroup::First);
}

CKsarSidePileBracing& CKsarSidePileBracing::operator=(const CKsarSidePileBracing& src)
{
  AssignPointPair(src);
  return *this;
}

void CKsarSidePileBracing::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarSidePileBracing::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarSidePileBracing>(pSrc);
}

CKsarDBBracing* CKsarSidePileBracing::GetDBBracing() const
{
  const CKsarDBDefault* pDB = CatalogueOf(*this);
  return pDB ? pDB->GetSidePileBracing(GetIdxDB()) : nullptr;
}

void CKsarSidePileBracing::SetDBBracing(const CKsarDBBracing* pRecord)
{
  AssignCatalogueEntry(GetDBBracing(), pRecord);
}

CDBMatBeam* CKsarSidePileBracing::GetDBMatBeam() const
{
  const CKsarDBBracing* p = GetDBBracing();
  return p ? p->m_pSection4.get() : nullptr;
}
