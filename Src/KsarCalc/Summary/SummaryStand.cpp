// The support table of the check summary: struts with their brackets, rakers, raker blocks, the
// rock-bolt, earth-anchor and tie-cable levels, and the wales of both lists.
#include "Summary/KsarCalcSummary.h"

#include "Driver/KsarCalcStd.h"
#include "Summary/SummaryTable.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcMidPile.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcSoilNail.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

namespace
{

// What every block writer reads.
struct CStandContext
{
  // Supplies the strand count of an anchor type through GetAnchorWireSu; the other block writers
  // take their figures from the check object passed to them.
  const CKsarCalcStd& calc;
  const CKsarDataStd& root;
  const CKsarObj& site;
  // Tested for null before each catalogue lookup; without a catalogue a strut, raker or kicker
  // block loses only the name in its remark, while its rows still print.
  const CKsarDBDefault* pDB;
  const CCalcUnitTexts& unit;
};

// A row that shows the check's own value, allowable and factor (no "∽" form).
CSummaryRow StoredRow(const char* szName, const CString& strUnit, const StrutCheckResult& res, BOOL bPass)
{
  // SummaryRow sets the factor to |allowable / acting| and flags an acting value of 0 as out of
  // range. Both are overwritten here, so a stress of 0 can still show a factor and verdict.
  // WriteRow falls back to the "∽" form when dAllow or dRatio is 0 or not finite.
  CSummaryRow r = SummaryRow(szName, strUnit, res.dValue, res.dAllow, bPass);
  r.dFactor = res.dRatio;
  r.bOutOfRange = FALSE;
  return r;
}

// Appends nothing for a strut without a key, one block for a plain strut and two for a strut with
// a bracket.
void AddStrutBlocks(const CStandContext& ctx, const CKsarCalcStrut& strut,
                    std::vector<CSummaryBlock>& arrBlock)
{
  if (strut.m_strStrutKey.IsEmpty())
    return;
  // The step, the member and its catalogue type are looked up in turn, and a miss at one stage
  // makes the later ones null. The lookups feed only the remark, so a missing record does not drop
  // the strut from the table.
  const CKsarSppStep* pStep = ctx.site.GetDataSppStepKey(strut.m_strStepKey);
  const CKsarStrut* pMember = pStep ? pStep->GetDataStrut(strut.m_strStrutKey) : nullptr;
  const CKsarDBStrut* pType = pMember && ctx.pDB ? ctx.pDB->GetStrut(pMember->GetIdxDB()) : nullptr;
  CSummaryBlock block;
  block.strLabel = "버팀보";
  block.strRemark = pType && pType->GetBeam(0) ? pType->GetBeam(0)->m_strName : CString();
  // The text set below replaces the acting cell alone. The factor and verdict cells still follow
  // m_resCombined and IsCombinedOk.
  CSummaryRow combined = StoredRow("조합응력", CString(), strut.m_resCombined, strut.IsCombinedOk());
  // Where the chapter finds no combined stress (an allowable beyond the code's range), neither does
  // the summary.
  if (strut.m_dFea == 0 || !strut.IsCombinedDefined())
    combined.strActingText = "범위초과";
  block.arrRow = {StoredRow("휨응력", ctx.unit.m_strStress, strut.m_resBending, strut.IsBendingOk()),
                  StoredRow("압축응력", ctx.unit.m_strStress, strut.m_resAxial, strut.IsAxialOk()), combined};
  arrBlock.push_back(block);
  // The bracket gets a block of its own because WriteSummaryTable moves whole blocks: a failing
  // bracket then goes to the front without taking a passing strut with it.
  if (!strut.m_bBracket)
    return;
  CSummaryBlock bracket;
  bracket.strLabel = "사보강";
  bracket.strRemark = pType ? pType->m_pBracket->m_pBeam->m_strName : CString();
  CSummaryRow r = SummaryRow("휨응력", ctx.unit.m_strStress, strut.m_dBracketFc, strut.m_dBracketFca,
                             strut.IsBracketOk());
  // This quotient keeps its sign, unlike the one from SummaryFactor. With a stress of 80 against
  // 160 the factor is 2.00; with a stress of 0 the flag set by SummaryRow stays and the row prints
  // "∽".
  r.dFactor = strut.m_dBracketFc != 0 ? strut.m_dBracketFca / strut.m_dBracketFc : 0;
  bracket.arrRow = {r};
  arrBlock.push_back(bracket);
}

// Returns a block in every case, so a raker that no stage contains is still listed, with its
// reason in place of the beam name.
CSummaryBlock RakerBlock(const CStandContext& ctx, const CKsarCalcRaker& raker)
{
  const CKsarSppStep* pStep = ctx.site.GetDataSppStepKey(raker.m_strStepKey);
  const CKsarRaker* pMember = pStep ? pStep->GetDataRaker(raker.m_strRakerKey) : nullptr;
  const CKsarDBRaker* pType = pMember && ctx.pDB ? ctx.pDB->GetRaker(pMember->GetIdxDB()) : nullptr;
  CSummaryBlock block;
  block.strLabel = "Raker";
  block.strRemark = pType ? pType->m_pBeam->m_strName : CString();
  CSummaryRow combined = SummaryCombinedRow(raker.m_dRatio, raker.IsRatioOk());
  // SummaryCombinedRow clears this flag, so it is set again for a ratio of 0. Other ratios print
  // their inverse as the factor: 0.80 gives 1.25.
  combined.bOutOfRange = raker.m_dRatio == 0;
  block.arrRow = {SummaryRow("휨응력", ctx.unit.m_strStress, raker.m_dFb, raker.m_dFba, raker.IsBendingOk()),
                  SummaryRow("압축응력", ctx.unit.m_strStress, raker.m_dFc, raker.m_dFca, raker.IsAxialOk()),
                  combined};
  // Has to follow the filling of arrRow, since MarkNotJudged flags the rows present at the time of
  // the call. An empty reason leaves rows and remark as they are.
  MarkNotJudged(block, raker.IsInNoStage() ? raker.m_strReason : CString());
  return block;
}

CSummaryBlock RakerBlockBlock(const CStandContext& ctx, const CKsarCalcRakerBlock& block)
{
  const CKsarSppStep* pStep = ctx.site.GetDataSppStepKey(block.m_strStepKey);
  const CKsarRaker* pMember = pStep ? pStep->GetDataRaker(block.m_strRakerKey) : nullptr;
  // The pile comes from the raker's base index, not from the GetIdxDB index that RakerBlock uses
  // for the raker type.
  const CKsarDBRakerPile* pPile =
      pMember && ctx.pDB ? ctx.pDB->GetRakerPile(pMember->GetIdxBaseDB()) : nullptr;
  CSummaryBlock out;
  out.strLabel = "Kicker\nBlock";
  out.strRemark.Format("%s m", pPile ? pPile->m_strName.GetString() : "");
  // Overturning and sliding are judged by their factors against the project's required factors.
  CSummaryRow overturn =
      SummaryRow("전도", ctx.unit.m_strMoment, block.m_dMo, block.m_dMr, block.IsOverturningOk());
  // The check's own factor replaces Mr / Mo, and its absolute value is shown so that the direction
  // of the moment does not print as a minus sign.
  overturn.dFactor = std::fabs(block.m_dFsOverturning);
  overturn.bOutOfRange = FALSE;
  // The check holds a sliding factor rather than a resistance, so the allowable is worked back
  // from it: a force of 50 with a factor of 1.5 shows 75.
  CSummaryRow slide = SummaryRow("활동", ctx.unit.m_strForce, block.m_dPh, block.m_dPh * block.m_dFsSliding,
                                 block.IsSlidingOk());
  slide.dFactor = block.m_dFsSliding;
  slide.bOutOfRange = FALSE;
  out.arrRow = {overturn, slide,
                SummaryRow("지지력", ctx.unit.m_strForce, block.m_dPmax, block.m_dQua, block.IsBearingOk())};
  // Index 2 is the bearing row, so the order of the list above matters. Only this row loses its
  // verdict when bearing alone has a reason; overturning and sliding keep theirs. A row marked
  // this way does not count as failing when the blocks are sorted.
  out.arrRow[2].bNotJudged = block.IsChecked() && !block.m_strBearingReason.IsEmpty();
  MarkNotJudged(out, block.IsChecked() ? CString() : block.m_strReason);
  return out;
}

void AddRockBoltBlocks(const CStandContext& ctx, const CKsarCalcRockBolt& bolt,
                       std::vector<CSummaryBlock>& arrBlock)
{
  // One index addresses the parallel arrays of the check, and the label shows it counted from 1.
  for (LONG i = 0; i < bolt.GetLevelSize(); ++i)
  {
    CSummaryBlock block;
    block.strLabel.Format("락볼트\n%d단", static_cast<int>(i + 1));
    block.strRemark.Format("%smm(%s)\nCTC %.2fM", bolt.m_arrName[i], bolt.m_arrGradeName[i],
                           bolt.m_arrCtc[i]);
    const double dRequired = bolt.GetLmax(i);
    CSummaryRow length = SummaryRow("길이", "m", bolt.m_arrLength[i], dRequired, bolt.IsLengthOk(i));
    // The provided length stands in the acting column and the required one in the allowable
    // column, so the factor from SummaryRow would be upside down. For 6 m provided and 4 m
    // required this gives 1.50 instead of 0.67.
    length.dFactor = dRequired != 0 ? bolt.m_arrLength[i] / dRequired : 0;
    length.bOutOfRange = dRequired == 0;
    const double dForce = bolt.m_arrAxialForce[i];
    // The force is compared by magnitude, and a level that was not checked or a check without
    // results cannot pass.
    const BOOL bForce = bolt.IsChecked(i) && bolt.m_bResult &&
                        CKsarCalcRockBolt::ForceJudge().IsPass(std::fabs(dForce), bolt.m_dAllowForce);
    CSummaryRow force = SummaryRow("허용응력", ctx.unit.m_strForce, dForce, bolt.m_dAllowForce, bForce);
    force.dFactor = dForce != 0 ? bolt.m_dAllowForce / dForce : 0;
    block.arrRow = {length, force};
    MarkNotJudged(block, bolt.IsChecked(i) ? CString() : bolt.m_arrReason[i]);
    arrBlock.push_back(block);
  }
}

void AddAnchorBlocks(const CStandContext& ctx, const CKsarCalcAnchor& anchor,
                     std::vector<CSummaryBlock>& arrBlock)
{
  CString strPerEa;
  strPerEa.Format("%s/ea", ctx.unit.m_strForce.GetString());
  const CCalcJudge& tension = CKsarCalcAnchor::TensionJudge();
  for (LONG i = 0; i < anchor.GetLevelSize(); ++i)
  {
    // The level may be null; the remark then has no strand name and a count of 0, and the design
    // bond length becomes 0, which a judged row prints as "범위초과".
    const CAnchorLevel* pLevel = anchor.Level(i);
    const LONG nWire = pLevel ? ctx.calc.GetAnchorWireSu(pLevel->nIdxDB) : 0;
    CSummaryBlock block;
    block.strLabel.Format("앵커\n%d단", static_cast<int>(i + 1));
    block.strRemark.Format("P.C strand \n %s \n %dea", pLevel ? pLevel->strWire.GetString() : "",
                           static_cast<int>(nWire));
    const BOOL bChecked = anchor.IsChecked(i);
    const double dTa = anchor.m_arrAllowTension[i];
    const double dP = anchor.m_arrAxialForce[i];
    const double dJf = anchor.m_arrJackForce[i];
    // The jacking force is held against the same allowable tension as the reaction below. The
    // reaction is compared by magnitude, so -300 against 400 passes, though its cell keeps the
    // sign.
    CSummaryRow jack = SummaryRow("J/F", strPerEa, dJf, dTa, bChecked && tension.IsPass(dJf, dTa));
    jack.bRepeatLabel = TRUE;
    block.arrRow = {SummaryRow("반력", strPerEa, dP, dTa, bChecked && tension.IsPass(std::fabs(dP), dTa)),
                    SummaryRow("자유장", "m", anchor.m_arrFreeLenAnalysis[i], anchor.m_arrFreeLenDesign[i],
                               anchor.IsFreeLengthOk(i)),
                    SummaryRow("정착장", "m", anchor.m_arrBondLength[i],
                               pLevel ? pLevel->dLenBond * kMPerMm : 0, anchor.IsBondOk(i)),
                    jack};
    // Index 2 is the bond row. A bond reason on a checked level takes away that verdict only,
    // while an unchecked level loses all four below.
    if (bChecked && !anchor.m_arrBondReason[i].IsEmpty())
      block.arrRow[2].bNotJudged = TRUE;
    MarkNotJudged(block, bChecked ? CString() : anchor.m_arrReason[i]);
    arrBlock.push_back(block);
  }
}

void AddTieCableBlocks(const CStandContext& ctx, const CKsarCalcTieCable& tie,
                       std::vector<CSummaryBlock>& arrBlock)
{
  CString strPerEa;
  strPerEa.Format("%s/ea", ctx.unit.m_strForce.GetString());
  for (LONG i = 0; i < tie.GetLevelSize(); ++i)
  {
    CSummaryBlock block;
    block.strLabel.Format("Tie\nCable-%d", static_cast<int>(i + 1));
    // Both forces against the allowable tension the chapter checks them with (0.95 Pa).
    const double dAllow = tie.GetUsableTension();
    CSummaryRow jack = SummaryRow("J/F", strPerEa, tie.m_arrJackForce[i], dAllow, tie.IsJackForceOk(i));
    jack.bRepeatLabel = TRUE;
    block.arrRow = {SummaryRow("축력", strPerEa, tie.m_arrForce[i], dAllow, tie.IsTensionOk(i)), jack};
    // An unchecked level gives its own reason; a checked one takes the reason of the whole check,
    // which is empty when there is nothing to report.
    MarkNotJudged(block, !tie.IsChecked(i) ? tie.m_arrReason[i] : tie.m_strReason);
    arrBlock.push_back(block);
  }
}

// One soil-nail type at its governing stand: shear, tension and the two lengths; a check without
// results writes no row.
void AddSoilNailBlock(const CStandContext& ctx, LONG nIndex, const CKsarCalcSoilNail& nail,
                      std::vector<CSummaryBlock>& arrBlock)
{
  // A skipped nail still uses up its index, so the numbers of the later nails do not shift.
  if (!nail.m_bResult)
    return;
  CSummaryBlock block;
  block.strLabel.Format("소일네일\n%d", static_cast<int>(nIndex + 1));
  // Grade 0 prints "D" and other grades "H": a diameter of 29 at a spacing of 1.5 reads "D29" over
  // "CTC 1.50M".
  block.strRemark.Format("%s%.0f\nCTC %.2fM", nail.m_nGrade == 0 ? "D" : "H", nail.m_dDs, nail.m_dCtc);
  // In the two length rows the needed length is the acting value and the nail's length the
  // allowable, the reverse of the rock-bolt row, so the factor from SummaryRow is already provided
  // over needed.
  block.arrRow = {
      SummaryRow("전단력", ctx.unit.m_strForce, nail.m_dVmax, nail.m_dVf, nail.IsShearOk()),
      SummaryRow("인장력", ctx.unit.m_strForce, nail.GetDesignForce(), nail.GetResistance(),
                 nail.IsForceOk()),
      SummaryRow("파괴면길이", "m", nail.m_dLengthPlane, nail.m_dLength, nail.IsPlaneLengthOk()),
      SummaryRow("정착길이", "m", nail.GetAnchorageNeeded(), nail.m_dLength, nail.IsAnchorageOk())};
  MarkNotJudged(block, nail.m_strReason);
  arrBlock.push_back(block);
}

// One strut middle pile: compression against the smaller allowable of the two axes, the combined
// ratio and the bearing; a check without results writes no row. The pile carries its load on its
// axis, so it has no bending stress to list: a row of 0 would read as out of range.
void AddMidPileBlock(const CStandContext& ctx, LONG nIndex, const CKsarCalcMidPile& pile,
                     std::vector<CSummaryBlock>& arrBlock)
{
  if (!pile.m_bResult)
    return;
  CSummaryBlock block;
  block.strLabel.Format("중간파일\n%d", static_cast<int>(nIndex + 1));
  block.strRemark = pile.m_pSection ? pile.m_pSection->m_strName : CString();
  // The smaller allowable gives the smaller factor: with 120 and 90 the row is shown against 90.
  const double dFca = pile.m_dFcaStrong < pile.m_dFcaWeak ? pile.m_dFcaStrong : pile.m_dFcaWeak;
  block.arrRow = {SummaryRow("압축응력", ctx.unit.m_strStress, pile.m_dFc, dFca, pile.IsCompressionOk()),
                  SummaryCombinedRow(pile.GetCombined(), pile.IsCombinedOk()),
                  SummaryRow("지지력", ctx.unit.m_strForce, pile.m_dSumPs, pile.m_dQa, pile.IsBearingOk())};
  MarkNotJudged(block, pile.m_strReason);
  arrBlock.push_back(block);
}

// The wales of one list; szBeam names the list's beam model ("연속보", "단순보") after the label.
void AddWaleBlocks(const CStandContext& ctx, const CObArray& list, const char* szBeam,
                   std::vector<CSummaryBlock>& arrBlock)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    // The cast is unchecked, so the list must hold nothing but CKsarCalcWale objects.
    const auto& wale = *static_cast<const CKsarCalcWale*>(list[i]);
    // Kinds outside 0 to 3 are dropped here, which is why the default case of the switch below can
    // stand for kind 3.
    if (!wale.m_bResult || wale.m_nKind < 0 || wale.m_nKind > 3)
      continue;
    const CKsarSppStep* pStep = ctx.site.GetDataSppStepKey(wale.m_strStepKey);
    // The step's own wale is preferred; the site is searched with the same key only when the step
    // or its wale is not found.
    const CKsarWale* pWale = pStep ? pStep->GetWale(wale.m_strWaleKey) : nullptr;
    if (!pWale)
      pWale = ctx.site.GetWale(wale.m_strWaleKey);
    if (!pWale)
      continue; // a wale without a section record writes nothing
    CSummaryBlock block;
    switch (wale.m_nKind)
    {
    case 0:
      // The number comes from the wale and not from the loop index, so skipped entries leave the
      // numbering intact.
      block.strLabel.Format("띠장\n버팀보%d", static_cast<int>(wale.GetLevelNumber()));
      break;
    case 1:
      block.strLabel.Format("띠장\n앵커%d", static_cast<int>(wale.GetLevelNumber()));
      break;
    case 2:
      block.strLabel.Format("띠장\nRaker%d", static_cast<int>(wale.GetLevelNumber()));
      break;
    default:
      block.strLabel.Format("띠장\nTieCable%d", static_cast<int>(wale.GetLevelNumber()));
      break;
    }
    // This makes three label lines over a block of two rows, so WriteBlockCell prints the label at
    // the smaller size.
    block.strLabel += CString("\n(") + szBeam + ")";
    block.strRemark = pWale->GetDBMatBeam()->m_strName;
    block.arrRow = {
        SummaryRow("휨응력", ctx.unit.m_strStress, wale.m_dFb, wale.m_dFba, wale.IsBendingOk()),
        SummaryRow("전단응력", ctx.unit.m_strStress, wale.m_dTau, wale.m_dTaua, wale.IsShearOk())};
    MarkNotJudged(block, wale.m_strReason);
    arrBlock.push_back(block);
  }
}
} // namespace

void CKsarCalcSummary::WriteSummaryStand(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                         LONG nCol) const
{
  // Each pointer is reached through the one before, so a non-null pSite also means that m_pCalcStd
  // and the root exist.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  if (!pText || !pSite || !m_pCalcStd->GetSide().pSection)
    return;
  const CCalcUnitTexts unit(*pRoot);
  // The context holds references, to the local unit texts among others, so it must not outlive
  // this call. The initialisers follow the order of the members.
  const CStandContext ctx{*m_pCalcStd, *pRoot, *pSite, m_pCalcStd->GetDBDefault(), unit};
  std::vector<CSummaryBlock> arrBlock;

  const CKsarCalcDanmyeon& dispatch = *m_pCalcStd->m_pCalcDanmyeon;
  // The order of these calls is the printed order within the failing and within the remaining
  // blocks.
  for (LONG i = 0; i < dispatch.GetStrutCalcSize(); ++i)
    AddStrutBlocks(ctx, *dispatch.GetStrutCalc(i), arrBlock);
  for (LONG i = 0; i < dispatch.GetRakerCalcSize(); ++i)
    arrBlock.push_back(RakerBlock(ctx, *dispatch.GetRakerCalc(i)));
  for (LONG i = 0; i < dispatch.GetRakerBlockCalcSize(); ++i)
    arrBlock.push_back(RakerBlockBlock(ctx, *dispatch.GetRakerBlockCalc(i)));
  AddRockBoltBlocks(ctx, *dispatch.m_pCalcRockBolt, arrBlock);
  AddAnchorBlocks(ctx, *dispatch.m_pCalcAnchor, arrBlock);
  AddTieCableBlocks(ctx, *dispatch.m_pCalcTieCable, arrBlock);
  for (LONG i = 0; i < dispatch.GetSoilNailCalcSize(); ++i)
    AddSoilNailBlock(ctx, i, *dispatch.GetSoilNailCalc(i), arrBlock);
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcMidPile.GetSize(); ++i)
    AddMidPileBlock(ctx, static_cast<LONG>(i),
                    *static_cast<const CKsarCalcMidPile*>(m_pCalcStd->m_arrCalcMidPile[i]), arrBlock);
  // The wales of the continuous list, then those of the simple list, numbered per kind.
  AddWaleBlocks(ctx, m_pCalcStd->m_arrCalcWale, "연속보", arrBlock);
  AddWaleBlocks(ctx, m_pCalcStd->m_arrCalcWaleSimple, "단순보", arrBlock);
  // Called even with no blocks, in which case not even the header is written.
  WriteSummaryTable(*pText, nCol, arrBlock);
}
