// The driver's verdict predicates built with the driver itself; those that read a check come with
// that check.
#include "Driver/KsarCalcStd.h"

#include "Text/CalcJudge.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <cmath>

namespace
{
constexpr LONG kDisplacementColumn = 3;
constexpr LONG kLimitUser = 0;       // the user's allowable displacement (mm)
constexpr LONG kLimitDepthRatio = 1; // total excavation depth × 0.2 %
constexpr double kDepthRatio = 0.002;

// The allowable displacement must exceed the displacement, as the displacement line states.
const CCalcJudge kDisplacementJudge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Plain,
                                    CCalcJudge::ESigns::AllowAbove);
} // namespace

int CKsarCalcStd::IsDisSoilWall(CString& strText, LONG nStep) const
{
  const CTDM_Manager* pResult = GetResultManager();
  const CKsarSoilElasticAnalySis* pInput = m_side.pInput;
  // A stage without results is not judged: a displacement of 0 read from nothing would pass.
  if (!pResult || !pInput || nStep < 0 || nStep >= pResult->m_arrResultStep.GetSize())
    return 0;
  double dAllowable = 0;
  if (m_pDataStd->m_nDisplacementLimitMode == kLimitUser)
    dAllowable = m_pDataStd->m_dUserDisplacementLimit;
  else if (m_pDataStd->m_nDisplacementLimitMode == kLimitDepthRatio)
    dAllowable = pInput->m_dDepthFinal * kDepthRatio;
  else
    return 0; // "검토안함"
  const double dDisplacement = std::fabs(pResult->GetValueResultMax(nStep, kDisplacementColumn, 1, 0, 0, 0));
  const BOOL bPass = kDisplacementJudge.IsPass(dDisplacement, dAllowable);
  strText.Format("STEP %d. 흙막이벽 변위 %s", static_cast<int>(nStep + 1),
                 kDisplacementJudge.GetVerdict(bPass).GetString());
  return bPass ? 1 : 0;
}

// These verdicts have no check of their own: no pass and no text.
int CKsarCalcStd::IsSoilWallShear(CString& /*strText*/, LONG /*nValue*/) const
{
  return 0;
}
int CKsarCalcStd::IsSoilWallBending(CString& /*strText*/, LONG /*nValue*/) const
{
  return 0;
}
int CKsarCalcStd::IsShearSidePile(CString& /*strText*/, LONG /*nValue*/) const
{
  return 0;
}
int CKsarCalcStd::IsMomentSidePile(CString& /*strText*/, LONG /*nValue1*/, LONG /*nValue2*/) const
{
  return 0;
}
