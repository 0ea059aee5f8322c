// The deck table of the check summary: deck plates, main girders, bearing beams and deck middle
// piles of the owner's current section, three rows each, in the layout of the summary tables.
#include "Summary/KsarCalcSummary.h"

#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Driver/KsarCalcStd.h"
#include "Summary/SummaryTable.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include <cmath>

namespace
{

// A row of this table: safety factor allowable / acting with its sign, "O.K" from 1 up; an
// acting value of 0 shows a factor of 0 and passes when nothing acts against a non-negative
// allowable.
CSummaryRow Row(const char* szName, const CString& strUnit, double dActing, double dAllowable)
{
  CSummaryRow r;
  r.strName = szName;
  r.strUnit = strUnit;
  r.dActing = dActing;
  r.dAllowable = dAllowable;
  r.dFactor = dActing != 0 ? dAllowable / dActing : 0;
  r.bPass = dActing != 0 ? r.dFactor >= 1 : dAllowable >= 0;
  return r;
}

// A row without safety factor: the two values and the verdict "O.K" when bPass. The factor is
// kept for choosing the governing part of a bearing beam, not shown.
CSummaryRow VerdictRow(const char* szName, const CString& strUnit, double dActing, double dAllowable,
                       BOOL bPass)
{
  CSummaryRow r = Row(szName, strUnit, dActing, dAllowable);
  r.bNoFactor = TRUE;
  r.bPass = bPass;
  return r;
}

// Bolts provided against required: "O.K" when at least the required number is provided.
CSummaryRow BoltRow(double dRequired, double dProvided)
{
  CSummaryRow r = VerdictRow("볼트갯수", "ea", dRequired, dProvided, dProvided >= dRequired);
  r.dFactor = dRequired != 0 ? dProvided / dRequired : 0;
  return r;
}

// The deflection and its allowable, both in mm: "O.K" when the allowable is at least the deflection.
CSummaryRow DeflectionRow(double dDelta, double dAllowable)
{
  return VerdictRow("처짐검토", "mm", dDelta, dAllowable, dAllowable >= dDelta);
}

// The member angle δ/L as "1/N" against "1/300"; a plate that does not deflect shows "1/∞", as its
// chapter does.
CSummaryRow DeflectionAngleRow(double dAngle)
{
  CSummaryRow r = DeflectionRow(dAngle, 1.0 / 300);
  r.strUnit.Empty(); // a ratio
  r.strActingText = "1/∞";
  if (dAngle > 0)
    r.strActingText.Format("1/%.0f", 1 / dAngle);
  r.strAllowText = "1/300";
  return r;
}

// Of the two parts of a bearing beam, the row with the smaller safety factor (a failing row first).
const CSummaryRow& Governing(const CSummaryRow& left, const CSummaryRow& right)
{
  if (left.bPass != right.bPass)
    return left.bPass ? right : left;
  return right.dFactor < left.dFactor ? right : left;
}

} // namespace

void CKsarCalcSummary::WriteSummaryRegularLinning(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                  LONG nCol) const
{
  const CKsarCalcStd* pCalc = m_pCalcStd;
  const CKsarDataStd* pRoot = pText && pCalc ? pCalc->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pCalc->GetSide().pSite : nullptr;
  if (!pSite || !pCalc->GetSide().pSection)
    return;
  const CKsarDataStd& root = *pRoot;
  const CString strStress = root.GetStringUnitType("kgf/cm²");
  const CKsarDBDefault* pDB = pCalc->GetDBDefault();
  std::vector<CSummaryBlock> blocks;

  for (INT_PTR i = 0; i < pCalc->m_arrCalcBokgong.GetSize(); ++i)
  {
    const auto& k = *static_cast<const CKsarCalcBokgong*>(pCalc->m_arrCalcBokgong[i]);
    const CKsarLinning* pDeck = pSite->GetLining(k.m_strLinning);
    CSummaryBlock block;
    block.strLabel.Format("복공판%d", static_cast<int>(i + 1));
    if (const CKsarDBBokgong* pPlate =
            pDeck && pDB && pDeck->GetIdxBokgong() >= 0 && pDeck->GetIdxBokgong() < pDB->GetBokgongSize()
                ? pDB->GetBokgong(pDeck->GetIdxBokgong())
                : nullptr)
      block.strRemark.Format("B-%0.f×%.0f×%.0f", pPlate->m_dDim[0], pPlate->m_dDim[1], pPlate->m_dDim[2]);
    block.arrRow.push_back(Row("휨응력", strStress, k.m_dFb, k.m_dFba));
    block.arrRow.push_back(Row("전단응력", strStress, k.m_dTau, k.m_dTaua));
    if (pDeck && pDeck->GetDeflectionCriterion() == 1)
      block.arrRow.push_back(DeflectionRow(k.m_dDeltaMax, k.m_dDeltaAllow));
    else
      block.arrRow.push_back(DeflectionAngleRow(k.m_dDeltaAngle));
    MarkNotJudged(block, k.m_strReason);
    blocks.push_back(block);
  }

  for (INT_PTR i = 0; i < pCalc->m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto& k = *static_cast<const CKsarCalcJuHyeung*>(pCalc->m_arrCalcJuHyeung[i]);
    const CKsarLinning* pDeck = pSite->GetLining(k.m_strLinning);
    if (!pDeck || !pDeck->GetMainGirder(k.m_strMainGirder))
      continue;
    CSummaryBlock block;
    block.strLabel.Format("주형보%d", static_cast<int>(i + 1));
    block.strRemark = k.m_strJewon;
    block.arrRow.push_back(Row("휨응력", strStress, k.m_dFb, k.m_dFba));
    block.arrRow.push_back(Row("전단응력", strStress, k.m_dTau, k.m_dTaua));
    block.arrRow.push_back(DeflectionRow(k.m_dDelta, k.m_dDeltaAllow));
    MarkNotJudged(block, k.m_strReason);
    blocks.push_back(block);
  }

  for (INT_PTR i = 0; i < pCalc->m_arrCalcBearingBeam.GetSize(); ++i)
  {
    const auto& k = *static_cast<const CKsarCalcBearingBeam*>(pCalc->m_arrCalcBearingBeam[i]);
    const CCalcArrayBearingBeam& l = *k.m_pArrayLeft;
    // A right beam the next span checks is that span's row; the left part stands for it here.
    const CCalcArrayBearingBeam& r = k.IsRightPartChecked() ? *k.m_pArrayRight : l;
    CSummaryBlock block;
    block.strLabel.Format("주형\n받침보%d", static_cast<int>(i + 1));
    block.strRemark = l.m_strJewon;
    block.arrRow.push_back(
        Governing(Row("휨응력", strStress, l.m_dFb, l.m_dFba), Row("휨응력", strStress, r.m_dFb, r.m_dFba)));
    block.arrRow.push_back(Governing(Row("전단응력", strStress, l.m_dTau, l.m_dTaua),
                                     Row("전단응력", strStress, r.m_dTau, r.m_dTaua)));
    block.arrRow.push_back(
        Governing(BoltRow(l.m_dBoltReq, l.m_dBoltUse), BoltRow(r.m_dBoltReq, r.m_dBoltUse)));
    MarkNotJudged(block, k.m_strReason);
    blocks.push_back(block);
  }

  for (INT_PTR i = 0; i < pCalc->m_arrCalcBokgongMid.GetSize(); ++i)
  {
    const auto& k = *static_cast<const CKsarCalcBokgongMid*>(pCalc->m_arrCalcBokgongMid[i]);
    CSummaryBlock block;
    block.strLabel.Format("중간\n파일%d", static_cast<int>(i + 1));
    block.strRemark = k.m_pMatBeam->m_strName;
    block.arrRow.push_back(Row("휨응력", strStress, k.m_dFb, k.m_dFba));
    // Against the smaller allowable of the two axes, as the check judges it.
    block.arrRow.push_back(Row("압축응력", strStress, k.m_dFc, k.m_dFcaGovern));
    CSummaryRow combined = Row("조합응력", CString(), k.m_dCombined, 1.0);
    combined.dFactor = k.m_dCombined != 0 ? std::fabs(1 / k.m_dCombined) : 0;
    combined.bPass = k.m_dCombined <= 1;
    combined.bOutOfRange = k.m_dCombined == 0;
    block.arrRow.push_back(combined);
    MarkNotJudged(block, k.m_strReason);
    blocks.push_back(block);
  }
  WriteSummaryTable(*pText, nCol, blocks);
}
