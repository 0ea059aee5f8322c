// The check summary: the section's wall verdict and the wall and support tables.
#include "Summary/KsarCalcSummary.h"

#include "Driver/KsarCalcStd.h"
#include "Summary/SummaryTable.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcWale.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>
#include <vector>

namespace
{
constexpr LONG kNoDisplacementCheck = 2; // the project's displacement mode "검토안함"

BOOL HasSidePile(LONG nTopType)
{
  return nTopType != CKsarCalcSoilWall::kSlurryWall && nTopType != CKsarCalcSoilWall::kSheetPile;
}

CSummaryRow Row(const char* szName, const CString& strUnit, double dActing, double dAllowable, BOOL bPass)
{
  CSummaryRow r;
  r.strName = szName;
  r.strUnit = strUnit;
  r.dActing = dActing;
  r.dAllowable = dAllowable;
  r.dFactor = SummaryFactor(dActing, dAllowable);
  r.bPass = bPass;
  return r;
}

// A combined ratio against 1.00.
CSummaryRow CombinedRow(double dRatio, BOOL bPass)
{
  CSummaryRow r = Row("조합응력", CString(), std::isfinite(dRatio) ? dRatio : 0, 1.0, bPass);
  r.dFactor = std::isfinite(dRatio) ? SummaryFactor(dRatio, 1.0) : 0;
  return r;
}
} // namespace

LONG CKsarCalcSummary::GetTopBitType() const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_pCalcStd->m_nSite) : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pSite ? pSite->GetAnalysisSoilInfoByAna(m_pCalcStd->m_nSection) : nullptr;
  const CKsarRetainingWall* pWall = pSide ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
  const CKsarDBRetainingWall* pRecord = pWall ? pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev()) : nullptr;
  return pRecord ? pRecord->m_nWallKind : -1;
}

void CKsarCalcSummary::CheckData()
{
  m_bAllOk = 1;
  if (!m_pCalcStd)
    return;
  const CKsarCalcSidePile& pile = *m_pCalcStd->m_pCalcSidePile;
  if (HasSidePile(GetTopBitType()) && pile.m_bResult)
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
  {
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(m_pCalcStd->m_arrCalcSoilWall[i]);
    const CKsarCalcSheetPile& sheet = *bit.m_pCalcSheetPile;
    if (bit.GetWallType() == CKsarCalcSoilWall::kSheetPile && sheet.HasResult() &&
        (!sheet.IsPassBending() || !sheet.IsPassShear()))
    {
      m_bAllOk = 0;
      return;
    }
  }
}

void CKsarCalcSummary::WriteSummarySoilWall(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                            LONG nCol) const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_pCalcStd->m_nSite) : nullptr;
  if (!pSite || !pSite->GetAnalysisByElas(m_pCalcStd->m_nSection))
    return;
  const CCalcUnitTexts unit(*pRoot);
  std::vector<CSummaryBlock> arrBlock;

  const CKsarCalcSidePile& pile = *m_pCalcStd->m_pCalcSidePile;
  if (HasSidePile(GetTopBitType()) && pile.m_bResult)
  {
    CSummaryBlock block;
    block.strLabel = "측면\n파일\n";
    block.strRemark.Format("%s\n\nCTC %.2fM", pile.GetSectionName().GetString(), pile.m_dCtc);
    block.arrRow = {Row("휨응력", unit.m_strStress, pile.m_dfb, pile.m_dfba, pile.IsBendingOk()),
                    Row("압축응력", unit.m_strStress, pile.m_dfc, pile.m_dfca, pile.IsCompressionOk()),
                    Row("전단응력", unit.m_strStress, pile.m_dTau, pile.m_dTaua, pile.IsShearOk()),
                    CombinedRow(pile.m_dCombined, pile.IsCombinedOk()),
                    Row("수평변위", "mm", pile.m_dDisplace, pile.m_dDisplaceAllow, pile.IsDisplaceOk())};
    for (CSummaryRow& r : block.arrRow)
      r.bThreeDecimals = TRUE;
    arrBlock.push_back(block);
  }
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcSoilWall.GetSize(); ++i)
  {
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(m_pCalcStd->m_arrCalcSoilWall[i]);
    const CKsarCalcSheetPile& sheet = *bit.m_pCalcSheetPile;
    if (bit.GetWallType() != CKsarCalcSoilWall::kSheetPile || !sheet.HasResult())
      continue;
    CSummaryBlock block;
    block.strLabel.Format("%d단\nSheetPile", static_cast<int>(i + 1));
    block.arrRow = {Row("휨응력", unit.m_strStress, sheet.m_dfb, sheet.m_dfbaCorrected, sheet.IsPassBending()),
                    Row("전단응력", unit.m_strStress, sheet.m_dTau, sheet.m_dTauaCorrected, sheet.IsPassShear())};
    arrBlock.push_back(block);
  }
  WriteSummaryTable(*pText, nCol, arrBlock);
}

void CKsarCalcSummary::WriteSummaryStand(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG nCol) const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_pCalcStd->m_nSite) : nullptr;
  if (!pSite || !pSite->GetAnalysisByElas(m_pCalcStd->m_nSection))
    return;
  const CCalcUnitTexts unit(*pRoot);
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  std::vector<CSummaryBlock> arrBlock;

  const CKsarCalcDanmyeon& dispatch = *m_pCalcStd->m_pCalcDanmyeon;
  for (LONG i = 0; i < dispatch.GetStrutCalcSize(); ++i)
  {
    const CKsarCalcStrut& strut = *dispatch.GetStrutCalc(i);
    if (strut.m_strStrutKey.IsEmpty())
      continue;
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strut.m_strStepKey);
    const CKsarStrut* pMember = pStep ? pStep->GetDataStrut(strut.m_strStrutKey) : nullptr;
    const CKsarDBStrut* pType = pMember && pDB ? pDB->GetStrut(pMember->GetIdxDB()) : nullptr;
    CSummaryBlock block;
    block.strLabel = "버팀보";
    block.strRemark = pType && pType->GetBeam(0) ? pType->GetBeam(0)->m_strName : CString();
    // The strut check's own values, allowables and safety factors.
    const auto stored = [](const char* szName, const CString& strUnit, const StrutCheckResult& res, BOOL bPass)
    {
      CSummaryRow r = Row(szName, strUnit, res.dValue, res.dAllow, bPass);
      r.dFactor = res.dRatio;
      r.bRangeForm = FALSE;
      return r;
    };
    block.arrRow = {stored("휨응력", unit.m_strStress, strut.m_resBending, strut.IsBendingOk()),
                    stored("압축응력", unit.m_strStress, strut.m_resAxial, strut.IsAxialOk()),
                    stored("조합응력", CString(), strut.m_resCombined, strut.IsCombinedOk())};
    arrBlock.push_back(block);
  }

  // The wales of the continuous list, then those of the simple list, numbered per kind.
  for (const CObArray* pList : {&m_pCalcStd->m_arrCalcWale, &m_pCalcStd->m_arrCalcWaleSimple})
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
      const auto& wale = *static_cast<const CKsarCalcWale*>((*pList)[i]);
      if (!wale.m_bResult || wale.m_nKind < 0 || wale.m_nKind > 3)
        continue;
      const CKsarSppStep* pStep = pSite->GetDataSppStepKey(wale.m_strStepKey);
      const CKsarWale* pWale = pStep ? pStep->GetWale(wale.m_strWaleKey) : nullptr;
      if (!pWale)
        pWale = pSite->GetWale(wale.m_strWaleKey);
      if (!pWale)
        continue; // a wale without a section record writes nothing
      CSummaryBlock block;
      switch (wale.m_nKind)
      {
      case 0:
        block.strLabel.Format("띠장\n버팀보%d", static_cast<int>(wale.m_nIndex + 1));
        break;
      case 1:
        block.strLabel.Format("띠장\n앵커%d", static_cast<int>(wale.m_nIndex + 1));
        break;
      case 2:
        block.strLabel.Format("띠장\nRaker%d", static_cast<int>(wale.m_nIndex + 1));
        break;
      default:
        block.strLabel.Format("띠장\nTieCable%d", static_cast<int>(wale.m_nIndex + 1));
        break;
      }
      block.strRemark = pWale->GetDBMatBeam()->m_strName;
      block.arrRow = {Row("휨응력", unit.m_strStress, wale.m_dFb, wale.m_dFba, wale.IsBendingOk()),
                      Row("전단응력", unit.m_strStress, wale.m_dTau, wale.m_dTaua, wale.IsShearOk())};
      arrBlock.push_back(block);
    }

  WriteSummaryTable(*pText, nCol, arrBlock);
}
