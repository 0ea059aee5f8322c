// The chapter writers of the deck-plate check.
#include "Deck/KsarCalcBokgong.h"

#include "Allow/ActingStress.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include <utility>

namespace
{

// fba ≥ fb, τa ≥ τ: equality passes.
const CCalcJudge kJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                        CCalcJudge::ESigns::AllowAtLeast);

// δmax / L ≤ 1/300, shown as "1/N ＜ 1/300".
const CCalcJudge kAngleJudge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::ThereforeBang,
                             CCalcJudge::ESigns::ActingBelow);

// The vehicle kinds of a deck: 0 DB-24, 1 DB-18, 2 DB-13.5.
const char* VehicleText(LONG nKind)
{
  // Any kind outside 0 to 2 yields an empty text, so the vehicle cell of the load table stays
  // blank while the row is still written.
  switch (nKind)
  {
  case 0:
    return "DB-24";
  case 1:
    return "DB-18";
  case 2:
    return "DB-13.5";
  default:
    return "";
  }
}

} // namespace

// Finds the catalogue plate assigned to the deck m_strLinning on the current side, or null if a
// link on the way is absent. Each chapter writer and GetVerdicts call it first and write or return
// nothing on null. A non-null result also proves that m_pCalcStd, its m_pDataStd and the side's
// pSite exist, which is why the callers dereference those without testing them again.
const CKsarDBBokgong* CKsarCalcBokgong::FindPlate() const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  // Each pointer in this chain is tested by the next step, so a non-null pDanmyun implies that the
  // pointers above it are non-null too. That makes the use of pSite and m_pCalcStd further down
  // valid.
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun || pDanmyun->GetCountLinning() < 0)
    return nullptr;
  const CKsarLinning* pDeck = pSite->GetLining(m_strLinning);
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  // The deck stores its plate as an index into the default database. With three plates, 0 to 2 are
  // accepted, while -1 or 3 gives null instead of an out-of-range read.
  if (!pDeck || !pDB || pDeck->GetIdxBokgong() < 0 || pDeck->GetIdxBokgong() >= pDB->GetBokgongSize())
    return nullptr;
  return pDB->GetBokgong(pDeck->GetIdxBokgong());
}

// Writes the plate's properties under the heading a.b.c. The numbers a, b and c serve the heading
// alone; d sets the position through GoPosition, as it does in the other writers. Only the name is
// read from the catalogue entry; weight, Ix, A and Zx come from this object's members, which must
// be filled beforehand.
void CKsarCalcBokgong::WriteCalcJewonBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  const CKsarDBBokgong* pPlate = pText ? FindPlate() : nullptr;
  if (!pPlate)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  // The deflection chapter converts the modulus with the same call, so the E listed here is the
  // one that appears in its formula. Change both together.
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel, "kgf/cm²");
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h%d.%d.%d 사용제원 : $m+05 $a$#05%s$n$n", a, b, c,
                       MarkupLiteral(pPlate->m_strName).GetString());
  pText->GoPosition(-1, d + 1);
  pText->AddTable(4, 8, 0, 3);
  pText->AddFormatText("$h$me3$cW(%s/piece)$m+04$me4$c$f3%.3f$m+05$n", units.m_strForce.GetString(),
                       m_dWeight);
  pText->AddFormatText("$h$me3$cIx(㎜⁴)$m+04$me4$c$f0%.0f$m+05$n", m_dIx);
  pText->AddFormatText("$h$me3$cA(㎟)$m+04$me4$c$f2%.2f$m+05$n", m_dArea);
  pText->AddFormatText("$h$me3$cZx(㎣)$m+04$me4$c$f2%.2f$m+05$n", m_dZx);
  pText->AddFormatText("$h$me3$cE(%s)$m+04$me4$c$f2%.2f$m+05$n", units.m_strStress.GetString(), E);
}

// Prints allowable against acting stress for bending and then shear. It calculates no stresses;
// m_dFb, m_dFba, m_dTau and m_dTaua must already be set. The headings are the fixed (1) and (2),
// so a, b and c go unused.
void CKsarCalcBokgong::WriteCalcStressCheckBokgong(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                   LONG d) const
{
  if (!pText || !FindPlate())
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  pText->GoPosition(-1, d + 1);

  pText->AddFormatText("$h(%d) 휨응력$n", 1);
  // IsPass takes the acting value first and the allowable second, although the printed line shows
  // the allowable on the left. Sign, colour and verdict all derive from this one result, so they
  // cannot contradict each other.
  const BOOL bBending = kJudge.IsPass(m_dFb, m_dFba);
  const CString strSignB = kJudge.GetSign(bBending);
  const CString strVerdictB = kJudge.GetVerdict(bBending);
  pText->AddFormatText("$h$rfba$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02fb$m+01$c=$m+01$me2$c$f3%.3f$m+"
                       "03%s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dFba, szStress, strSignB.GetString(), m_dFb, szStress,
                       CCalcJudge::GetColour(bBending), strVerdictB.GetString());

  pText->AddFormatText("$h(%d) 전단응력$n", 2);
  const BOOL bShear = kJudge.IsPass(m_dTau, m_dTaua);
  const CString strSignS = kJudge.GetSign(bShear);
  const CString strVerdictS = kJudge.GetVerdict(bShear);
  pText->AddFormatText("$h$rτa$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02τ$m+01$c=$m+01$me2$c$f3%.3f$m+03%"
                       "s$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                       m_dTaua, szStress, strSignS.GetString(), m_dTau, szStress,
                       CCalcJudge::GetColour(bShear), strVerdictS.GetString());
}

// Prints the midspan deflection of a simply supported plate as the sum of a uniform load part and
// a point load part, then judges it by the criterion chosen on the deck: a length limit for 1, a
// deflection to span ratio for any other value.
void CKsarCalcBokgong::WriteCalcDeltaCheckBokgong(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                  LONG d) const
{
  const CKsarDBBokgong* pPlate = pText ? FindPlate() : nullptr;
  if (!pPlate)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const bool bSI = root.IsSI() != FALSE;
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel, "kgf/cm²");
  const double dSpanMm = pPlate->m_dDim[1];
  // The unit factors actually used: kN·mm·MPa, or tonf·mm·kgf/cm² (×100 and ×100000).
  const char* szFactor1 = bSI ? "" : "×100";
  // With Wd per metre, 1 kN/m equals 1 N/mm, so the first term needs no factor in SI, while P in
  // kN needs ×1000 to become N. In the other system 1 tonf/m is 1 kgf/mm, and E in kgf/cm² is 100
  // times its value per mm², hence ×100; P in tonf adds another 1000, giving ×100000.
  const char* szFactor2 = bSI ? "×1000" : "×100000";
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h(%d) 복공판 중앙에 집중하중이 위치한 경우$n", 1);
  pText->AddFormatText("$h$rδmax$m+02$c=$m+01$c5×Wd×L⁴ / 384×E×I$m+08$c＋$m+01$cP×L³ / 48×E×I$m+08$n");
  pText->AddFormatText(
      "$h$m+02$c=$m+01$c5×%.3f×%.0f⁴%s / 384×%.0f×%.0f$m+08$c＋$m+01$c%.3f×%.0f³%s / 48×%.0f×%.0f"
      "$m+08$n",
      m_dWd, dSpanMm, szFactor1, E, m_dIx, m_dPmax, dSpanMm, szFactor2, E, m_dIx);
  pText->AddFormatText("$h$m+02$c=$m+01$c$f4%.4f$m+03$c＋$m+01$c$f3%.3f$m+03$n", m_dDelta1, m_dDelta2);
  pText->AddFormatText("$h$m+02$c=$m+01$c$f3%.3f$m+03mm$n$n", m_dDeltaMax);

  const CKsarLinning* pDeck = root.GetTempObj(m_pCalcStd->m_nSite)->GetLining(m_strLinning);
  if (pDeck->GetDeflectionCriterion() == 1)
  {
    // Here the limit is a length in mm, so kJudge compares δmax with δa directly. The smaller of
    // L/400 and 5 governs: a 1600 mm span gives 4 mm, and from 2000 mm upward the limit stays at 5
    // mm.
    const BOOL bPass = kJudge.IsPass(m_dDeltaMax, m_dDeltaAllow);
    pText->AddFormatText("$h(%d) 허용처짐량은 지간/400 및 5mm 가운데 작은 값을 적용한다$n", 2);
    pText->AddFormatText("$h$rδa$m+02$c=$m+01Min.(L/400,5mm)$n");
    pText->AddFormatText("$h$m+02$c=$m+01Min.(%.1f/400, 5)$n", dSpanMm);
    pText->AddFormatText("$h$rδa$m+02$c=$m+01$me2$c$f2%.2f$m+03mm$m+02%s$m+02δmax$m+02$c=$m+01$me2$c$f3%.3f$"
                         "m+03mm$m+01$r$r$me1$c$a%s%s$m+02$n$n",
                         m_dDeltaAllow, kJudge.GetSign(bPass).GetString(), m_dDeltaMax,
                         CCalcJudge::GetColour(bPass), kJudge.GetVerdict(bPass).GetString());
    return;
  }
  // The quotient must be written 1.0 / 300, because the integer form 1 / 300 would be zero. The
  // judgement uses the unrounded angle, not the N printed below.
  const BOOL bPass = kAngleJudge.IsPass(m_dDeltaAngle, 1.0 / 300);
  CString strRatio = "∞"; // a plate that does not deflect
  // The ratio is printed as 1/N, so N is the inverse of the angle: 0.0025 becomes 1/400 and
  // passes, being under 0.00333. The guard keeps a zero angle out of the division; it passes the
  // check and is shown as 1/∞.
  if (m_dDeltaAngle > 0)
    strRatio.Format("%.0f", 1.0 / m_dDeltaAngle);
  pText->AddFormatText(
      "$h(%d) 복공판의 처짐은 부재각(δmax/L)이 1/300 이하여야 한다. (가설구조물의 해석,P105)$n", 2);
  pText->AddFormatText("$h$rδmax/L$m+02$c=$m+01$c1/%s$m+03%s$m+02$c1/300$m+03$r$r$me1$c$a%s%s$m+02$n$n",
                       strRatio.GetString(), kAngleJudge.GetSign(bPass).GetString(),
                       CCalcJudge::GetColour(bPass), kAngleJudge.GetVerdict(bPass).GetString());
}

// Shows how the acting stresses follow from Mmax and Smax. It takes two heading numbers, a.b.c for
// bending and a.b.c+1 for shear, so a chapter that follows at the same level has to start at c+2.
void CKsarCalcBokgong::WriteCalcStressBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText || !FindPlate())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const bool bSI = root.IsSI() != FALSE;
  const CCalcUnitTexts units(root);
  const char* szStress = units.m_strStress.GetString();
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 휨응력$n", a, b, c);
  // MomentOverMm3 and ForceOverMm2 supply the unit factor for the displayed formula only. The
  // result line prints the stored stress, so these factors must match the ones used when m_dFb and
  // m_dTau were calculated.
  pText->AddFormatText("$h$rfb$m+01$c=$m+01Mmax / Zx$m+04$c=$m+01%.3f × %.0f / %.0f$n", m_dMmax,
                       MomentOverMm3(bSI), m_dZx);
  pText->AddFormatText("$h$m+01$c=$m+01$f3%.3f$m+03%s$n$n", m_dFb, szStress);
  pText->AddFormatText("$h%d.%d.%d 전단응력$n", a, b, c + 1);
  pText->AddFormatText("$h$rτ$m+01$c=$m+01Smax / A$m+04$c=$m+01%.3f × %.0f / %.0f$n", m_dSmax,
                       ForceOverMm2(bSI), m_dArea);
  pText->AddFormatText("$h$m+01$c=$m+01$f3%.3f$m+03%s$n$n", m_dTau, szStress);
}

// Lists the correction factors and derives the allowable stresses from them. The results are the
// stored m_dFba and m_dTaua, so the 1.50 and the base stresses typed into the formulas have to
// agree with the calculation that filled those members.
void CKsarCalcBokgong::WriteCalcAllowStressBokgong(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                   LONG d) const
{
  if (!pText || !FindPlate())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const bool bSI = root.IsSI() != FALSE;
  const bool bNewSteel = IsNewSteel(root) != FALSE;
  const double k = GetSteelCorrection(root);
  const CCalcUnitTexts units(root);
  const char* szStress = units.m_strStress.GetString();
  pText->GoPosition(-1, d + 1);
  pText->AddTable(2, 12, 1, 5);
  pText->AddFormatText("$h");
  // Widths count table columns. A merge takes the extra columns beyond the first, hence nWidth -
  // 1, and the cursor then moves the full width, with two digits as in $m+05. The data rows below
  // repeat the steps 5, 5 and 3 by hand, so a changed width must be changed there as well.
  for (const auto& [szHeader, nWidth] :
       {std::pair{"구  분", 5}, std::pair{"보정계수", 5}, std::pair{"적 용", 3}})
  {
    pText->AddMergeFormatText(0, nWidth - 1, "$c%s", szHeader);
    pText->AddFormatText("$m+%02d", nWidth);
  }
  pText->AddFormatText("$n");
  pText->AddFormatText("$h$c$me4가설 구조물$m+05$me4$c 1.50 $m+05$me2$c○$m+03$n");
  if (bNewSteel)
    pText->AddFormatText("$h$c$me4신강재 사용$m+05$me4$c 1.00 $m+05$me2$c○$m+03$n");
  else
    pText->AddFormatText("$h$c$me4구강재 사용$m+05$me4$c 0.90 $m+05$me2$c○$m+03$n");
  pText->AddFormatText("$h(%d) 허용 휨응력$n", 1);
  // For old steel in SI units this reads 1.50 × 0.9 × 140, which is 189; the shear line below
  // gives 1.50 × 0.9 × 80, which is 108. The base values are ten times larger in the other unit
  // system.
  pText->AddFormatText("$h$rfba$m+01$c=$m+01$c1.50 × %.1f × %d$m+05$n", k, bSI ? 140 : 1400);
  pText->AddFormatText("$h$m+01$c=$m+01$f3%.3f$m+03%s$n$n", m_dFba, szStress);
  pText->AddFormatText("$h(%d) 허용 전단응력$n", 2);
  pText->AddFormatText("$h$rτa$m+01$c=$m+01$c1.50 × %.1f × %d$m+05$n", k, bSI ? 80 : 800);
  pText->AddFormatText("$h$m+01$c=$m+01$f3%.3f$m+03%s$n$n", m_dTaua, szStress);
}

// Writes the loads in the order they build on each other: dead load wd, wheel load P1, Pmax with
// impact, then the moment and shear that the stress chapter divides by Zx and A.
void CKsarCalcBokgong::WriteCalcLoadBokgong(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                            LONG d) const
{
  if (!pText || !FindPlate())
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CKsarLinning& deck = *root.GetTempObj(m_pCalcStd->m_nSite)->GetLining(m_strLinning);
  const CCalcUnitTexts units(root);
  const char* szForce = units.m_strForce.GetString();
  // The span is recovered from wd = W / L, so the printed formula reproduces m_dWd. A weight of
  // 0.4 with a line load of 0.2 gives L = 2. Without a line load, L is shown as 0 instead of
  // dividing by zero.
  const double L = m_dWd > 0 ? m_dWeight / m_dWd : 0.0;
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h(%d) 고정하중$n", 1);
  pText->AddFormatText(
      "$h$rwd$m+01$c=$m+01W × 1 / L$m+04$c=$m+01%.3f × 1 / %.3f$m+05$c=$m+01$f3%.3f$m+03%s$n$n", m_dWeight, L,
      m_dWd, units.m_strLineLoad.GetString());
  pText->AddFormatText("$h(%d) 작업하중$n", 2);
  pText->AddFormatText(
      "$h$r* 복공판 설계시 활하중(DB하중)에 대한 충격계수는 0.4를 적용한다.(지하철설계기준)$n");
  pText->GoPosition(-1, d + 1);
  pText->AddTable(2, 20, 2, 6);
  pText->AddFormatText("$h");
  const CString strVehicle = CString("차량하중\n(") + units.m_strForce + ")";
  const CString strAdd = CString("추가하중\n(") + units.m_strForce + ")";
  const CString strTotal = CString("총중량\n(") + units.m_strForce + ")";
  const std::pair<CString, LONG> headers[] = {{"작용하중", 3},     {strVehicle, 3},
                                              {strAdd, 3},         {strTotal, 3},
                                              {"중량\n분담율", 3}, {"최대집중하중\n(총중량×중량분담율)", 6}};
  // The merge extends one row down because several headers hold two lines. That is why an
  // additional empty line follows the header before the data row. The widths 3, 3, 3, 3, 3 and 6
  // match the cursor steps of that row.
  for (const auto& [strHeader, nWidth] : headers)
  {
    pText->AddMergeFormatText(1, nWidth - 1, "$c%s", MarkupLiteral(strHeader).GetString());
    pText->AddFormatText("$m+%02d", nWidth);
  }
  pText->AddFormatText("$n");
  pText->AddFormatText("$h$n");
  // Vehicle and additional load are converted from the deck's input here, whereas m_dTotalWeight
  // and m_dP1 are printed as stored. P1 is total weight times weight ratio: 24 × 0.4 gives 9.6.
  pText->AddFormatText(
      "$h$me2$c%s$m+03$me2$c$f1%.1f$m+03$me2$c$f1%.1f$m+03$me2$c$f1%.1f$m+03$me2$c$f3%.3f$m+03$me5$c"
      "$f3%.3f$m+06$n$n",
      VehicleText(deck.GetVehicleClass()), root.GetValueUnitTon(deck.GetLoadVehicle()),
      root.GetValueUnitTon(deck.GetLoadAdd()), m_dTotalWeight, deck.GetWeightRatio(), m_dP1);
  pText->AddFormatText("$h$r$c-$m+01충격하중을 고려한 최대하중$n");
  // The impact factor 0.4 is fixed text here and in the line below, while the result is m_dPmax. A
  // P1 of 9.6 leads to 13.44.
  pText->AddFormatText("$h$rPmax$m+02$c=$m+01P1 × ( 1 ＋ 0.4 )$n");
  pText->AddFormatText("$h$m+02$c=$m+01%.3f × ( 1 ＋ 0.4 )$n", m_dP1);
  pText->AddFormatText("$h$m+02$c=$m+01$f3%.3f$m+03%s$n$n", m_dPmax, szForce);
  pText->AddFormatText("$h(%d) 최대 휨모멘트 산정$n", 3);
  pText->AddFormatText("$h$r받침부의 중심간 거리를 지점으로 하는 단순보$n");
  // P stands at midspan, the worst place for bending. With Wd = 0.2, L = 2 and P = 13.44 the terms
  // are 0.1 and 6.72, together 6.82.
  pText->AddFormatText("$h$rMmax$m+02$c=$m+01(Wd×L²)/ 8 ＋ (P×L) / 4$n");
  pText->AddFormatText("$h$m+02$c=$m+01(%.3f×%.3f²)/ 8 ＋ (%.3f×%.3f) / 4$n", m_dWd, L, m_dPmax, L);
  pText->AddFormatText("$h$m+02$c=$m+01$f3%.3f$m+03%s$n$n", m_dMmax, units.m_strMoment.GetString());
  pText->AddFormatText("$h(%d) 최대 전단력 산정$n", 4);
  // Shear counts the whole P, not half, since the load is worst right beside a support. The same
  // figures give 0.2 + 13.44 = 13.64.
  pText->AddFormatText("$h$rSmax$m+02$c=$m+01(Wd×L)/ 2 ＋ P$n");
  pText->AddFormatText("$h$m+02$c=$m+01(%.3f×%.3f) / 2 ＋ %.3f$n", m_dWd, L, m_dPmax);
  pText->AddFormatText("$h$m+02$c=$m+01$f3%.3f$m+03%s$n$n", m_dSmax, szForce);
}

// Returns the verdict texts in the fixed order bending, shear, deflection, or an empty vector if
// no plate is found. It repeats the judgements of the check chapters with the same judges and
// limits, so a rule changed there must be changed here too, or a summary would disagree with the
// report.
std::vector<CString> CKsarCalcBokgong::GetVerdicts() const
{
  if (!FindPlate())
    return {};
  std::vector<CString> verdicts{kJudge.GetVerdict(kJudge.IsPass(m_dFb, m_dFba)),
                                kJudge.GetVerdict(kJudge.IsPass(m_dTau, m_dTaua))};
  const CKsarLinning* pDeck = m_pCalcStd->GetSide().pSite->GetLining(m_strLinning);
  // Uses the same choice as the deflection chapter: criterion 1 compares lengths, anything else
  // compares the angle with 1/300. One of the two is added, so a found plate gives exactly three
  // verdicts.
  if (pDeck && pDeck->GetDeflectionCriterion() == 1)
    verdicts.push_back(kJudge.GetVerdict(kJudge.IsPass(m_dDeltaMax, m_dDeltaAllow)));
  else
    verdicts.push_back(kAngleJudge.GetVerdict(kAngleJudge.IsPass(m_dDeltaAngle, 1.0 / 300)));
  return verdicts;
}
