// The stiffener and strut-bracing entities: their members on the entity's level, their ends and
// section solids.
#include "Commands/StiffenerEntities.h"

#include "Commands/SectionOutline.h"
#include "Commands/WallEntities.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Member/KsarSmartData.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "VxRenderData.h"

namespace
{
// The section outline of a member's catalogue beam; empty without one.
CSectionOutline BeamOutline(const CDBMatBeam* pBeam)
{
  // m_nType is a plain number cast to the enum, so it must hold a valid ESectionFamily value. The
  // default outline returned for a null beam is what makes GetRenderData end with a line instead
  // of a solid.
  return pBeam ? GetSectionOutline(pBeam->m_strName, static_cast<ESectionFamily>(pBeam->m_nType))
               : CSectionOutline();
}
// The member's stored ends (the level's position queries read the entity, which is what is being
// built here); FALSE without the member.
template <class T> BOOL MemberPositions(const T* pMember, CVector& vStt, CVector& vEnd)
{
  // T needs no common base class, only the two position getters. On null both vectors stay as the
  // caller passed them, so they may be read only after TRUE.
  if (!pMember)
    return FALSE;
  vStt = pMember->GetPositionStt();
  vEnd = pMember->GetPositionEnd();
  return TRUE;
}
} // namespace

CSmartBeamStrutMember::CSmartBeamStrutMember(VxEttKind kind) : CSmartMemberEntity(kind)
{
  SetSmartBeam(TRUE);
}

// Two lookups in a row: the entity's site, then the level in it whose key the entity carries. Null
// means either one failed, and callers do not learn which. The level key therefore has to be set
// before anything that builds the entity from its member.
CKsarSppStep* CSmartBeamStrutMember::GetSppStep() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetDataSppStepKey(GetRfKeySppStep()) : nullptr;
}

// The virtual GetMemberEnds supplies the ends of the concrete kind, and this copies them into the
// entity. On FALSE the old positions stay, but the sync data has already been replaced by null in
// the overrides here.
BOOL CSmartBeamStrutMember::MakeFromMember()
{
  CVector vStt, vEnd;
  if (!GetMemberEnds(vStt, vEnd))
    return FALSE;
  SetPosition(vStt, vEnd);
  Invalidate();
  return TRUE;
}

BOOL CSmartBeamStrutMember::SetEnds(const CVector& vStt, const CVector& vEnd)
{
  CVector a, b;
  // The first call checks that the member exists and links it again; a and b are not used
  // afterwards. Only then does SetMemberEnds write. A kind that keeps the default SetMemberEnds,
  // such as the stiffeners, stops here with its entity unmoved.
  if (!GetMemberEnds(a, b) || !SetMemberEnds(vStt, vEnd))
    return FALSE;
  // The positions are read back from the member, not taken from the arguments, because a kind may
  // store something else. A raker, for example, stores its head projected onto the wale axis.
  MakeFromMember();
  RecreateCallList(-1);
  return TRUE;
}

// Draws from the entity's stored positions and the linked sync data, so it shows the state of the
// last successful build and does not look the member up again.
void CSmartBeamStrutMember::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  const auto* pMember = dynamic_cast<const CKsarSmartData*>(GetSyncData());
  const CDBMatBeam* pBeam = nullptr;
  // Each concrete member type is asked for its own catalogue beam. A new kind of member needs a
  // branch here, otherwise pBeam stays null and the member is drawn as a plain line.
  if (const auto* p = dynamic_cast<const CKsarHStiffner*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarVStiffner*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarStrutBracing*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarStrut*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarRaker*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarTieCable*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarTMidPile*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarSidePileBracing*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarMidPileStiffner*>(pMember))
    pBeam = p->GetDBMatBeam();
  else if (const auto* p = dynamic_cast<const CKsarMidPileBracing*>(pMember))
    pBeam = p->GetDBMatBeam();
  // The solid runs between the ends less their cut-backs.
  CVector d = GetPositionEnd() - GetPositionStt();
  // A member with coincident ends has no direction. The zero vector avoids normalizing a zero
  // length and makes both cut-backs vanish below.
  d = d.GetLength() > 0.0 ? d.Normalized() : CVector();
  // Both cut-backs are measured along the axis and point inwards. With ends at x = 0 and x = 10
  // and cut-backs of 0.2 and 0.3, the solid runs from 0.2 to 9.7.
  const CVector a = GetPositionStt() + d * GetCutbackLengthStt();
  const CVector b = GetPositionEnd() - d * GetCutbackLengthEnd();
  AddSweptOutline(data, BeamOutline(pBeam), a, b, CVector(0.0, 0.0, 1.0));
  // Without any swept geometry, for instance when no beam is assigned, the shortened axis is still
  // drawn so that the member stays visible.
  if (data.IsEmpty())
    data.AddLine(a, b);
}

// ---- horizontal stiffeners ------------------------------------------------------------------------

CSmartBeamStiffnerHorizontal::CSmartBeamStiffnerHorizontal() : CSmartBeamStrutMember(kEttKindStrutStiffHor) {}

// The link is set even when the lookup gives null, so the entity does not keep pointing at a
// stiffener that its key no longer finds. The other kinds follow the same pattern.
BOOL CSmartBeamStiffnerHorizontal::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarHStiffner* pStiff = pStep ? pStep->GetDataHStiffner(GetKeyData()) : nullptr;
  SetSyncData(pStiff);
  return MemberPositions(pStiff, vStt, vEnd);
}

// The struts supply only the two references, not the geometry: the ends come from the stiffener
// itself. The third argument is not used. The level key and the key data must be set before the
// call.
BOOL CSmartBeamStiffnerHorizontal::Make(const CString& strKeyStrutA, const CString& strKeyStrutB, int)
{
  const CKsarSppStep* pStep = GetSppStep();
  const CKsarStrut* pA = pStep ? pStep->GetDataStrut(strKeyStrutA) : nullptr;
  const CKsarStrut* pB = pStep ? pStep->GetDataStrut(strKeyStrutB) : nullptr;
  // The references hold the keys of the struts' entities, not those of the strut members. A strut
  // that is not found leaves its reference empty and does not stop the build.
  SetEttKeyRef(pA ? pA->GetKeyEtt() : CString(), pB ? pB->GetKeyEtt() : CString());
  return MakeFromMember();
}

// ---- vertical stiffeners and strut bracing --------------------------------------------------------

CSmartBeamStiffnerVertical::CSmartBeamStiffnerVertical() : CSmartBeamStrutMember(kEttKindStrutStiffVer) {}

BOOL CSmartBeamStiffnerVertical::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarVStiffner* pStiff = pStep ? pStep->GetDataVStiffner(GetKeyData()) : nullptr;
  SetSyncData(pStiff);
  return MemberPositions(pStiff, vStt, vEnd);
}

CSmartBeamStrutBracing::CSmartBeamStrutBracing() : CSmartBeamStrutMember(kEttKindStrutBracing) {}

// The level hands out strut bracing through GetDataHBracing, although the member type is
// CKsarStrutBracing.
BOOL CSmartBeamStrutBracing::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarStrutBracing* pBracing = pStep ? pStep->GetDataHBracing(GetKeyData()) : nullptr;
  SetSyncData(pBracing);
  return MemberPositions(pBracing, vStt, vEnd);
}

// ---- middle piles ---------------------------------------------------------------------------------

CSmartBeamTMidPile::CSmartBeamTMidPile() : CSmartBeamStrutMember(kEttKindStrutMidPile) {}

// The pile is looked up on the site by its key, so unlike the level's members it is found without
// a level key.
BOOL CSmartBeamTMidPile::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  const CKsarObj* pSite = GetEntitySite(*this);
  CKsarTMidPile* pPile = pSite ? pSite->GetDataMidPile(GetKeyData()) : nullptr;
  SetSyncData(pPile);
  if (!pPile)
    return FALSE;
  vStt = pPile->GetPositionStt();
  vEnd = pPile->GetPositionEnd();
  return TRUE;
}

// ---- side-pile bracing ----------------------------------------------------------------------------

CSmartBeamSidePileBracing::CSmartBeamSidePileBracing() : CSmartBeamStrutMember(kEttKindSidePileBracing) {}

BOOL CSmartBeamSidePileBracing::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarSidePileBracing* pBracing = pStep ? pStep->GetDataSidePileBracing(GetKeyData()) : nullptr;
  SetSyncData(pBracing);
  return MemberPositions(pBracing, vStt, vEnd);
}

// ---- middle-pile stiffeners and bracing -----------------------------------------------------------

CSmartBeamMidPileStiffner::CSmartBeamMidPileStiffner() : CSmartBeamStrutMember(kEttKindMidPileStiffener) {}

BOOL CSmartBeamMidPileStiffner::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarMidPileStiffner* pStiff = pStep ? pStep->GetDataMidPileStiffner(GetKeyData()) : nullptr;
  SetSyncData(pStiff);
  return MemberPositions(pStiff, vStt, vEnd);
}

CSmartBeamMidPileBracing::CSmartBeamMidPileBracing() : CSmartBeamStrutMember(kEttKindMidPileBracing) {}

BOOL CSmartBeamMidPileBracing::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarMidPileBracing* pBracing = pStep ? pStep->GetDataMidPileBracing(GetKeyData()) : nullptr;
  SetSyncData(pBracing);
  return MemberPositions(pBracing, vStt, vEnd);
}
