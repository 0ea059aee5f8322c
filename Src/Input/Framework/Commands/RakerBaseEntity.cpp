// The raker base entity: its block placed from its raker and drawn as a box.
#include "Commands/RakerBaseEntity.h"

#include "Commands/SectionOutline.h"
#include "Commands/SmartMemberEntity.h"

#include "Command/MemberEttKinds.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "VxEttManage.h"
#include "VxRenderData.h"
#include "Units/LengthUnits.h"

namespace
{

// The base member of the entity on its level; null without.
CKsarRakerBase* BaseOf(const CSmartBeamStrutMember& ett)
{
  CKsarSppStep* pStep = ett.GetSppStep();
  return pStep ? pStep->GetDataRakerBase(ett.GetKeyData()) : nullptr;
}
} // namespace

CSmartBeamRakerBase::CSmartBeamRakerBase() : CSmartBeamStrutMember(kEttKindRakerBlock) {}

// Centres the block on the raker's base origin and lays its length level, at right angles to the
// raker in plan. The raker is found in two steps: its entity by the first reference key, then its
// member by that entity's key on the base's own level.
BOOL CSmartBeamRakerBase::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarRakerBase* pBase = BaseOf(*this);
  // Linked before the checks below, so GetRenderData can still find the base and its type when the
  // raker is missing.
  SetSyncData(pBase);
  const CVxEttManage* pManage = GetVxManage();
  const auto* pRakerEtt = pManage && !GetEttKeyRefFirst().IsEmpty()
                              ? dynamic_cast<const CSmartMemberEntity*>(pManage->GetEtt(GetEttKeyRefFirst()))
                              : nullptr;
  CKsarSppStep* pStep = GetSppStep();
  const CKsarRaker* pRaker = pRakerEtt && pStep ? pStep->GetDataRaker(pRakerEtt->GetKeyData()) : nullptr;
  const CKsarDBRakerPile* pType = pBase ? pBase->GetDBRakerBase() : nullptr;
  if (!pRaker || !pType)
    return FALSE;
  CVector along = pRaker->GetPositionEnd() - pRaker->GetPositionStt();
  along.z = 0.0;
  // An upright raker has no plan direction to turn from. The negated test also refuses a NaN
  // length.
  if (!(along.GetLength() > 0.0))
    return FALSE;
  along = along.Normalized();
  // The plan direction turned by 90 degrees: a raker along (1, 0) with a 2 m block gives ends 1 m
  // to either side in y.
  const CVector across(-along.y, along.x, 0.0);
  const CVector centre = pRaker->GetPositionBaseOrigin();
  vStt = centre - across * (0.5 * pType->m_dBlockLength);
  vEnd = centre + across * (0.5 * pType->m_dBlockLength);
  return TRUE;
}

void CSmartBeamRakerBase::SetDataPosition()
{
  if (CKsarRakerBase* pBase = BaseOf(*this))
  {
    pBase->SetPositionStt(GetPositionStt());
    pBase->SetPositionEnd(GetPositionEnd());
  }
}

void CSmartBeamRakerBase::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  const auto* pBase = dynamic_cast<const CKsarRakerBase*>(GetSyncData());
  const CKsarDBRakerPile* pType = pBase ? pBase->GetDBRakerBase() : nullptr;
  if (pType)
  {
    CString strSize;
    // The outline is asked for by a size text in mm, so a block of 1.2 m by 0.8 m becomes
    // "1200x800".
    strSize.Format("%gx%g", pType->m_dBlockWidth * kMmPerM, pType->m_dBlockHeight * kMmPerM);
    AddSweptOutline(data, GetSectionOutline(strSize, ESectionFamily::Rectangle), GetPositionStt(),
                    GetPositionEnd(), CVector(0.0, 0.0, 1.0));
  }
  // Without a type, or when the outline adds nothing, the block still shows as a line between its
  // ends.
  if (data.IsEmpty())
    data.AddLine(GetPositionStt(), GetPositionEnd());
}
