// The chapter writers of the deck middle-pile check for design data, stresses and the bearing
// capacity of the ground.
#include "Deck/KsarCalcBokgongMid.h"

#include "Allow/AllowStress.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/Report/DeckFigures.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// fba ≥ fb, fca ≥ fc, Qa ≥ R: equality passes.
const CCalcJudge kJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                        CCalcJudge::ESigns::AllowAtLeast);

// One verdict line "A = a unit ≥ B = b unit ∴O.K!" of the stress check, in the verdict's colour.
void WriteStressVerdict(CXLFormatText* p, const char* szAllow, double dAllow, const char* szAct, double dAct,
                        const char* szUnit)
{
  // IsPass takes the acting value first, although the line prints the allowable first. Sign,
  // verdict and colour come from the same result, so they cannot contradict each other.
  // GetVerdicts asks the same kJudge, which keeps the summary in step with this text.
  const BOOL bPass = kJudge.IsPass(dAct, dAllow);
  const CString strSign = kJudge.GetSign(bPass);
  const CString strVerdict = kJudge.GetVerdict(bPass);
  p->AddFormatText("$h$r$r%s$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02%s$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$"
                   "m+01$r$r$me1$c$a%s%s$m+02$n$n",
                   szAllow, dAllow, szUnit, strSign.GetString(), szAct, dAct, szUnit,
                   CCalcJudge::GetColour(bPass), strVerdict.GetString());
}

// The slenderness line and the allowable line of one allowable stress.
void WriteAllowable(CXLFormatText* p, const char* szRatio, double dLength, double dDivisor, double dRatio,
                    const CAllowStress& allow, const char* szName, double f, double dValue,
                    const char* szUnit)
{
  // dRatio is printed as passed in and not divided again here, because the callers replace it by 0
  // when the divisor is not positive.
  p->AddFormatText("$h$r%s$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                   szRatio, dLength, dDivisor, dRatio, MarkupLiteral(allow.m_strRange).GetString());
  // The formula text comes from the allow object, but the value is the one stored by the check.
  // The two agree only if allow was built with the same ratio, design standard and decrease mode
  // as the calculation.
  p->AddFormatText("$h$r$c%s$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n",
                   szName, f, MarkupLiteral(allow.m_strFormula).GetString(), dValue, szUnit);
}

// The Rt line of the skin friction: one "u×ℓ×τ" term per layer, three to a line.
void WriteFrictionTerms(CXLFormatText* p, const CStringArray& terms, bool bRock)
{
  // Walks the layers in steps of three, so five terms give one line of three and one of two. An
  // empty list writes nothing, not even the "Rt =" opening, and the caller's result line then
  // stands alone.
  const INT_PTR n = terms.GetSize();
  for (INT_PTR i = 0; i < n; i += 3)
  {
    // The template argument is spelled out because the literal 3 and n - i have different types,
    // for which std::min could not deduce one.
    const int nHere = static_cast<int>(std::min<INT_PTR>(3, n - i));
    const CString t1 = terms[i];
    // The second and third terms are read only if they exist; otherwise the strings stay empty and
    // are not printed below.
    const CString t2 = nHere > 1 ? terms[i + 1] : CString();
    const CString t3 = nHere > 2 ? terms[i + 2] : CString();
    if (i == 0)
    {
      // The rock form sets a dash before Rt, because there it is one entry in the list of qu, At,
      // Ai and Pu.
      if (bRock)
        p->AddFormatText("$h$m+03$c-$m+01$cRt$m+01$c=$m+01$me5$c%s$m+06", t1.GetString());
      else
        p->AddFormatText("$h$m+03$cRt$m+01$c=$m+01$me5$c%s$m+06", t1.GetString());
    }
    else
      p->AddFormatText("$h$m+05$c＋$m+01$me5$c%s$m+06", t1.GetString());
    if (nHere > 1)
      p->AddFormatText("$c＋$m+01$me5$c%s$m+06", t2.GetString());
    if (nHere > 2)
      p->AddFormatText("$c＋$m+01$me5$c%s$m+06", t3.GetString());
    p->AddFormatText("$n");
  }
}

} // namespace

void CKsarCalcBokgongMid::WriteCalcJewonBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // Writes nothing without a text or project data. The steel section m_pMatBeam is dereferenced
  // right after this and has to be set by then.
  if (!pText || !m_pCalcStd || !m_pCalcStd->m_pDataStd)
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const CDBMatBeam& s = *m_pMatBeam;
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText(
      "$h%d.%d.%d 계산지간      : $m+07$c:$m+01$me1$c$f3%.3f$m+02$c+$m+01$me1$c$f3%.3f$m+02$c=$m+01"
      "$me2$c$f3%.3f m$n",
      a, b, c, m_dSpanLeft, m_dSpanRight, m_dSpanLeft + m_dSpanRight);
  pText->AddFormatText("$h%d.%d.%d PILE 설치간격 :$m+07$c:$m+01$me1$c$f3%.3f$m+02 m$n", a, b, c + 1, m_dCtc);
  pText->AddFormatText("$h%d.%d.%d 주형보 간격   :$m+07$c:$m+01$me1$c$f3%.3f$m+02 m$n", a, b, c + 2,
                       m_dGirderCtc);
  pText->AddFormatText("$h%d.%d.%d 사용강재 :$m+05$%s$n", a, b, c + 3,
                       MarkupLiteral(s.m_strName).GetString());
  pText->AddFormatText("$h$n");
  // The row is remembered before the figure and taken back after it, so the table of section
  // values starts beside the figure at column d + 7 and not below it. The push and the pop must
  // stay paired around the insertion.
  pText->PushRow();
  CSkedra figure = deck_figures::NewCanvas(10, 150);
  deck_figures::DrawDataBaseHSteel(*m_pCalcStd, figure, 0, s.m_nID, CString(), -1, 1);
  deck_figures::InsertFigure(pText, figure, 7);
  pText->PopRow();
  pText->GoPosition(-1, d + 7);
  pText->AddTable(5, 9, 0, 5);
  // The section values come from the check's own fields and not from the record s, so the table
  // shows what the calculation worked with.
  pText->AddFormatText("$h$me4$cW(%s)$m+05$me4$c$f3%.3f$m+05$n", units.m_strWeightM.GetString(), m_dWeight);
  pText->AddFormatText("$h$me4$cA(㎟)$m+05$me4$c$f1%.1f$m+04$n", m_dArea);
  pText->AddFormatText("$h$me4$c㏓(㎜⁴)$m+05$me4$c$f1%.1f$m+04$n", m_dIx);
  pText->AddFormatText("$h$me4$cZx(㎣)$m+05$me4$c$f1%.1f$m+04$n", m_dZx);
  pText->AddFormatText("$h$me4$cRx(㎜)$m+05$me4$c$f1%.1f$m+04$n", m_dRx);
  pText->AddFormatText("$h$me4$cRy(㎜)$m+05$me4$c$f1%.1f$m+04$n$n$n", m_dRy);
}

// Looks the pile up by name in the deck of the section and returns null if the calculation, the
// deck or the pile is absent. The stress, bearing and verdict methods all use it as their entry
// test, so they agree on when there is nothing to report. The caller does not own the pointer.
const CKsarLMidPile* CKsarCalcBokgongMid::FindPile() const
{
  const deck::CDeckSection at =
      m_pCalcStd ? deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning)
                 : deck::CDeckSection();
  return at.pDeck ? at.pDeck->GetMidPile(m_strMidPile) : nullptr;
}

void CKsarCalcBokgongMid::WriteCalcStressBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                    LONG d) const
{
  // The pile serves only as a test in this method: the printed numbers are fields of the check. A
  // result other than null also shows that m_pCalcStd is set, which the next statement relies on.
  const CKsarLMidPile* pPile = pText ? FindPile() : nullptr;
  if (!pPile)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const char* szForce = units.m_strForce.GetString();
  const char* szStress = units.m_strStress.GetString();
  const bool bSI = root.IsSI() != FALSE;
  const double n = m_dLoadFactor;

  // 1. The design forces.
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 설계 적용 단면력 집계$n", a, b, c);
  pText->AddFormatText("$h$n");
  pText->GoPosition(-1, d + 2);
  pText->AddTable(3, 21, 1, 6);
  pText->AddMergeFormatText(0, 6, "$c%s", "구  분");
  pText->AddFormatText("$h$m+07");
  pText->AddMergeFormatText(0, 13, "$c%s", "산 출 근 거");
  pText->AddFormatText("$h$n");
  CString strLine;
  pText->AddMergeFormatText(0, 6, "$c%s", "압축응력 및 지지력검토");
  pText->AddFormatText("$h$m+07");
  // The load factor divides the pile reactions only, while the dead load Ps is added in full. With
  // P1 = 20, P2 = 10, a factor of 2 and Ps = 3 this reads (20 ＋ 10) / 2 ＋ 3 = 18. The eccentric
  // sum below follows the same pattern.
  strLine.Format("( %.3f ＋ %.3f ) / %.1f ＋ %.3f = %.3f %s", m_dP1, m_dP2, n, m_dPs, m_dPmax, szForce);
  pText->AddMergeFormatText(0, 13, "$c%s", strLine.GetString());
  pText->AddFormatText("$h$n");
  pText->AddMergeFormatText(1, 2, "$c%s", "편재하시");
  pText->AddFormatText("$h$m+03");
  pText->AddMergeFormatText(0, 3, "$c%s", "압축응력 검토");
  pText->AddFormatText("$h$m+07");
  strLine.Format("( %.3f ＋ %.3f ) / %.1f ＋ %.3f = %.3f %s", m_dP1Ecc, m_dP2Ecc, n, m_dPs, m_dPp, szForce);
  pText->AddMergeFormatText(0, 13, "$c%s", strLine.GetString());
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h$m+03");
  pText->AddMergeFormatText(0, 3, "$c%s", "휨압축응력 검토");
  pText->AddFormatText("$h$m+07");
  // The bending part uses the difference of the two reactions and leaves Ps out. It turns negative
  // when P2 is the larger one, which is why the moment further down takes its absolute value.
  strLine.Format("( %.3f - %.3f ) / %.1f = %.3f %s", m_dP1Ecc, m_dP2Ecc, n, m_dPm, szForce);
  pText->AddMergeFormatText(0, 13, "$c%s", strLine.GetString());
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h$me2$i여기서,$m+03$%s$n",
                       "'- 압축응력 및 지지력 검토시 (Pmax)=P1(연직력최대)+P2(연직력최대)+Ps");
  pText->AddFormatText("$h$%s$n", "'- 조합응력 검토의 압축응력 검토시 (Pp)=P1'(편재하시)+P2'(편재하시)+Ps");
  for (const char* szNote : {"'- 조합응력 검토의 휨응력 검토시 (Pm)=P1'(편재하시)-P2'(편재하시)",
                             "'- 중간말뚝의 종방향 강성을 증가시키기 위해 중간말뚝간에 사재등의 보강",
                             "  부재를 조립시킨 경우에는 하중분배를 고려할수있다. 다만 트러스 형태의",
                             "  보강이 없는 중간말뚝은 단독으로 연직하중을 지지하는 것으로 한다.",
                             "  ① 중간말뚝의 간격 4.0m 미만의 경우 : 최대 반력의 1/3",
                             "  ② 중간말뚝의 간격 4.0m 이상의 경우 : 최대 반력의 1/2"})
    pText->AddFormatText("$h$m+03$%s$n", szNote);

  // 2. The acting stresses.
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 작용응력 산정$n", a, b, c + 1);
  pText->AddFormatText("$h$n");
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$h%s$n", "(1) 압축응력 - 연직력 최대시");
  // The result under the substitution's "=", so that the line keeps to the printed width.
  if (bSI)
    pText->AddFormatText(
        "$h$m+01$cfc$m+01$c=$m+01$me1$c∑ P$m+02$c/$m+01$cA$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me1$c1000$m+02$c/$m+01$me1$c$f0%.0f$m+02$n",
        m_dPmax, m_dArea);
  else
    pText->AddFormatText(
        "$h$m+01$cfc$m+01$c=$m+01$me1$c∑ P$m+02$c/$m+01$cA$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me2$c100000$m+03$c/$m+01$me2$c$f0%.0f$m+03$n",
        m_dPmax, m_dArea);
  pText->AddFormatText("$h$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFc, szStress);
  pText->AddFormatText("$h%s$n", "(2) 압축응력 - 조합응력 최대시");
  // The same substitution with Pp, the compression that acts together with the bending. Its stress
  // m_dFcEcc enters the combined check, while m_dFc from Pmax is checked on its own.
  if (bSI)
    pText->AddFormatText(
        "$h$m+01$cfc$m+01$c=$m+01$me1$c∑ P$m+02$c/$m+01$cA$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me1$c1000$m+02$c/$m+01$me1$c$f0%.0f$m+02$n",
        m_dPp, m_dArea);
  else
    pText->AddFormatText(
        "$h$m+01$cfc$m+01$c=$m+01$me1$c∑ P$m+02$c/$m+01$cA$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me2$c100000$m+03$c/$m+01$me2$c$f0%.0f$m+03$n",
        m_dPp, m_dArea);
  pText->AddFormatText("$h$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFcEcc, szStress);
  // The lever arm is half the pile depth plus half the bearing beam width, the distance between
  // their centre lines when the beam lies against the pile: 0.3 m and 0.3 m give 0.3 m.
  const double e = (m_dPileH + m_dBearingB) * 0.5;
  // With Pm = -4 and a lever arm of 0.3 the moment is 1.2. It is worked out here for the text; the
  // stress printed from it is the stored m_dFb.
  const double dMmax = e * std::fabs(m_dPm);
  pText->AddFormatText("$h%s$n", "(3) 휨응력 ");
  // The moment needs a further factor of 1000 over the compression lines, since it is per metre
  // and the section modulus is in mm³: 1000000 in SI, 100000000 otherwise.
  if (bSI)
    pText->AddFormatText(
        "$h$m+01$cfb$m+01$c=$m+01$me1$cMmax $m+02$c/$m+01$cZx$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me2$c1000000$m+03$c/$m+01$me2$c$f0%.0f$m+03$c$n",
        dMmax, m_dZx);
  else
    pText->AddFormatText(
        "$h$m+01$cfb$m+01$c=$m+01$me1$cMmax $m+02$c/$m+01$cZx$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01"
        "$me3$c100000000$m+04$c/$m+01$me2$c$f0%.0f$m+03$n",
        dMmax, m_dZx);
  pText->AddFormatText("$h$r$r$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFb, szStress);
  pText->AddFormatText("$h$n");
  // The bending moment acts from the unbalance of either sign.
  pText->AddFormatText(
      "$h$m+01$me1$c여기서,$m+02$me1$cMmax$m+02$c=$m+01$cP$m+01$c×$m+01$me1$cemax$m+02$c=$m+01$me2$c"
      "$f3%.3f$m+03$c×$m+01$me1$c$f3%.3f$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n",
      std::fabs(m_dPm), e, dMmax, units.m_strMoment.GetString());
  pText->AddFormatText("$h$n$n");

  // 3. The allowable stresses.
  const LONG bSIFlag = bSI ? 1 : 0;
  const double f = m_dSteelFactor;
  // The buckling length is in metres and the radius in millimetres: 4 m over 130 mm gives 30.769.
  // A radius that is not positive gives 0 instead of a division by zero; the flange ratio below is
  // guarded the same way.
  const double dLambdaX = m_dRx > 0 ? kMmPerM * m_dLx / m_dRx : 0.0;
  const double dLambdaY = m_dRy > 0 ? kMmPerM * m_dLy / m_dRy : 0.0;
  const double dFlange = m_pMatBeam->m_dB;
  // The bending allowable depends on length over flange width, not on a radius, and uses the
  // strong-axis length m_dLx.
  const double dRatioB = dFlange > 0 ? kMmPerM * m_dLx / dFlange : 0.0;
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 허용응력 산정$n", a, b, c + 2);
  pText->GoPosition(-1, d + 2);
  // The lengths and, on a line of its own, why (the line fits the printed page).
  pText->AddFormatText("$h좌굴길이 : ℓx = %.3f m, ℓy = %.3f m$n", m_dLx, m_dLy);
  pText->AddFormatText("$h$r%s$n", MarkupLiteral(m_strBuckling).GetString());
  pText->AddFormatText("$h%s$n", "(1) 보정계수");
  WriteCorrectionTable(*pText, IsNewSteel(root), ECorrectionRows::TemporaryWorks);
  pText->AddFormatText("$h$n");
  // Built for its range and formula texts; the allowable value shown beside them is m_dFca. The
  // two compression objects differ only in the slenderness, the third takes the flange ratio and
  // the bending kind.
  const CAllowStress strong(root.m_nDesignStandard, root.m_nStressDecreaseMode, dLambdaX,
                            CAllowStress::kAxialCompression, bSIFlag, 0);
  pText->AddFormatText("$h(2) 강축방향 허용압축응력$n");
  WriteAllowable(pText, "ℓ/R", kMmPerM * m_dLx, m_dRx, dLambdaX, strong, "fca", f, m_dFca, szStress);
  const CAllowStress weak(root.m_nDesignStandard, root.m_nStressDecreaseMode, dLambdaY,
                          CAllowStress::kAxialCompression, bSIFlag, 0);
  pText->AddFormatText("$h(3) 약축방향 허용압축응력$n");
  WriteAllowable(pText, "ℓ/R", kMmPerM * m_dLy, m_dRy, dLambdaY, weak, "fcaY", f, m_dFcaY, szStress);
  const CAllowStress bending(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatioB,
                             CAllowStress::kBendingCompression, bSIFlag, 0);
  pText->AddFormatText("$h(4) 강축방향 휨응력$n");
  WriteAllowable(pText, "ℓ/B", kMmPerM * m_dLx, dFlange, dRatioB, bending, "fba", f, m_dFba, szStress);
  pText->AddFormatText("$h(5) Euler공식에 의한 허용압축응력$n");
  pText->AddFormatText("$h$rℓ/R =$m+02$me1$f0%.0f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$n",
                       kMmPerM * m_dLx, m_dRx, dLambdaX);
  CString strEuler;
  // The constant is ten times larger outside SI, to match the stress unit. At a slenderness of 100
  // the SI text stands for 1200000 / 10000 × 1.5 = 180, which the steel factor f before it then
  // multiplies. Only the strong-axis slenderness is used, and the printed result is m_dFea.
  if (bSI)
    strEuler.Format("1200000 / %.3f²× 1.5", dLambdaX);
  else
    strEuler.Format("12000000 / %.3f²× 1.5", dLambdaX);
  pText->AddFormatText("$h$rfcax  =$m+02$f1%.1f$m+01×$m+01$me6%s$m+07=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n$n",
                       f, strEuler.GetString(), m_dFea, szStress);

  // 4. The stress check: the compression against the smaller of the two axes' allowables.
  const bool bWeakGoverns = m_dFcaY < m_dFca;
  const char* szFca = bWeakGoverns ? "fcaY" : "fca";
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 응력검토$n", a, b, c + 3);
  pText->GoPosition(-1, d + 2);
  pText->AddFormatText("$h$m+01$%s$n", "(1) 강축에 대한 검토");
  pText->AddFormatText("$h$m+02① 휨응력$n");
  WriteStressVerdict(pText, "fba", m_dFba, "fb", m_dFb, szStress);
  pText->AddFormatText("$h$m+02② 압축응력$n");
  WriteStressVerdict(pText, szFca, m_dFcaGovern, "fc", m_dFc, szStress);
  pText->AddFormatText("$h$m+02③ 조합응력 $n");
  pText->AddFormatText(
      "$h$r$me2fc/%s ＋$m+03$me1fb /$m+01/$m+01$me1[ fba$m+02×$m+01(1$m+01-$m+01$me2fc/fea )]$m+03≤"
      "$m+01$me1$f3%.3f$m+02$n",
      szFca, 1.0);
  CString strAxial, strEulerTerm, strBracket;
  // The combined check takes the compression of the eccentric case, m_dFcEcc, in both places. With
  // fc = 20, fca = 100, fb = 40, fba = 100 and fea = 200 it reads 0.2 ＋ 40 / (100 × 0.9) = 0.644,
  // so the bending share grows as fc comes near fea.
  strAxial.Format("%.1f/%.1f", m_dFcEcc, m_dFcaGovern);
  strEulerTerm.Format("(1-%.1f/%.1f)", m_dFcEcc, m_dFea);
  strBracket.Format("[%.1f × %s]", m_dFba, strEulerTerm.GetString());
  // Without a bending allowable, or when the check has recorded a reason, m_dCombined is not
  // shown: the line prints ∞ and N.G. GetVerdicts tests the same conditions, and the two have to
  // change together.
  if (m_dFba == 0 || !m_strReason.IsEmpty())
    pText->AddFormatText(
        "$h$r$me2$c%s$m+03＋$m+01$me2$c$f3%.3f$m+03/$m+01$me6%s$m+07$c=$m+01$me1$c∞$m+02$r$me1$a$#03%s"
        "$m+02$n",
        strAxial.GetString(), m_dFb, strBracket.GetString(), "∴N.G");
  else
    pText->AddFormatText(
        "$h$r$me2$c%s$m+03＋$m+01$me2$c$f3%.3f$m+03/$m+01$me6%s$m+07$c=$m+01$me2$f3%.3f$m+03$r$me1"
        "$a%s%s$m+02$n",
        strAxial.GetString(), m_dFb, strBracket.GetString(), m_dCombined,
        CCalcJudge::GetColour(m_dCombined <= 1), m_dCombined <= 1 ? "∴O.K" : "∴N.G");
  pText->AddFormatText("$h$n$n$n");
}

void CKsarCalcBokgongMid::WriteCalcQuBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  const CKsarLMidPile* pPile = pText ? FindPile() : nullptr;
  if (!pPile)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CKsarObj& site = *root.GetTempObj(m_nTempObj);
  const CCalcUnitTexts units(root);
  const char* szForce = units.m_strForce.GetString();
  const char* szPressure = units.m_strPressure.GetString();
  // The ground kind, the skin friction switch and the rock strength are read from the pile itself;
  // the computed values come from the arrays of the check.
  const CKsarLMidPile::CheckInputs& in = pPile->GetCheck();
  // The meaning of an index depends on the ground. For soil 0 is the N value and 1 the tip area
  // Ap; for rock 0 is At and 1 is Ai. Index 2 is Pu and 3 is the friction Rt. An index past the
  // end reads as 0, so a short array prints zeros.
  const auto value = [&](INT_PTR i) { return i < m_arrQuValue.GetSize() ? m_arrQuValue[i] : 0.0; };

  pText->GoPosition(-1, d + 1);
  // An ultimate capacity entered by the user is printed as it is, with no derivation. The
  // allowable capacity and the comparison below are written in either case and start from the same
  // m_dQu.
  if (site.m_bUserUltimateBearing)
  {
    pText->AddFormatText("$n$h%d.%d.%d 말뚝의 극한수직 지지력 (사용자 입력) $n", a, b, c);
    pText->GoPosition(-1, d + 2);
    pText->AddFormatText("$h$r$cQ$m+01$c=$m+01$me2$f3%.3f$m+03%s$n", m_dQu, szForce);
  }
  else
  {
    // Kind 1 is rock; any other value is treated as soil.
    const bool bRock = in.m_nGroundKind == 1;
    const bool bFriction = in.m_bSkinFriction != FALSE;
    pText->AddFormatText("$n$h%d.%d.%d 말뚝의 극한수직 지지력 $n", a, b, c);
    pText->GoPosition(-1, d + 2);
    CString strLine;
    if (!bRock)
    {
      if (bFriction)
        pText->AddFormatText("$h$rQ = qd × Ap ＋ α × β × Rt (파일 지지선단이 토사인 경우 적용)$n");
      else
        pText->AddFormatText("$h$rQ = qd × Ap (파일 지지선단이 토사인 경우 적용)$n");
      strLine.Format("Q  : 말뚝의 극한 수직 지지력 (%s)", szForce);
      pText->AddFormatText("$h$r여기서, $m+02 %s $n", strLine.GetString());
      strLine.Format("qd : 말뚝 선단 지반의 극한 지지력도 (%s) (%.0f×N)", szForce, site.m_dBearingQdFactor);
      pText->AddFormatText("$h$m+03 %s $n", strLine.GetString());
      pText->AddFormatText("$h$m+03 %s $n", "N  : 파일선단 지반의 N치값");
      pText->AddFormatText("$h$m+03 %s $n", "Ap : 선단지지 단면적(㎡)");
    }
    else
    {
      if (bFriction)
        pText->AddFormatText("$h$rQ = Pu ＋ α × β × Rt$n");
      else
        pText->AddFormatText("$h$rQ = Pu$n");
      strLine.Format("Q  : 말뚝의 극한 수직 지지력 (%s)", szForce);
      pText->AddFormatText("$h$r여기서, $m+02 %s $n", strLine.GetString());
      strLine.Format("Pu : 말뚝의 선단지지력 (%s) (140×qu^(1/2)×At^(2/5)×Ai^(1/3))", szForce);
      pText->AddFormatText("$h$m+03 %s $n", strLine.GetString());
      strLine.Format("qu : 암반의 일축압축강도 (%s)", szPressure);
      pText->AddFormatText("$h$m+03 %s $n", strLine.GetString());
      pText->AddFormatText("$h$m+03 %s $n", "At : 말뚝의 선단부 순단면적(㎡)");
      pText->AddFormatText("$h$m+03 %s $n", "Ai : 말뚝의 선단부 심부면적(㎡)");
    }
    const double dRt = root.GetValueUnitTon(value(3));
    if (bFriction)
    {
      const double H = m_pMatBeam->m_dH * kMPerMm;
      const double B = m_pMatBeam->m_dB * kMPerMm;
      // Perimeter of the rectangle around the section, not of the steel outline: 0.3 m by 0.3 m
      // gives 2 × 0.6 = 1.2 m. It is the first factor of each friction term below.
      const double u = 2 * (H + B);
      for (const char* szLegend : {"α : 시공조건에 의한 정수 (=1.0)",
                                   "β : 말뚝주의의 조건에 의한 정수 (=1.0)", "Rt : 극한 주면 마찰력 (u×ℓ×τ)"})
        pText->AddFormatText("$h$m+03 %s $n", szLegend);
      strLine.Format("u  : 말뚝둘레길이(m) = (%.3f ＋ %.3f) × 2면 = %.3f m", H, B, u);
      pText->AddFormatText("$h$m+03 %s $n", strLine.GetString());
      pText->AddFormatText("$h$m+03 %s $n", "ℓ : 각지증내의 말뚝길이(m)");
      strLine.Format("τ : 지반의 종류에 따른 주변마찰저항력(%s)", szPressure);
      pText->AddFormatText("$h$m+03 %s $n$n", strLine.GetString());
      CStringArray terms;
      // In each layer x is the length and y the friction resistance, and only y goes through the
      // unit conversion. A perimeter of 1.2, a length of 3.0 and a resistance of 2.0 print as
      // 1.200×3.000×2.000, a share of 7.2 in Rt.
      for (INT_PTR i = 0; i < m_arrQuFriction.GetSize(); ++i)
      {
        CString term;
        term.Format("%.3f×%.3f×%.3f", u, m_arrQuFriction[i].x, root.GetValueUnitTon_M2(m_arrQuFriction[i].y));
        terms.Add(term);
      }
      WriteFrictionTerms(pText, terms, bRock);
      if (bRock)
        pText->AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03%s$n", dRt, szForce);
      else
        pText->AddFormatText("$h$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", dRt, szForce);
    }
    if (!bRock)
    {
      // The substitution follows the formula announced at the top of the block, so both places
      // test the same two switches. A factor of 30, N = 50, an area of 0.09 and Rt = 20 would
      // stand for 135 ＋ 20 = 155. The two constants for α and β are fixed text, as in their
      // legend.
      if (bFriction)
        pText->AddFormatText(
            "$n$h$r$cQ$m+01$c=$m+01$c$f0%.0f$m+01$c×$m+01$c$f0%.0f$m+01$c×$m+01$c$me2$f5%.5f$m+03$c"
            "＋$m+01$c1.0$m+01$c×$m+01$c1.0$m+01$c×$m+01$c$me2$f3%.3f$m+03$n",
            site.m_dBearingQdFactor, value(0), value(1), dRt);
      else
        pText->AddFormatText(
            "$n$h$r$cQ$m+01$c=$m+01$c$f0%.0f$m+01$c×$m+01$c$f0%.0f$m+01$c×$m+01$c$me2$f5%.5f$m+03$c$n",
            site.m_dBearingQdFactor, value(0), value(1));
    }
    else
    {
      // Pu is stored before conversion and goes through the same conversion as Rt, so that the two
      // can be added in one unit.
      const double dPu = root.GetValueUnitTon(value(2));
      pText->AddFormatText("$h$m+03$c-$m+01$cqu$m+01$c=$m+01$me2$f3%.3f$m+03%s$n",
                           root.GetValueUnitTon_M2(in.m_dRockStrength), szPressure);
      pText->AddFormatText("$h$m+03$c-$m+01$cAt$m+01$c=$m+01$me2$f5%.5f$m+03㎡$n", value(0));
      pText->AddFormatText("$h$m+03$c-$m+01$cAi$m+01$c=$m+01$me2$f5%.5f$m+03㎡$n", value(1));
      pText->AddFormatText("$h$m+03$c-$m+01$cPu$m+01$c=$m+01$me2$f5%.5f$m+03%s$n", dPu, szForce);
      if (bFriction)
        pText->AddFormatText(
            "$n$h$r$cQ$m+01$c=$m+01$c$me2$f3%.3f$m+03$c＋$m+01$c1.0$m+01$c×$m+01$c1.0$m+01$c×$m+01$c"
            "$me2$f3%.3f$m+03$n",
            dPu, dRt);
      else
        pText->AddFormatText("$n$h$r$cQ$m+01$c=$m+01$c$me2$f3%.3f$m+03$n", dPu);
    }
    // Closes the soil and the rock form alike, with or without friction, so the line above must
    // end with its formula and no result.
    pText->AddFormatText("$h$r$m+01$c=$m+01$me2$f3%.3f$m+03%s$n", m_dQu, szForce);
  }

  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$n$h%d.%d.%d 허용지지력 $n", a, b, c + 1);
  pText->GoPosition(-1, d + 2);
  // Divided by the site's safety factor of the allowable bearing capacity.
  pText->AddFormatText("$h$rQa$m+01$c=$m+01$cQ$m+01$c/$m+01$c$f1%.1f$m+01$c=$m+01$me2$f3%.3f$m+03%s$n",
                       m_dSafetyFactor, m_dQa, szForce);
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$n$h%d.%d.%d 최대반력 $n", a, b, c + 2);
  pText->GoPosition(-1, d + 2);
  // The reaction compared with the ground is Pmax, the largest vertical case with Ps included; the
  // eccentric sum Pp is not used here. The notes that follow explain the division by the load
  // factor already contained in it.
  pText->AddFormatText("$h$rR(최대반력)$m+03$c=$m+01$me2$f3%.3f$m+03%s$n", m_dPmax, szForce);
  pText->AddFormatText(
      "$h$m+03: 중간말뚝의 종방향 강성을 증가시키기 위해 중간말뚝간에 사재등의 보강부재를$n");
  pText->AddFormatText(
      "$h$m+03조립시킨 경우에는 하중분배를 고려할 수 있다. 다만 트러스 형태의 보강이 없는 $n");
  pText->AddFormatText("$h$m+03중간말뚝은 단독으로 연직하중을 지지하는 것으로 본다.$n");
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$n$h%d.%d.%d 지지력 검토 $n", a, b, c + 3);
  pText->GoPosition(-1, d + 2);
  // The stress verdict line fits here too, since it compares any allowable with any acting value;
  // only the unit changes to that of a force.
  WriteStressVerdict(pText, "Qa", m_dQa, "R", m_dPmax, szForce);
}

// Gives the verdicts in the order of the report: bending, compression, combined stress, bearing
// capacity. The list has four entries, or none if the pile is not found, so a caller has to test
// for an empty list before reading by position.
std::vector<CString> CKsarCalcBokgongMid::GetVerdicts() const
{
  if (!FindPile())
    return {};
  // A recorded reason or a zero bending allowable fails the combined check whatever m_dCombined
  // holds, which matches the ∞ line of the stress chapter.
  const bool bCombined = m_dFba != 0 && m_strReason.IsEmpty() && m_dCombined <= 1;
  return {kJudge.GetVerdict(kJudge.IsPass(m_dFb, m_dFba)),
          kJudge.GetVerdict(kJudge.IsPass(m_dFc, m_dFcaGovern)),
          bCombined ? CString("∴O.K") : CString("∴N.G"), kJudge.GetVerdict(kJudge.IsPass(m_dPmax, m_dQa))};
}
