// The wall table of the check summary: the side pile and the lagging, earth-wall, CIP and
// sheet-pile bits.
#include "Summary/KsarCalcSummary.h"

#include "Driver/KsarCalcStd.h"
#include "Summary/SummaryTable.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"
#include "Wall/WallBitRange.h"

#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatSheetPile.h"
#include "Site/KsarObj.h"
#include "Units/CentimetreUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The factor the embedment needs, passive over active moment about the pivot of the analysis's
// DEPTH CHECK, as the analysis listing recommends it.
constexpr double kEmbedmentFactor = 1.2;

// An area row "(필요)" against "(사용)", factor provided / required.
CSummaryRow AreaRow(const char* szName, double dRequired, double dProvided, BOOL bPass)
{
  // The required area takes the acting place and the provided area the allowable place, which is
  // why the suffixes are set to tell them apart.
  CSummaryRow r = SummaryRow(szName, "㎠", dRequired, dProvided, bPass);
  r.strActingSuffix = "(필요)";
  r.strAllowSuffix = "(사용)";
  // Provided over required: 12 needed and 15 used give 1.25. With nothing required the factor is
  // 0, while the verdict stays the caller's bPass.
  r.dFactor = dRequired != 0 ? dProvided / dRequired : 0;
  return r;
}

// "fck=…\nfy=…" in the project's stress unit from strengths stored in kgf/cm².
CString StrengthRemark(const CKsarDataStd& root, const CString& strStress, double dFck, double dFy)
{
  CString s;
  // The strengths are converted here but the unit text comes from the caller, so both have to
  // belong to the same project settings.
  s.Format("fck=%.0f%s\nfy=%0.f%s", root.GetValueUnitKg_Cm2(dFck), strStress, root.GetValueUnitKg_Cm2(dFy),
           strStress);
  return s;
}

// The verdicts in this and the other wall-bit blocks are the same IsPass answers that CheckData
// looks at, so a quantity added to one place belongs in the other too.
CSummaryBlock LaggingBlock(const CKsarCalcToryoPan& c, const CKsarDBRetainingWall& record,
                           const CCalcUnitTexts& unit, int n)
{
  CSummaryBlock block;
  block.strLabel.Format("%d단\n토류판", n);
  // The span the check took: the side's own pile spacing, not the wall type's.
  block.strRemark.Format("L=%.1fm\nT=%0.fcm", c.m_dCtc, record.m_dThick * kCmPerM);
  // Thickness compares need with use, like an area row, but in cm and with its own decimals: one
  // for the required value, three for the one used.
  CSummaryRow thick = SummaryRow("두 께", "cm", c.m_dThickReq, c.m_dThickUsed, c.IsPassThick());
  thick.nActingDecimals = 1;
  thick.nAllowDecimals = 3;
  thick.strActingSuffix = "(필요)";
  thick.strAllowSuffix = "(사용)";
  // With 6.4 cm needed and 8 cm used the factor is 1.25; a required thickness of 0 gives 0 instead
  // of a division by zero.
  thick.dFactor = c.m_dThickReq != 0 ? c.m_dThickUsed / c.m_dThickReq : 0;
  block.arrRow = {
      SummaryRow("휨응력", unit.m_strStress, c.m_dBendStress, c.m_dAllowBend, c.IsPassBend()),
      SummaryRow("전단응력", unit.m_strStress, c.m_dShearStress, c.m_dAllowShear, c.IsPassShear()), thick};
  return block;
}

CSummaryBlock EarthWallBlock(const CKsarCalcEarthWall& c, const CKsarDBRetainingWall& record,
                             const CKsarDataStd& root, const CCalcUnitTexts& unit, int n)
{
  CSummaryBlock block;
  block.strLabel.Format("%d단\n토류벽", n);
  block.strRemark =
      StrengthRemark(root, unit.m_strStress, record.m_pEarthWall->m_dFck, record.m_pEarthWall->m_dFy);
  // The check's areas are cm² per metre, m² in SI.
  const double dArea = root.IsSI() ? kCm2PerM2 : 1.0;
  // AreaRow's unit text is fixed at cm², so both areas are converted before they go in: in SI
  // 0.0012 m² becomes 12.
  CSummaryRow dist = AreaRow("배력철근량", c.m_dAsMin * dArea, c.m_dAsDist * dArea, c.IsPassDistRebar());
  // Replaces the plain ratio set by AreaRow with SummaryFactor, called on the converted areas; the
  // main bars keep the plain ratio.
  dist.dFactor = SummaryFactor(dist.dActing, dist.dAllowable);
  block.arrRow = {SummaryRow("(fc)", unit.m_strStress, c.m_dfc, c.m_dfca, c.IsPassConc()),
                  SummaryRow("(fs)", unit.m_strStress, c.m_dfs, c.m_dfsa, c.IsPassSteel()),
                  AreaRow("주철근량", c.m_dAsReq * dArea, c.m_dAs * dArea, c.IsPassRebar()), dist};
  return block;
}

// Reads record.m_pCIP without a test, so the record must be that of a CIP bit; the caller chooses
// this block by the bit's wall type. The earth-wall and sheet-pile blocks depend on their own
// record parts in the same way.
CSummaryBlock CIPBlock(const CKsarCalcCIP& c, const CKsarDBRetainingWall& record, const CKsarDataStd& root,
                       const CCalcUnitTexts& unit, int n)
{
  CSummaryBlock block;
  block.strLabel.Format("%d단\nC.I.P", n);
  block.strRemark = StrengthRemark(root, unit.m_strStress, record.m_pCIP->m_dFck, record.m_pCIP->m_dFy);
  // The check's areas are mm² in both unit systems.
  block.arrRow = {SummaryRow("휨응력", unit.m_strStress, c.m_dfc, c.m_dfca, c.IsPassConc()),
                  SummaryRow("인장응력", unit.m_strStress, c.m_dfs, c.m_dfsa, c.IsPassSteel()),
                  AreaRow("주철근량", c.m_dAsReq * kCm2PerMm2, c.m_dAs * kCm2PerMm2, c.IsPassRebar()),
                  AreaRow("전단철근량", c.m_dAvReq * kCm2PerMm2, c.m_dAv * kCm2PerMm2, c.IsPassShearRebar())};
  return block;
}

CSummaryBlock SheetPileBlock(const CKsarCalcSheetPile& c, const CKsarDBRetainingWall& record,
                             const CCalcUnitTexts& unit, int n)
{
  CSummaryBlock block;
  block.strLabel.Format("%d단\nSheetPile", n);
  block.strRemark = record.m_pSheetPile->m_strName;
  // Both rows show the corrected allowables, the ones to keep in step with the check if its
  // correction changes.
  block.arrRow = {SummaryRow("휨응력", unit.m_strStress, c.m_dfb, c.m_dfbaCorrected, c.IsPassBending()),
                  SummaryRow("전단응력", unit.m_strStress, c.m_dTau, c.m_dTauaCorrected, c.IsPassShear())};
  return block;
}

// The caller asks for m_bResult, not for IsChecked, so a pile that could not be checked still gets
// its block, with the reason handed to MarkNotJudged at the end.
CSummaryBlock SidePileBlock(const CKsarCalcSidePile& pile, const CCalcUnitTexts& unit)
{
  CSummaryBlock block;
  block.strLabel = "측면\n파일\n";
  block.strRemark.Format("%s\n\nCTC %.2fM", pile.GetSectionName().GetString(), pile.m_dCtc);
  block.arrRow = {SummaryRow("휨응력", unit.m_strStress, pile.m_dfb, pile.m_dfba, pile.IsBendingOk()),
                  SummaryRow("압축응력", unit.m_strStress, pile.m_dfc, pile.m_dfca, pile.IsCompressionOk()),
                  SummaryRow("전단응력", unit.m_strStress, pile.m_dTau, pile.m_dTaua, pile.IsShearOk()),
                  SummaryCombinedRow(pile.m_dCombined, pile.IsCombinedOk()),
                  SummaryRow("수평변위", "mm", pile.m_dDisplace, pile.m_dDisplaceAllow, pile.IsDisplaceOk())};
  // Runs after the list is filled, so it covers the combined row as well and any row added later.
  for (CSummaryRow& r : block.arrRow)
    r.nActingDecimals = r.nAllowDecimals = 3;
  // A pile not checked (its section not found, say) shows why in place of its section and spacing.
  MarkNotJudged(block, pile.IsChecked() ? CString() : pile.m_strReason);
  return block;
}
// The embedment by the analysis's DEPTH CHECK stages: the stage of the smallest |Mp / Ma| against
// 1.2; none without such a stage, not judged without an active moment.
bool EmbedmentBlock(const CTDM_Manager& result, const CCalcUnitTexts& unit, CSummaryBlock& block)
{
  // Stage settings and stage results are paired by index, so the walk stops at the end of the
  // shorter array.
  const INT_PTR n = std::min(result.m_arrStepDAVOR.GetSize(), result.m_arrResultStep.GetSize());
  INT_PTR nGoverning = -1;
  double dGoverning = 0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    if (!result.m_arrStepDAVOR[i]->m_bDepthCheck)
      continue;
    const CTDM_ResultStep& step = *result.m_arrResultStep[i];
    // Absolute value, because the two moments may differ in sign. A stage without an active moment
    // gets 0 in place of a division by zero.
    const double dFactor = step.m_dActive != 0 ? std::fabs(step.m_dPassive / step.m_dActive) : 0.0;
    // The first DEPTH CHECK stage is taken as it comes; one without an active moment holds the
    // place just until a stage with one follows. Factors 0 (no active moment), 1.8 and 1.3 lead to
    // the second stage and then to the third. On equal factors the earlier stage stays.
    if (nGoverning < 0 || (step.m_dActive != 0 && (dGoverning == 0 || dFactor < dGoverning)))
    {
      nGoverning = i;
      dGoverning = dFactor;
    }
  }
  // Without a DEPTH CHECK stage the block is left untouched, and the false result keeps the caller
  // from adding it.
  if (nGoverning < 0)
    return false;
  const CTDM_ResultStep& step = *result.m_arrResultStep[nGoverning];
  block.strLabel = "근입깊이";
  // The remark names the factor the row is judged against, as the other rows show their allowable.
  block.strRemark.Format("DEPTH CHECK STEP %d\n필요 안전률 %.1f", static_cast<int>(nGoverning + 1),
                         kEmbedmentFactor);
  // The active moment stands as acting and the passive one as allowable, but the verdict needs 1.2
  // and not 1: 100 against 115 gives 1.15 and fails.
  CSummaryRow row = SummaryRow("모멘트", unit.m_strMoment, std::fabs(step.m_dActive),
                               std::fabs(step.m_dPassive), dGoverning >= kEmbedmentFactor);
  // Set after SummaryRow, so the row carries the factor found by the stage search, the same one
  // the verdict was taken from.
  row.dFactor = dGoverning;
  row.bOutOfRange = FALSE;
  block.arrRow = {row};
  // The reason is passed when the governing stage has no active moment, which after the search
  // above means that no DEPTH CHECK stage had one.
  MarkNotJudged(block, step.m_dActive != 0 ? CString() : CString("주동 모멘트가 없어 검토하지 않았습니다."));
  return true;
}
} // namespace

void CKsarCalcSummary::WriteSummarySoilWall(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                            LONG nCol) const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  // pSite is non-null only when the owner and pRoot are, so this one test covers the dereferences
  // that follow.
  if (!pText || !pSite || !m_pCalcStd->GetSide().pSection)
    return;
  const CCalcUnitTexts unit(*pRoot);
  std::vector<CSummaryBlock> arrBlock;

  const CKsarCalcSidePile& pile = *m_pCalcStd->m_pCalcSidePile;
  // The same condition as in CheckData, so the pile is listed exactly when the section's verdict
  // looks at it.
  if (HasSidePileBlock(GetTopBitType()) && pile.m_bResult)
    arrBlock.push_back(SidePileBlock(pile, unit));
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcSoilWall.GetSize(); ++i)
  {
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(m_pCalcStd->m_arrCalcSoilWall[i]);
    const CKsarDBRetainingWall* pRecord = FindWallBitLinks(m_pCalcStd, bit.m_strBitKey).pRecord;
    if (!pRecord)
      continue;
    // The label number is the position in the bit list, not a count of blocks: if the second of
    // three bits has no rows, the others still read 1 and 3.
    const int n = static_cast<int>(i + 1);
    switch (bit.GetWallType())
    {
    case CKsarCalcSoilWall::kTimberLagging:
      if (bit.m_pCalcToryoPan->HasResult())
        arrBlock.push_back(LaggingBlock(*bit.m_pCalcToryoPan, *pRecord, unit, n));
      break;
    case CKsarCalcSoilWall::kEarthWall:
      if (bit.m_pCalcEarthWall->HasResult())
        arrBlock.push_back(EarthWallBlock(*bit.m_pCalcEarthWall, *pRecord, *pRoot, unit, n));
      break;
    case CKsarCalcSoilWall::kCIP:
      if (bit.m_pCalcCIP->HasResult())
        arrBlock.push_back(CIPBlock(*bit.m_pCalcCIP, *pRecord, *pRoot, unit, n));
      break;
    case CKsarCalcSoilWall::kSheetPile:
      if (bit.m_pCalcSheetPile->HasResult())
        arrBlock.push_back(SheetPileBlock(*bit.m_pCalcSheetPile, *pRecord, unit, n));
      break;
    default:
      break; // a soil-cement or other bit has no rows
    }
  }
  CSummaryBlock embedment;
  // A missing result manager is tested first, since EmbedmentBlock takes a reference.
  if (const CTDM_Manager* pResult = m_pCalcStd->GetResultManager();
      pResult && EmbedmentBlock(*pResult, unit, embedment))
    arrBlock.push_back(embedment);
  // Called even when no block was gathered, so the empty list is left to WriteSummaryTable.
  WriteSummaryTable(*pText, nCol, arrBlock);
}
