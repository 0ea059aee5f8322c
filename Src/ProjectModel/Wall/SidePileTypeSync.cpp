// The wall type record taking the section and spacing of the side piles built on it.
#include "Wall/SidePileTypeSync.h"

#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

// Checks that the walls sharing one type record agree on built section and spacing, then writes
// both into that record. The scan finishes before the first write, so a mismatch in a later site
// leaves the record unchanged.
BOOL SyncWallTypeWithSidePiles(const CKsarRetainingWall& wall)
{
  CKsarDBRetainingWall* pType = wall.GetDBDataLast();
  const CDBMatBeam* pBuilt = wall.GetSidePileBeamBuilt();
  const double dSpaceMM = wall.GetSidePileSpace();
  const CKsarObj* pSite = wall.GetTempObj();
  const CKsarDataStd* pData = pSite ? pSite->GetDataStd() : nullptr;
  // The negated comparison also turns away a NaN spacing.
  if (!pType || !pType->m_pBeam || pType->m_nSectionKind != kSidePileH || !pBuilt ||
      pBuilt == pType->m_pBeam.get() || !(dSpaceMM > 0.0) || !pData)
    return FALSE;
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
  {
    const CKsarObj* pOther = pData->GetTempObj(i);
    if (!pOther)
      continue;
    for (const CKsarRetainingWall& other : SmartItems<const CKsarRetainingWall>(pOther->m_mapRetainingWall))
    {
      if (other.GetDBDataLast() != pType)
        continue;
      const CDBMatBeam* pOtherBuilt = other.GetSidePileBeamBuilt();
      // Sections are compared by name and spacings exactly, still in mm; a sharing wall without a
      // built section also stops the change.
      if (!pOtherBuilt || pOtherBuilt->m_strName != pBuilt->m_strName || other.GetSidePileSpace() != dSpaceMM)
        return FALSE;
    }
  }
  // The record holds metres: 1800 mm becomes 1.8.
  const double dSpace = dSpaceMM * kMPerMm;
  if (pType->m_pBeam->m_strName == pBuilt->m_strName && pType->m_dSpace == dSpace)
    return FALSE;
  *pType->m_pBeam = *pBuilt;
  pType->m_dSpace = dSpace;
  return TRUE;
}
