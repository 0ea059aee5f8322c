// The supports tab of the analysis result summary.
#include "AnalysisResult/AnalysisResultRows.h"

#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NotJudged.h"

#include "Root/KsarDataStd.h"
#include "Text/NumberText.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// Entry i of a per-level list, 0 past its end.
double At(const CDoubleArray& arr, LONG i)
{
  // The per-level lists may be shorter than the level count, so a missing entry reads as 0 and is
  // then treated like a real zero by the row rules.
  return i >= 0 && i < arr.GetSize() ? arr[i] : 0.0;
}

// An acting value of exactly 0 has no factor: "∽" and "범위초과", never passed.
void OutOfRangeAtZero(CResultRow& r, double dActing)
{
  // Has to run after ResultRow, whose own rule would show "∞" and "O.K" for a zero acting value
  // against a non-zero allowable.
  if (dActing != 0)
    return;
  r.strFactor = "∽";
  r.strVerdict = "범위초과";
  r.bPass = FALSE;
}

// Appends one block of three stress rows per strut, followed by a one-row bracket block where the
// strut has a bracket.
void AddStruts(const CKsarCalcDanmyeon& dispatch, const CCalcUnitTexts& unit, CResultTable& table)
{
  for (LONG i = 0; i < dispatch.GetStrutCalcSize(); ++i)
  {
    const CKsarCalcStrut& s = *dispatch.GetStrutCalc(i);
    // An entry with an empty key is passed over and leaves no block.
    if (s.m_strStrutKey.IsEmpty())
      continue;
    // The strut check's own factors and verdicts.
    const auto row = [&](const char* szItem, const CString& strUnit, const StrutCheckResult& res, BOOL bOk)
    {
      // FactorRow formats the texts and derives a verdict from the ratio; that verdict and bPass
      // are then replaced by the check's own result, so the verdict need not follow from the
      // factor shown.
      CResultRow r = FactorRow(szItem, strUnit, GetStringDouble(res.dValue, 3),
                               GetStringDouble(res.dAllow, 2), res.dRatio);
      r.strVerdict = bOk ? "O.K" : "N.G";
      r.bPass = bOk;
      return r;
    };
    // Kept in a variable because its acting text may still change before the row is copied into
    // the block.
    CResultRow combined = row("조합응력", unit.m_strStress, s.m_resCombined, s.IsCombinedOk());
    // Only the acting text is replaced; the allowable, factor and verdict remain those of the
    // check.
    if (s.m_dFea == 0)
      combined.strActing = "허용범위초과";
    table.AddBlock("버팀보", {row("휨응력", unit.m_strStress, s.m_resBending, s.IsBendingOk()),
                              row("압축응력", unit.m_strStress, s.m_resAxial, s.IsAxialOk()), combined});
    // The quotient is formed here from allowable over acting. An acting stress of 0 becomes NaN,
    // which shows "-" and "N.G". The single row needs no label span, hence FALSE.
    if (s.m_bBracket)
      table.AddBlock("사보강",
                     {FactorRow("휨응력", unit.m_strStress, GetStringDouble(s.m_dBracketFc, 3),
                                GetStringDouble(s.m_dBracketFca, 2),
                                s.m_dBracketFc != 0 ? s.m_dBracketFca / s.m_dBracketFc : std::nan(""))},
                     FALSE);
  }
}

// Walks two separate lists, so the blocks of all rakers come first and the kicker blocks follow.
void AddRakers(const CKsarCalcDanmyeon& dispatch, const CCalcUnitTexts& unit, CResultTable& table)
{
  for (LONG i = 0; i < dispatch.GetRakerCalcSize(); ++i)
  {
    const CKsarCalcRaker& r = *dispatch.GetRakerCalc(i);
    if (r.m_strRakerKey.IsEmpty())
      continue;
    // The combined ratio is itself acting over limit, so it is shown against 1.00 and the factor
    // is its inverse: 0.8 gives 1.25 and "O.K". A ratio of 0 gives "-" and "N.G".
    table.AddBlock("Raker", {ResultRow("휨응력", unit.m_strStress, r.m_dFb, r.m_dFba),
                             ResultRow("압축응력", unit.m_strStress, r.m_dFc, r.m_dFca),
                             FactorRow("조합응력", CString(), GetStringDouble(r.m_dRatio, 3), "1.00",
                                       r.m_dRatio != 0 ? std::fabs(1.0 / r.m_dRatio) : std::nan(""))});
  }
  for (LONG i = 0; i < dispatch.GetRakerBlockCalcSize(); ++i)
  {
    const CKsarCalcRakerBlock& b = *dispatch.GetRakerBlockCalc(i);
    if (b.m_strRakerKey.IsEmpty())
      continue;
    // Overturning and sliding take their factors from the check. The sliding allowable is worked
    // back as force times factor, so that the columns agree: 50 with a factor of 1.5 shows 75.00.
    // Only the bearing row forms its own quotient.
    table.AddBlock("Kicker\nBlock", {FactorRow("전도", unit.m_strMoment, GetStringDouble(b.m_dMo, 3),
                                               GetStringDouble(b.m_dMr, 2), std::fabs(b.m_dFsOverturning)),
                                     FactorRow("활동", unit.m_strForce, GetStringDouble(b.m_dPh, 3),
                                               GetStringDouble(b.m_dPh * b.m_dFsSliding, 2), b.m_dFsSliding),
                                     ResultRow("지지력", unit.m_strForce, b.m_dPmax, b.m_dQua)});
  }
}

void AddRockBolts(const CKsarCalcRockBolt& bolt, const CCalcUnitTexts& unit, CResultTable& table)
{
  for (LONG i = 0; i < bolt.GetLevelSize(); ++i)
  {
    CString strLabel;
    strLabel.Format("락볼트\n%d단", static_cast<int>(i + 1));
    const double dLength = At(bolt.m_arrLength, i);
    // The length row puts the provided length in the acting column and divides it by the required
    // one, the reverse of ResultRow: 4.0 against 3.2 gives 1.25.
    const double dRequired = bolt.GetLmax(i);
    // Because the sign is kept, a negative force against a positive allowable gives a negative
    // factor and fails; a force of 0 gives "-" and "N.G".
    const double dForce = At(bolt.m_arrAxialForce, i);
    // Neither quotient takes the absolute value.
    table.AddBlock(strLabel,
                   {FactorRow("길이", "m", GetStringDouble(dLength, 3), GetStringDouble(dRequired, 2),
                              dRequired != 0 ? dLength / dRequired : std::nan("")),
                    FactorRow("허용응력", unit.m_strForce, GetStringDouble(dForce, 3),
                              GetStringDouble(bolt.m_dAllowForce, 2),
                              dForce != 0 ? bolt.m_dAllowForce / dForce : std::nan(""))});
  }
}

void AddAnchors(const CKsarCalcAnchor& anchor, const CCalcUnitTexts& unit, CResultTable& table)
{
  for (LONG i = 0; i < anchor.GetLevelSize(); ++i)
  {
    // May be null; the bond row then takes 0 as its design length.
    const CAnchorLevel* pLevel = anchor.Level(i);
    CString strLabel;
    strLabel.Format("앵커\n%d단", static_cast<int>(i + 1));
    // This one allowable tension judges both the reaction and the jacking force.
    const double dTa = At(anchor.m_arrAllowTension, i);
    const double dP = At(anchor.m_arrAxialForce, i);
    const double dJf = At(anchor.m_arrJackForce, i);
    const double dBond = At(anchor.m_arrBondLength, i);
    CResultRow reaction = ResultRow("반력", unit.m_strForce, dP, dTa);
    OutOfRangeAtZero(reaction, dP);
    // The bond length found by the analysis is the acting value and the level's own length the
    // allowable. The latter is held in millimetres and converted, so 6000 becomes 6.00 m.
    CResultRow bond = ResultRow("정착장", "m", dBond, pLevel ? pLevel->dLenBond * kMPerMm : 0, 2, 2);
    OutOfRangeAtZero(bond, dBond);
    CResultRow jack = ResultRow("J/F", unit.m_strForce, dJf, dTa, 2, 2);
    OutOfRangeAtZero(jack, dJf);
    // The free length is the one row without the zero rule, so an analysis length of 0 against a
    // non-zero design length keeps "∞" and "O.K".
    table.AddBlock(strLabel, {reaction,
                              ResultRow("자유장", "m", At(anchor.m_arrFreeLenAnalysis, i),
                                        At(anchor.m_arrFreeLenDesign, i), 2, 2),
                              bond, jack});
  }
}

void AddTieCables(const CKsarCalcTieCable& tie, const CCalcUnitTexts& unit, CResultTable& table)
{
  // Both forces against the allowable tension the chapter and the summary judge them with, 0.95 Pa,
  // with the check's own verdicts; a level not checked, or a check without an allowable tension,
  // is not judged.
  const double dAllow = tie.GetUsableTension();
  for (LONG i = 0; i < tie.GetLevelSize(); ++i)
  {
    CString strLabel;
    strLabel.Format("Tie\nCable-%d", static_cast<int>(i + 1));
    CResultRow force = ResultRow("축력", unit.m_strForce, At(tie.m_arrForce, i), dAllow);
    // Replaces the result ResultRow derived from its quotient; the verdict text is rewritten from
    // it in the loop below.
    force.bPass = tie.IsTensionOk(i);
    CResultRow jack = ResultRow("J/F", unit.m_strForce, At(tie.m_arrJackForce, i), dAllow);
    jack.bPass = tie.IsJackForceOk(i);
    const BOOL bJudged = tie.IsChecked(i) && tie.m_strReason.IsEmpty();
    // The loop works through pointers so that it changes the two rows themselves, before AddBlock
    // receives copies of them.
    for (CResultRow* pRow : {&force, &jack})
    {
      // A level that is not judged still shows its force and allowable, but the factor is cleared
      // so that no quotient stands beside the text.
      pRow->strVerdict = !bJudged ? CString(kNotJudged) : CString(pRow->bPass ? "O.K" : "N.G");
      if (!bJudged)
        pRow->strFactor.Empty();
    }
    table.AddBlock(strLabel, {force, jack});
  }
}

// Serves both wale lists; bContinuous affects only the label.
void AddWales(const CObArray& list, BOOL bContinuous, const CCalcUnitTexts& unit, CResultTable& table)
{
  static constexpr const char* kKinds[] = {"버팀보", "앵커", "Raker", "TieCable"};
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    // The cast is unchecked, so the list must hold nothing but CKsarCalcWale objects.
    const auto& wale = *static_cast<const CKsarCalcWale*>(list[i]);
    // The range test also protects the kKinds lookup, which m_nKind indexes directly.
    if (!wale.m_bResult || wale.m_nKind < 0 || wale.m_nKind > 3)
      continue;
    // Numbered over every entry of the list, shown or not.
    CString strLabel;
    // The third entry of the continuous list, of kind 1, is labelled "띠장-연속" with "앵커3" on the
    // second line.
    strLabel.Format("띠장-%s\n%s%d", bContinuous ? "연속" : "단순", kKinds[wale.m_nKind],
                    static_cast<int>(i + 1));
    const auto row = [&](const char* szItem, double dActing, double dAllow)
    {
      // An acting stress of 0.0004 against 100 therefore reads "O.K" with bPass FALSE, and a
      // negative stress ends the same way.
      CResultRow r = ResultRow(szItem, unit.m_strStress, dActing, dAllow);
      OutOfRangeAtZero(r, dActing);
      // A value that rounds to 0 at three decimals shows its verdict but does not pass.
      r.bPass = r.bPass && RoundHalfUp(dActing, 3) > 0;
      return r;
    };
    const std::vector<CResultRow> rows = {row("휨응력", wale.m_dFb, wale.m_dFba),
                                          row("전단응력", wale.m_dTau, wale.m_dTaua)};
    table.AddBlock(strLabel, rows);
  }
}
} // namespace

CResultTable BuildSupportRows(const CKsarCalcStd& calc)
{
  CResultTable table;
  // Without project data or a section on the driver's side the table stays empty; the unit texts
  // below need the project data.
  if (!calc.m_pDataStd || !calc.GetSide().pSection)
    return table;
  const CCalcUnitTexts unit(*calc.m_pDataStd);
  // The dispatcher and the check objects it points to are dereferenced untested, so they must
  // exist whenever the guard above lets the call through.
  const CKsarCalcDanmyeon& dispatch = *calc.m_pCalcDanmyeon;
  // Each helper appends to the same table and the label spans record row positions, so the order
  // of these calls is the order on the tab.
  AddStruts(dispatch, unit, table);
  AddRakers(dispatch, unit, table);
  AddRockBolts(*dispatch.m_pCalcRockBolt, unit, table);
  AddAnchors(*dispatch.m_pCalcAnchor, unit, table);
  AddTieCables(*dispatch.m_pCalcTieCable, unit, table);
  // Two separate lists, so the wale numbers start again at 1 for the simple ones.
  AddWales(calc.m_arrCalcWale, TRUE, unit, table);
  AddWales(calc.m_arrCalcWaleSimple, FALSE, unit, table);
  return table;
}
