// The instrument mark entity.
#include "Commands/InstrumentEntity.h"

#include "Commands/WallEntities.h"

#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "VxRenderData.h"

// Keeps the 3-D mark of an instrument in step with the instrument's position and its site's mark
// size. Make copies both into the entity, and GetRenderData draws from those copies alone, so a
// moved instrument shows only after another Make.
CSmartPieceInstrument::CSmartPieceInstrument() : CSmartMemberEntity(kEttKindInstrument) {}

CKsarInstrumentation* CSmartPieceInstrument::GetInstrumentation() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetInstrumentation(GetKeyData()) : nullptr;
}

BOOL CSmartPieceInstrument::Make()
{
  CKsarInstrumentation* pItem = GetInstrumentation();
  // Set before the test, so a missing instrument also replaces the old link.
  SetSyncData(pItem);
  if (!pItem)
    return FALSE;
  SetLtName(pItem->GetName());
  m_vPosition = pItem->GetPosition();
  const CKsarObj* pSite = GetEntitySite(*this);
  m_dArm = pSite->m_dInstrumentMarkSize * kInstrumentArmPerSize;
  Invalidate();
  return TRUE;
}

void CSmartPieceInstrument::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // Half an arm to each side: a mark size of 5 gives a 0.5 m arm, drawn 0.25 m each way.
  const double h = m_dArm / 2.0;
  for (const CVector& d : {CVector(h, 0, 0), CVector(0, h, 0), CVector(0, 0, h)})
    data.AddLine(m_vPosition - d, m_vPosition + d);
  data.AddPoint(m_vPosition);
}
