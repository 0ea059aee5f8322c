// The chapter writers of the main-girder check that need no figure: section data, acting and
// allowable stresses, the stress check and the deflection check.
#include "Deck/KsarCalcJuHyeung.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

namespace
{

// fba ≥ fb, τa ≥ τ, δa ≥ δ: equality passes.
const CCalcJudge kJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                        CCalcJudge::ESigns::AllowAtLeast);

} // namespace

// Walks from the driver's current side to its cross-section and returns it only if the site also
// knows this girder's lining; any missing link gives null. The three stress writers and
// GetVerdicts use it as their gate, so they depend on the driver already pointing at a side. The
// section data and deflection writers do not call it.
const CKsarDanmyun* CKsarCalcJuHyeung::FindDriverSection() const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  // pSite needs no test of its own, since a cross-section can only have been found through a site.
  if (!pDanmyun || pDanmyun->GetCountLinning() < 0 || !pSite->GetLining(m_strLinning))
    return nullptr;
  return pDanmyun;
}

// Follows the girder from site to lining to main girder to catalogue record and returns that
// record's spacing, or 0 when one of these is missing. The driver and its data root are
// dereferenced untested, so a caller must have checked both.
double CKsarCalcJuHyeung::GirderSpacingMm() const
{
  const CKsarObj* pSite = m_pCalcStd->m_pDataStd->GetTempObj(m_nTempObj);
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(m_strLinning) : nullptr;
  const CKsarMainGirder* pGirder = pDeck ? pDeck->GetMainGirder(m_strMainGirder) : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBMainGirder* pRecord = pGirder && pDB ? pDB->GetJuhyeung(pGirder->GetDBIndex()) : nullptr;
  return pRecord ? pRecord->m_dGirderSpace : 0.0;
}

// Finds its section from the object's own site and section numbers rather than from the side the
// driver points at, so it can print before the driver is pointed. It uses the numbers c and c + 1
// for its headings.
void CKsarCalcJuHyeung::WriteCalcJewonJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  const CKsarDataStd* pRoot = pText && m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const deck::CDeckSide side =
      pRoot ? deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection) : deck::CDeckSide{};
  const CKsarObj* pSite = side.pSite;
  const CKsarMapSoilAnalysis* pSection = side.pSection;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return;
  const CKsarDataStd& root = *pRoot;
  const CCalcUnitTexts units(root);
  if (pDanmyun->m_nBokgongCalcOption == 0)
    pText->AddFormatText("$h%d.%d.%d 계산지간 : $m+05 $me2$c$f3%.3f$m+03m$n$n", a, b, c, m_dLength);
  else
    pText->AddFormatText("$h%d.%d.%d 계산지간 : $m+05 $me2$c$f3%.3f$m+03m$n", a, b, c, m_dLength);
  // The steel's name is free text placed inside markup, so it goes through MarkupLiteral first.
  pText->AddFormatText("$h%d.%d.%d 사용강재 : $m+05$%s$m+06$n$n", a, b, c + 1,
                       MarkupLiteral(m_strJewon).GetString());
  pText->GoPosition(-1, d + 2);
  pText->AddTable(5, 8, 0, 3);
  pText->AddFormatText("$h$me3$cW(%s)$m+04$me4$c$f3%.3f$m+05$n", units.m_strWeightM.GetString(), m_dWeight);
  pText->AddFormatText("$h$me3$cIx(㎜⁴)$m+04$me4$c$f0%.0f$m+05$n", m_dIx);
  pText->AddFormatText("$h$me3$cIy(㎜⁴)$m+04$me4$c$f0%.0f$m+05$n", m_dIy);
  pText->AddFormatText("$h$me3$cAw(㎟)$m+04$me4$c$f2%.2f$m+05$n", m_dAw);
  pText->AddFormatText("$h$me3$cZx(㎣)$m+04$me4$c$f2%.2f$m+05$n", m_dZx);
  // The modulus is converted to the project's stress unit so that the number agrees with the unit
  // in its label. The deflection check applies the same conversion.
  pText->AddFormatText("$h$me3$cE(%s)$m+04$me4$c$f2%.2f$m+05$n", units.m_strStress.GetString(),
                       root.GetValueUnitKg_Cm2(root.m_dEsSteel));
}

// Prints the acting stresses as formula, numbers and result. The results are the stored m_dFb and
// m_dTau, the same values the stress check judges, so the two chapters cannot show different
// stresses.
void CKsarCalcJuHyeung::WriteCalcStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText || !FindDriverSection())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const bool bSI = root.IsSI() != FALSE;
  pText->AddFormatText("$h%d.%d.%d 작용응력 산정$n", a, b, c);
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h(%d) 휨응력$n", 1);
  // The middle factor brings the moment to a unit that can be divided by a modulus in mm³, and it
  // depends on whether the project is SI. In SI, 100 kN·m over 1,000,000 mm³ comes to 100 N/mm².
  pText->AddFormatText("$h$r$me1$cfb$m+02$c=$m+01$me1$cMmax$m+02$c/$m+01$me1$cZx$m+02$c=$m+01$c$me2$f3%.3f"
                       "$m+03$c×$m+01$me2$f0%.3f$m+03$c/$m+01$me2$c$f0%.3f$m+03$n",
                       m_dMmax, MomentOverMm3(bSI), m_dZx);
  pText->AddFormatText("$h$r$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFb, units.m_strStress.GetString());
  pText->AddFormatText("$h(%d) 전단응력$n", 2);
  // Built like the bending line, with a force factor because the divisor is an area in mm².
  pText->AddFormatText("$h$r$me1$cτ$m+02$c=$m+01$me1$cSmax$m+02$c/$m+01$me1$cAw$m+02$c=$m+01$c$me2$f3%.3f"
                       "$m+03$c×$m+01$me1$f0%.3f$m+02$c/$m+01$me2$c$f0%.3f$m+03$n",
                       m_dSmax, ForceOverMm2(bSI), m_dAw);
  pText->AddFormatText("$h$r$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dTau, units.m_strStress.GetString());
}

// Prints the correction table, then the allowable bending and shear stresses. The CAllowStress
// objects supply only the range and formula texts; the allowable values are the stored m_dFba and
// m_dTaua. Those must therefore come from the same standard, decrease mode and ratio as used here,
// or formula and result disagree.
void CKsarCalcJuHyeung::WriteCalcAllowStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                     LONG d) const
{
  if (!pText || !FindDriverSection())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  pText->GoPosition(-1, d + 1);
  WriteCorrectionTable(*pText, IsNewSteel(root), ECorrectionRows::TemporaryWorks);
  pText->AddFormatText("$h$n");

  const double k = GetSteelCorrection(root);
  const double dSpacing = GirderSpacingMm();
  // Unsupported length over flange width: 2000 / 300 gives 6.667. A zero width gives ratio 0
  // instead of a division by zero, and so does a spacing that could not be found.
  const double dRatio = m_dB > 0 ? dSpacing / m_dB : 0.0;
  const LONG bSI = root.IsSI() ? 1 : 0;
  const CAllowStress bending(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatio,
                             CAllowStress::kBendingCompression, bSI, 0);
  pText->GoPosition(-1, d);
  pText->AddFormatText("$h%d.%d.%d 허용 휨응력$n", a, b, c);
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$hℓ/B$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                       dSpacing, m_dB, dRatio, MarkupLiteral(bending.m_strRange).GetString());
  pText->AddFormatText(
      "$h$cfba$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", k,
      MarkupLiteral(bending.m_strFormula).GetString(), m_dFba, units.m_strStress.GetString());

  // Takes the same ratio as bending and differs only in the kind of stress asked for.
  const CAllowStress shear(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatio, CAllowStress::kShear,
                           bSI, 0);
  pText->GoPosition(-1, d);
  pText->AddFormatText("$h%d.%d.%d 허용 전단응력$n", a, b, c + 1);
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText(
      "$h$cτa $m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", k,
      MarkupLiteral(shear.m_strFormula).GetString(), m_dTaua, units.m_strStress.GetString());
}

// Judges bending and shear separately under two headings, c and c + 1, and never combines them.
void CKsarCalcJuHyeung::WriteCalcCheckStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                     LONG /*d*/) const
{
  if (!pText || !FindDriverSection())
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  pText->AddFormatText("$h%d.%d.%d 휨응력$n", a, b, c);
  // IsPass takes the acting value first and the allowable second, while the printed line shows the
  // allowable first. One result picks sign, colour and verdict, so the three always agree.
  const BOOL bBending = kJudge.IsPass(m_dFb, m_dFba);
  pText->AddFormatText("$h$rfba$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02fb$m+01$c=$m+01$me2$c$f3%.3f$m+"
                       "03%s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dFba, szStress, kJudge.GetSign(bBending).GetString(), m_dFb, szStress,
                       CCalcJudge::GetColour(bBending), kJudge.GetVerdict(bBending).GetString());
  pText->AddFormatText("$h%d.%d.%d 전단응력$n", a, b, c + 1);
  const BOOL bShear = kJudge.IsPass(m_dTau, m_dTaua);
  pText->AddFormatText("$h$rτa$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02τ$m+01$c=$m+01$me2$c$f3%.3f$m+03%"
                       "s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dTaua, szStress, kJudge.GetSign(bShear).GetString(), m_dTau, szStress,
                       CCalcJudge::GetColour(bShear), kJudge.GetVerdict(bShear).GetString());
}

// Needs only the text and the data root, not a driver section, so the deflection is still reported
// where the stress chapters are left out. GetVerdicts applies the same weaker condition.
void CKsarCalcJuHyeung::WriteCalcCheckEtcJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                  LONG /*d*/) const
{
  const CKsarDataStd* pRoot = pText && m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  if (!pRoot)
    return;
  const CKsarDataStd& root = *pRoot;
  const CCalcUnitTexts units(root);
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel);
  const double L = m_dLength;
  // The live-load moment is stored with impact, and dividing by 1 + i takes it out again: 130 with
  // i = 0.3 gives 100.
  const double M = m_dMl / (1 + m_dImpact);
  // The uniform load that gives a simple beam the same midspan moment, from M = WL² / 8. M = 100
  // over L = 10 gives W = 8. A zero span gives 0 rather than a division by zero.
  const double W = L > 0 ? 8 * M / (L * L) : 0.0;
  // Power of ten that brings the printed formula to mm. In SI, kN/m equals N/mm, so only L⁴ in
  // metres needs converting, which is 10^12. With tonf/m and kgf/cm² the modulus adds another
  // factor of 100.
  const char* szPower = root.IsSI() ? "10^12" : "10^14";
  pText->AddFormatText("$h%d.%d.%d 활하중에 의한 처짐 검토 (충격제외, 철.설.기 P197)$n", a, b, c);
  pText->AddFormatText(
      "$h$r$cM$m+01$c=$m+01$me1$cMimax$m+02$c/$m+01$me2$c(1+i)$m+03$c=$m+01$me2$c$f3%.3f$m+03"
      "$c/$m+01$me1$c$f3%.3f$m+02$n",
      m_dMl, 1 + m_dImpact);
  pText->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", M, units.m_strMoment.GetString());
  pText->AddFormatText("$h$r$cW$m+01$c=$m+01$c8$m+01$c×$m+01$cM$m+01$c/$m+01$cL²$m+01$n");
  pText->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", W, units.m_strLineLoad.GetString());
  pText->AddFormatText("$h$r$cδ₁$m+01$c=$m+01$c5$m+01$c×$m+01$cW$m+01$c×$m+01$cL⁴$m+01$c/$m+01$c($m+01$c384"
                       "$m+01$c×$m+01$cE$m+01$c×$m+01$cIx$m+01$c)$m+01$n");
  pText->AddFormatText(
      "$h$m+02$c=$m+01$c5$m+01$c×$m+01$c$me1$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f⁴$m+02$c/($m+01$c384"
      "$m+01$c×$m+01$me2$c$f0%.0f$m+03$c×$m+01$me2$c$f0%.0f)$m+03$c×$m+01$me1%s$m+02$n",
      W, L, E, m_dIx, szPower);
  // The deflection is the stored value, not the outcome of the W and M worked out above, so those
  // must follow the same formula as the calculation that set it.
  pText->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c㎜$n", m_dDelta);
  pText->AddFormatText("$h$n");

  pText->AddFormatText("$h%d.%d.%d 허용처짐에 대한 검토 $n", a, b, c + 1);
  pText->AddFormatText("$h$r (허용처짐량은 지간의  1/400 이하 또는 25mm 이하, 철.설.기 P197)$n");
  pText->AddFormatText("$h$r$cδa$m+01$c=$m+01$cMin.$m+01$me4(L/400, 25mm)$m+05$n");
  // The span is converted to mm for the L/400 term. A span of 8 m gives 20 mm and governs; 12 m
  // gives 30 mm, so 25 mm governs. The two limits meet at 10 m.
  pText->AddFormatText(
      "$h$m+02$c=$m+01$cMin.$m+01$c($m+01$me2$c$f1%.1f$m+03$c/$m+01$me1$c400,$m+02$c25$m+01$c)"
      "$m+01$n",
      L * kMmPerM);
  const BOOL bPass = kJudge.IsPass(m_dDelta, m_dDeltaAllow);
  pText->AddFormatText("$h$m+02$c=$m+01$me1$c$f2%.2f$m+02$c㎜$m+01$r$c%s$m+02$cδ₁$m+01$c=$m+01$me2$f3%.3f$m+"
                       "03$c㎜$m+01$r$r$me1$c$a%s%s$m+02$n",
                       m_dDeltaAllow, kJudge.GetSign(bPass).GetString(), m_dDelta,
                       CCalcJudge::GetColour(bPass), kJudge.GetVerdict(bPass).GetString());
}

// Repeats the comparisons of the two check chapters with the same judge and the same stored
// values, so a summary agrees with the printed verdicts. The order is bending, shear, deflection.
std::vector<CString> CKsarCalcJuHyeung::GetVerdicts() const
{
  std::vector<CString> verdicts;
  if (FindDriverSection())
  {
    verdicts.push_back(kJudge.GetVerdict(kJudge.IsPass(m_dFb, m_dFba)));
    verdicts.push_back(kJudge.GetVerdict(kJudge.IsPass(m_dTau, m_dTaua)));
  }
  // The deflection verdict is added even when the stress verdicts are not, so the list holds three
  // entries, one or none. Its position is not fixed: without a driver section the deflection comes
  // first.
  if (m_pCalcStd && m_pCalcStd->m_pDataStd)
    verdicts.push_back(kJudge.GetVerdict(kJudge.IsPass(m_dDelta, m_dDeltaAllow)));
  return verdicts;
}
