// CKsarOutBMObj::MakeBMHBracing: the horizontal bracing between the struts of every support level.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Sections/DBMatBeam.h"
#include "Text/Rounding.h"

namespace
{

// Walks the horizontal bracings of each support step and adds one measured record to the general
// list for a bracing that has a section and exceeds the minimum length. The length is rounded to
// three decimals first, so the test, the printed text and the quantity all use the same number.
constexpr double kMinLength = 0.1; // m

} // namespace

void CKsarOutBMObj::MakeBMHBracing()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarStrutBracing& bracing : SmartItems<const CKsarStrutBracing>(step.m_mapHBracing))
    {
      const double dLength = RoundHalfUp(step.GetLenHBracing(bracing.GetKey()), 3);
      const CDBMatBeam* pBeam = bracing.GetDBMatBeam();
      // Written as a negated "greater than", so a length that is not a number is skipped too.
      if (!(dLength > kMinLength) || !pBeam)
        continue;
      CBMDataTemp r = bm::NewRecord(53);
      r.m_strSize[0].Format("%s-%gx%gx%g", pBeam->GetStringBeamType().GetString(), pBeam->m_dH, pBeam->m_dB,
                            pBeam->m_dT1);
      r.m_strSize[2] = bm::LevelText(step);
      r.m_nLevelMerge = 2;
      r.m_nLevelTotal = 2;
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      bm::AddMeasured(list, r, bm::LengthText(dLength), dLength);
    }
  }
}
