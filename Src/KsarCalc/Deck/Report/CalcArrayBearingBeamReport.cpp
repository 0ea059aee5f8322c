// The chapter writers of one bearing-beam part: acting and allowable stresses, the stress check and
// the bolts of the piece bracket.
#include "Deck/CalcArrayBearingBeam.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Units/LengthUnits.h"

namespace
{

// fba ≥ fb, τa ≥ τ, Nuse ≥ Nreq: equality passes.
const CCalcJudge kJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                        CCalcJudge::ESigns::AllowAtLeast);

} // namespace

// Looks the bearing up afresh from the driver's current m_nSite and m_nSection together with this
// part's lining keys, so the answer follows the driver's position. A null driver ends in null. A
// non-null result therefore also proves m_pCalcStd is set, which is why the writers below
// dereference it after this one test.
const CKsarBearingBeam* CCalcArrayBearingBeam::FindDriverBearing() const
{
  const deck::CDeckSection at =
      m_pCalcStd ? deck::FindDeckSection(m_pCalcStd, m_pCalcStd->m_nSite, m_pCalcStd->m_nSection,
                                         m_nRegularLinning, m_strLinning)
                 : deck::CDeckSection();
  return at.pDeck ? at.pDeck->GetBearing(m_strBearing) : nullptr;
}

void CCalcArrayBearingBeam::WriteCalcStress(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                            LONG d) const
{
  if (!pText || !FindDriverBearing())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const bool bSI = root.IsSI() != FALSE;
  // m_pJewon and m_pDataStd are dereferenced without a test, so both must be set before a writer
  // runs.
  const CDBMatBeam& s = *m_pJewon;
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$h(%d) 휨응력$n", 1);
  // The line spells out the formula behind m_dFb. Zx is kept in cm³ and printed in mm³, so 1360
  // becomes 1360000, and MomentOverMm3 supplies the factor that brings Mmax to the matching unit.
  // The result on the next line is the stored m_dFb, not a value worked out here, so both must
  // come from the same inputs.
  pText->AddFormatText("$h$r$me1$cfb$m+02$c=$m+01$me1$cMmax$m+02$c/$m+01$me1$cZx$m+02$c=$m+01$c$me2$f3%.3f"
                       "$m+03$c×$m+01$me2$f0%.3f$m+03$c/$m+01$me2$c$f0%.3f$m+03$n",
                       m_dMmax, MomentOverMm3(bSI), s.m_dZx * kMm3PerCm3);
  pText->AddFormatText("$h$r$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dFb, units.m_strStress.GetString());
  pText->AddFormatText("$h(%d) 전단응력$n", 2);
  // Shear is carried by the web between the flanges, (H − 2·T2)·T1: with H 300, T2 15 and T1 10
  // the area is 270 × 10 = 2700. The Aw column of the section table uses the same expression.
  pText->AddFormatText("$h$r$me1$cτ$m+02$c=$m+01$me1$cSmax$m+02$c/$m+01$me1$cA$m+02$c=$m+01$c$me2$f3%.3f"
                       "$m+03$c×$m+01$me1$f0%.3f$m+02$c/$m+01$me2$c$f0%.3f$m+03$n",
                       m_dSmax, ForceOverMm2(bSI), (s.m_dH - 2 * s.m_dT2) * s.m_dT1);
  pText->AddFormatText("$h$r$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dTau, units.m_strStress.GetString());
}

void CCalcArrayBearingBeam::WriteCalcAllowStress(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                 LONG d) const
{
  if (!pText || !FindDriverBearing())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  pText->GoPosition(-1, d + 2);
  WriteCorrectionTable(*pText, IsNewSteel(root), ECorrectionRows::TemporaryWorks);
  pText->AddFormatText("$h$n");

  const double k = GetSteelCorrection(root);
  const double B = m_pJewon->m_dB;
  // A girder spacing of 2000 on a width of 300 gives 6.667. A zero or negative width gives ratio
  // 0, which avoids the division, and the formula is then looked up for 0.
  const double dRatio = B > 0 ? m_dGirderSpace / B : 0.0;
  const LONG bSI = root.IsSI() ? 1 : 0;
  // Built for its range and formula texts alone; the printed result is the stored m_dFba. The
  // standard, the decrease mode and the ratio must be those behind m_dFba, or the formula shown
  // would not lead to the number after it.
  const CAllowStress bending(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatio,
                             CAllowStress::kBendingCompression, bSI, 0);
  pText->AddFormatText("$h(%d) 허용 휨응력$n", 1);
  pText->AddFormatText("$h$rℓ/B$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                       m_dGirderSpace, B, dRatio, MarkupLiteral(bending.m_strRange).GetString());
  pText->AddFormatText("$h$r$cfba$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me2$c$f3%.3f$m+03%s$n", k,
                       MarkupLiteral(bending.m_strFormula).GetString(), m_dFba,
                       units.m_strStress.GetString());
  const CAllowStress shear(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatio, CAllowStress::kShear,
                           bSI, 0);
  pText->AddFormatText("$h(%d) 허용 전단응력$n", 2);
  // The result has one decimal here, while the check chapter prints the same m_dTaua with three.
  pText->AddFormatText("$h$r$cτa $m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me2$c$f1%.1f$m+03%s$n", k,
                       MarkupLiteral(shear.m_strFormula).GetString(), m_dTaua, units.m_strStress.GetString());
}

void CCalcArrayBearingBeam::WriteCalcCheckStress(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                 LONG d) const
{
  if (!pText || !FindDriverBearing())
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$h(%d) 휨응력$n", 1);
  // IsPass takes the acting value first and the allowable second; swapping them would turn the
  // verdict round. Its one result drives the sign, the colour and the verdict text, so the three
  // agree. With fb 152.3 and fba 160.0 the check passes.
  const BOOL bBending = kJudge.IsPass(m_dFb, m_dFba);
  pText->AddFormatText("$h$rfba$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02fb$m+01$c=$m+01$me2$c$f3%.3f$m+"
                       "03%s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dFba, szStress, kJudge.GetSign(bBending).GetString(), m_dFb, szStress,
                       CCalcJudge::GetColour(bBending), kJudge.GetVerdict(bBending).GetString());
  pText->AddFormatText("$h(%d) 전단응력$n", 2);
  const BOOL bShear = kJudge.IsPass(m_dTau, m_dTaua);
  pText->AddFormatText("$h$rτa$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02τ$m+01$c=$m+01$me2$c$f3%.3f$m+03%"
                       "s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dTaua, szStress, kJudge.GetSign(bShear).GetString(), m_dTau, szStress,
                       CCalcJudge::GetColour(bShear), kJudge.GetVerdict(bShear).GetString());
}

// Prints the bracket's bolt, its allowable shear, the number of bolts required and the comparison
// with the number used, all from results stored in the part. Each lookup at the top runs only when
// the one before it succeeded, so a null text, bearing, catalogue or bracket leaves the chapter
// empty.
void CCalcArrayBearingBeam::WriteCalcBolt(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                          LONG d) const
{
  const CKsarBearingBeam* pBearing = pText ? FindDriverBearing() : nullptr;
  const CKsarDBDefault* pDB = pBearing ? m_pCalcStd->GetDBDefault() : nullptr;
  const CKsarDBPieceBracket* pBracket = pDB ? pDB->GetPieceBracket(pBearing->GetIdxPieceBracket()) : nullptr;
  if (!pBracket)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const double k = GetSteelCorrection(root);
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$h(%d) 사용볼트 $m+04$c:$m+01%s$n$n", 1,
                       MarkupLiteral(pBracket->m_pBolt->m_strName).GetString());
  pText->AddFormatText("$h(%d) 허용전단응력$n", 2);
  // The factors 1.5, k and the bolt's base value are shown beside the stored product: k 0.9 and a
  // base value of 90 belong to 121.5.
  pText->AddFormatText(
      "$h$rτa $m+02$c=$m+01$c1.5$m+01$c×$m+01$c$f1%.1f$m+01$c×$m+01$me3$c$f3%.3f$m+04$c=$m+01"
      "$me3$c$f3%.3f$m+04%s$n$n",
      k, m_dBoltAllow, m_dBoltTaua, units.m_strStress.GetString());
  pText->AddFormatText("$h(%d) 필요 볼트갯수$n", 3);
  pText->AddFormatText("$h$r$me1$cNreq$m+02$c=$m+01$me1$cSmax$m+02$c/$m+01%s$n", "(τa×π×d²/ 4)");
  // The constant that turns stress × area into the force unit of Smax, as the check used it.
  CString strDivisor;
  // In SI, τa 135 and a diameter of 0.022 make the divisor 135×1000×π×0.022²/4 ≈ 51.3, so an Smax
  // of 200 needs about 3.90 bolts.
  strDivisor.Format("(%.3f×%s×π×%.3f²/ 4)", m_dBoltTaua, root.IsSI() ? "1000" : "0.001", m_dBoltDia);
  pText->AddFormatText("$h$m+03$c=$m+01$me2$f3%.3f$m+03$c/$m+01%s$n", m_dSmax, strDivisor.GetString());
  pText->AddFormatText("$h$m+03$c=$m+01$me1$f2%.2f$m+02ea$n", m_dBoltReq);
  pText->AddFormatText("$h(%d) 사용 볼트갯수$n", 4);
  // Here the required number takes the place of the acting value and the number used that of the
  // allowable. The requirement is compared unrounded: 3.90 against 4 passes, 4.02 against 4 fails.
  const BOOL bPass = kJudge.IsPass(m_dBoltReq, m_dBoltUse);
  pText->AddFormatText("$h$r$me1Nuse$m+02=$m+01$c$f0%.0f$m+01ea$m+02$c%s$m+02$me1$cNreq$m+02$c=$m+01$me1$c$"
                       "f2%.2f$m+02$cea$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dBoltUse, kJudge.GetSign(bPass).GetString(), m_dBoltReq,
                       CCalcJudge::GetColour(bPass), kJudge.GetVerdict(bPass).GetString());
}

// Judges the stored results again with the same kJudge and argument order as the writers, so the
// texts match the printed ones. The order is bending, shear, bolts; the list is empty when the
// bearing is not found.
std::vector<CString> CCalcArrayBearingBeam::GetVerdicts() const
{
  const CKsarBearingBeam* pBearing = FindDriverBearing();
  if (!pBearing)
    return {};
  std::vector<CString> verdicts{kJudge.GetVerdict(kJudge.IsPass(m_dFb, m_dFba)),
                                kJudge.GetVerdict(kJudge.IsPass(m_dTau, m_dTaua))};
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  // The same condition under which WriteCalcBolt prints, so a part without a bracket yields two
  // verdicts and one with a bracket three.
  if (pDB && pDB->GetPieceBracket(pBearing->GetIdxPieceBracket()))
    verdicts.push_back(kJudge.GetVerdict(kJudge.IsPass(m_dBoltReq, m_dBoltUse)));
  return verdicts;
}
