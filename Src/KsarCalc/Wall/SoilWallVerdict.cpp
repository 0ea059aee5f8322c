// The driver's verdict on the wall itself: the check of the first governing wall bit, judged by
// the rules of its chapters.
#include "Driver/KsarCalcStd.h"

#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

int CKsarCalcStd::IsStressSoilWall(CString& strText, LONG nSidePile) const
{
  if (nSidePile != 0)
  {
    // The side-pile check's stresses and combined ratio, from the side's own results, not made on
    // demand: a model that was never analysed judges nothing.
    const CKsarMapSoilAnalysis* pSection = m_side.pSection;
    const LONG nIndex = m_side.pSite ? m_side.pSite->GetAnalysisSoilInfoIndex(m_nSection) : -1;
    const INT_PTR nResults =
        !pSection ? 0 : (m_bConstruction ? pSection->GetConTDMSize() : pSection->GetTDMSize());
    if (!m_pCalcSidePile || nIndex < 0 || nIndex >= nResults)
      return 0;
    const BOOL bPass = m_pCalcSidePile->IsSidePileOk();
    strText = bPass ? "측면파일    O.K" : "측면파일    N.G";
    return bPass ? 1 : 0;
  }
  if (!GetResultManager() || m_arrCalcSoilWall.GetSize() == 0)
    return 0;
  const CKsarRetainingWall* pWall = m_side.pWall;
  const CKsarDBRetainingWall* pTop = pWall ? pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev()) : nullptr;
  if (!pTop)
    return 0;
  const char* szName = nullptr;
  switch (pTop->m_nWallKind)
  {
  case CKsarCalcSoilWall::kTimberLagging:
    szName = "토류판";
    break;
  case CKsarCalcSoilWall::kEarthWall:
    szName = "토류벽";
    break;
  case CKsarCalcSoilWall::kCIP:
    szName = "C.I.P";
    break;
  case CKsarCalcSoilWall::kSheetPile:
    szName = "SheetPile";
    break;
  default:
    return 0;
  }
  const auto& first = *static_cast<const CKsarCalcSoilWall*>(m_arrCalcSoilWall[0]);
  const BOOL bPass = first.GetWallType() == pTop->m_nWallKind && first.IsPassStress();
  strText.Format("%s    %s", szName, bPass ? "O.K" : "N.G");
  return bPass ? 1 : 0;
}
