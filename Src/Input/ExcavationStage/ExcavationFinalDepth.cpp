// The excavation-stage page's typed final depth: the pit's bottom moved by the change, and every
// section standing on it following.
#include "ExcavationStage/InputFemExcavation.h"

#include "KsarInputStd.h"

#include "Commands/ExcavationBottomMove.h"
#include "ListQuestion.h"

#include "Command/OrbentStd.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kFinalNotPositive = "최종 굴착깊이는 0보다 커야 합니다.";
constexpr const char* kFinalNotMoved = "굴착면에 최종 굴착깊이를 반영할 수 없습니다.";
constexpr double kDepthTol = 1.0; // mm
} // namespace

CString CInputFemExcavation::MoveQuestion(const std::vector<CString>& replaced)
{
  return ListQuestion("최종 굴착깊이를 바꾸면 다음이 바뀝니다.", replaced);
}

void CInputFemExcavation::MoveFinalDepth(CKsarSoilElasticAnalySis& input, double dOldFinal)
{
  const double dNewFinal = input.m_dDepthFinal;
  CKsarObj* pSite = GetCurrentSite();
  const CKsarAnalysisSoilInfo* pSide = pSite ? pSite->GetAnalysisSoilInfoByAna(m_nCurAnalysis) : nullptr;
  const CKsarRetainingWall* pWall = pSide ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
  CKsarDataStd* pRoot = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  input.m_dDepthFinal = dOldFinal;
  if (!(dNewFinal > 0.0))
  {
    AfxMessageBox(kFinalNotPositive, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!pWall || !pManage || !pRoot || !pRoot->m_pOrbentStd)
  {
    AfxMessageBox(kFinalNotMoved, MB_OK | MB_ICONWARNING);
    return;
  }
  // Stages the user set take their defaults again with the move: only a Yes moves.
  if (const std::vector<CString> replaced = GetStagesReplacedByMove(*pSite);
      !replaced.empty() && AfxMessageBox(MoveQuestion(replaced), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The bottom at the analysed wall moves by the change of depth.
  const double dFrom = std::min(pWall->GetIPLower(TRUE).z, pWall->GetIPLower(FALSE).z);
  const double dTo = dFrom - (dNewFinal - dOldFinal) * kMPerMm;
  MoveSiteExcavationBottom(*pManage, *pRoot->m_pOrbentStd, *pSite, dFrom, dTo);
  if (std::fabs(input.m_dDepthFinal - dNewFinal) > kDepthTol)
    AfxMessageBox(kFinalNotMoved, MB_OK | MB_ICONWARNING);
}
