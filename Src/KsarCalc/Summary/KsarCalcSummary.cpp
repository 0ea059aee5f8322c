// The check summary: the section's wall verdict.
#include "Summary/KsarCalcSummary.h"

#include "Driver/KsarCalcStd.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
// Reduces the wall checks of one section side to the single flag m_bAllOk. CheckData starts from a
// pass, looks at the side pile when HasSidePileBlock admits the top bit's type, then sends each
// wall bit through IsBitOk; the first failure clears the flag and returns. It reads results and
// calculates none, so the checks have to be calculated before it is called.
constexpr LONG kNoDisplacementCheck = 2; // the project's displacement mode "검토안함"

// Whether the bit's check passes every quantity the section's verdict looks at; a check without
// results passes (it is not looked at).
BOOL IsBitOk(const CKsarCalcSoilWall& bit)
{
  switch (bit.GetWallType())
  {
  case CKsarCalcSoilWall::kTimberLagging:
  {
    const CKsarCalcToryoPan& c = *bit.m_pCalcToryoPan;
    return !c.HasResult() || (c.IsPassBend() && c.IsPassShear() && c.IsPassThick());
  }
  case CKsarCalcSoilWall::kEarthWall:
  {
    const CKsarCalcEarthWall& c = *bit.m_pCalcEarthWall;
    return !c.HasResult() || (c.IsPassConc() && c.IsPassSteel() && c.IsPassRebar() && c.IsPassDistRebar());
  }
  case CKsarCalcSoilWall::kCIP:
  {
    const CKsarCalcCIP& c = *bit.m_pCalcCIP;
    return !c.HasResult() || (c.IsPassConc() && c.IsPassSteel() && c.IsPassRebar() && c.IsPassShearRebar());
  }
  case CKsarCalcSoilWall::kSheetPile:
  {
    const CKsarCalcSheetPile& c = *bit.m_pCalcSheetPile;
    return !c.HasResult() || (c.IsPassBending() && c.IsPassShear());
  }
  default:
    // The remaining types, diaphragm walls among them, count as passing here, so they cannot clear
    // the flag.
    return TRUE;
  }
}
} // namespace

BOOL CKsarCalcSummary::HasSidePileBlock(LONG nTopType)
{
  return nTopType != CKsarCalcSoilWall::kSlurryWall && nTopType != CKsarCalcSoilWall::kSheetPile;
}

LONG CKsarCalcSummary::GetTopBitType() const
{
  // Each pointer is fetched through the one before it, so a gap anywhere in the chain carries
  // through as null and ends in -1.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pSite ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarRetainingWall* pWall = pSide ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
  const CKsarDBRetainingWall* pRecord = pWall ? pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev()) : nullptr;
  return pRecord ? pRecord->m_nWallKind : -1;
}

void CKsarCalcSummary::CheckData()
{
  // Set before the owner is tested, so an object without an owner reads as passed.
  m_bAllOk = 1;
  if (!m_pCalcStd)
    return;
  // The pile object is dereferenced without a test: the owner has to hold one even for a wall
  // without piles, and m_bResult tells whether it has numbers.
  const CKsarCalcSidePile& pile = *m_pCalcStd->m_pCalcSidePile;
  if (HasSidePileBlock(GetTopBitType()) && pile.m_bResult)
  {
    // A displacement the project does not check cannot fail the section.
    const BOOL bDisplace = m_pCalcStd->m_pDataStd->m_nDisplacementLimitMode == kNoDisplacementCheck ||
                           pile.IsDisplaceOk();
    if (!pile.IsCompressionOk() || !pile.IsBendingOk() || !pile.IsShearOk() || !pile.IsCombinedOk() ||
        !bDisplace)
    {
      m_bAllOk = 0;
      return;
    }
  }
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcSoilWall.GetSize(); ++i)
    if (!IsBitOk(*static_cast<const CKsarCalcSoilWall*>(m_pCalcStd->m_arrCalcSoilWall[i])))
    {
      m_bAllOk = 0;
      return;
    }
}
