// The volume rules of a site's earthwork that the records and the account share: the method of the
// volumes and the factor of the floor quantities.
#pragma once

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Units/CentimetreUnits.h"

namespace bm
{
// Average end areas (method 0), else occupied width per section.
inline bool IsAverageEndAreas(const CKsarObj& site)
{
  return site.m_nTypeCalcBM == 0;
}

inline bool IsLevelling(CKsarObj& site)
{
  return site.GetPtrTmpOptBMData()->m_bSurfaceLeveling != 0;
}

// The floor quantities are multiplied by the levelling thickness (cm) when levelling is on.
inline double LevellingFactor(CKsarObj& site)
{
  return IsLevelling(site) ? site.GetPtrTmpOptBMData()->m_dSurfaceLevelingDepth * kMPerCm : 1.0;
}
} // namespace bm
