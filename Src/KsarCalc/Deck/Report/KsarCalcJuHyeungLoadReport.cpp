// The main-girder chapter of loads and section forces: dead loads, impact, the wheel loads with the
// adjacent wheels (trucks along the girder) or the rear wheels of the three classes (across it),
// the load figures and the influence-line figures, and the design section forces.
#include "Deck/KsarCalcJuHyeung.h"

#include "Deck/DeckRecords.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarLinning.h"
#include "Deck/Report/DeckFigures.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"
#include "Text/CalcUnitTexts.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <cmath>

namespace
{

// Prints the girder's load chapter as markup text and figures, from results already stored in the
// object; apart from a few multiples of the wheel load, nothing is calculated here.
// WriteCalcLoadJuHyeung first resolves the deck and writes nothing when a link is missing, then
// prints dead load, live load, loading figure and section forces in the order of their headings.
// The live load splits by girder direction: along the traffic WriteAdjacentSum runs once for the
// front and once for the rear wheel, across it three vehicle classes are printed. Term supplies
// the sum's texts, empty past the end of a list.
CString Term(const CStringArray& terms, INT_PTR i)
{
  return i < terms.GetSize() ? MarkupLiteral(terms[i]) : CString();
}

// The adjacent-wheel sum of the front (bRear false) or rear wheel: the name terms and the value
// terms two to a line, the first line with the label, then the wheel load with its neighbours.
void WriteAdjacentSum(CXLFormatText* p, bool bRear, const CStringArray& names, const CStringArray& values,
                      double dFirst, double dResult, const char* szForce)
{
  // The count of names drives both loops, so the two lists must run in parallel; a shorter value
  // list prints empty terms. With three names the first pass prints terms 0 and 1 and the second
  // pass term 2 alone. With no names only the total is printed.
  const INT_PTR n = names.GetSize();
  for (INT_PTR i = 0; i < n; i += 2)
  {
    const CString t1 = Term(names, i);
    const CString t2 = Term(names, i + 1);
    // False only on the last line of an odd count. t2 is then empty, and the branch taken has no
    // second %s for it.
    const bool bTwo = i + 1 < n;
    // The i == 0 tests must stay ahead of the plain bTwo and bRear tests, which would also match
    // the first line and print it without its label. A rear sum that ends on a single term closes
    // with one more $n than a front one.
    if (i == 0 && bTwo && !bRear)
      p->AddFormatText("$h$r$cPf$m+01$c=$m+01$cPf$m+01$c＋$m+01$me4$c%s$m+05$c＋$m+01$me4$c%s$m+05$n",
                       t1.GetString(), t2.GetString());
    else if (i == 0 && bTwo)
      p->AddFormatText("$h$r$cPr$m+01$c=$m+01$cPr$m+01$c＋$m+01$me4$c%s$m+05$c＋$m+01$me4$c%s$m+05$n",
                       t1.GetString(), t2.GetString());
    else if (i == 0 && !bRear)
      p->AddFormatText("$h$r$cPf$m+01$c=$m+01$cPf$m+01$c＋$m+01$me4$c%s$m+05$n", t1.GetString());
    else if (i == 0)
      p->AddFormatText("$h$r$cPr$m+01$c=$m+01$cPr$m+01$c＋$m+01$me4$c%s$m+05$n$n", t1.GetString());
    else if (bTwo && !bRear)
      p->AddFormatText("$h$m+03$c＋$m+01$me4$c%s$m+05$c＋$m+01$me3$c%s$m+04$n", t1.GetString(),
                       t2.GetString());
    else if (bTwo)
      p->AddFormatText("$h$m+03$c＋$m+01$me4$c%s$m+05$c＋$m+01$me4$c%s$m+05$n", t1.GetString(),
                       t2.GetString());
    else if (!bRear)
      p->AddFormatText("$h$m+03$c＋$m+01$me4$c%s$m+05$n", t1.GetString());
    else
      p->AddFormatText("$h$m+03$c＋$m+01$me4$c%s$m+05$n$n", t1.GetString());
  }
  // The values follow the same pairing as the names, so a value stands at the same place in its
  // block as its name does above. dFirst, the wheel's own load, opens the first line.
  for (INT_PTR i = 0; i < n; i += 2)
  {
    const CString t1 = Term(values, i);
    const CString t2 = Term(values, i + 1);
    const bool bTwo = i + 1 < n;
    if (i == 0 && bTwo)
      p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c＋$m+01$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n",
                       dFirst, t1.GetString(), t2.GetString());
    else if (i == 0 && !bRear)
      p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c＋$m+01$me5$c%s$m+06$n", dFirst, t1.GetString());
    else if (i == 0)
      p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c＋$m+01$me5$c%s$m+06$n$n", dFirst, t1.GetString());
    else if (bTwo)
      p->AddFormatText("$h$m+03$c＋$m+01$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", t1.GetString(),
                       t2.GetString());
    else if (!bRear)
      p->AddFormatText("$h$m+03$c＋$m+01$me5$c%s$m+06$n", t1.GetString());
    else
      p->AddFormatText("$h$m+03$c＋$m+01$me5$c%s$m+06$n$n", t1.GetString());
  }
  // The total is the stored result handed in, not a sum of the printed terms. Whoever changes the
  // terms must change the stored total with them, or the printed equation no longer adds up.
  if (bRear)
    p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01(후륜하중)$n", dResult, szForce);
  else
    p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01(전륜하중)$n", dResult, szForce);
  p->AddFormatText("$h$n");
}

} // namespace

void CKsarCalcJuHyeung::WriteCalcLoadJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // A missing text, driver or data root makes pRoot null, and every pointer derived below is then
  // null too, so the single test of pDeck covers the chain. pSite is dereferenced only once a
  // cross-section is known, which relies on FindDeckSide setting the site whenever it sets a
  // section.
  const CKsarDataStd* pRoot = pText && m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const deck::CDeckSide side =
      pRoot ? deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection) : deck::CDeckSide{};
  const CKsarObj* pSite = side.pSite;
  const CKsarMapSoilAnalysis* pSection = side.pSection;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarLinning* pDeck = pDanmyun ? pSite->GetLining(m_strLinning) : nullptr;
  // The influence data is required as well, because the moment and shear figures at the end draw
  // from it.
  if (!pDeck || !m_pInfluence)
    return;
  const CKsarCalcStd& calc = *m_pCalcStd;
  // Must live until the last line is written: szLoad and szForce point into its strings.
  const CCalcUnitTexts units(*pRoot);
  const char* szLoad = units.m_strLineLoad.GetString();
  const char* szForce = units.m_strForce.GetString();
  // Option 0 is the girder parallel to the traffic, and any other value is treated as across it.
  const bool bParallel = pDanmyun->m_nBokgongCalcOption == 0;
  // Class 0 prints as DB-24; any other class prints as DB-18.
  const bool bDB24 = pDeck->GetVehicleClass() == 0;
  const double L = m_dLength;

  // Dead loads; the sum line prints the load unit alone.
  pText->AddFormatText("$h%d.%d.%d 고정하중 $n", a, b, c);
  // d is the base position. Headings stand at d and the lines under them at an offset, so the code
  // goes back to d before the next heading.
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h(1)복 공 판$m+04$%s$m+09$c=$m+01$me2$c$f3%0.3f$m+03%s$n",
                       "'=  복공판 자중 / 폭공판 폭원", m_dWBokgong, szLoad);
  pText->AddFormatText("$h(2)주 형 보$m+04$%s$m+09$c=$m+01$me2$c$f3%0.3f$m+03%s$n",
                       "'=  주형보의 단위길이당 중량", m_dWGirder, szLoad);
  pText->AddFormatText("$h(3)기    타$m+04$m+09$c=$m+01$me2$c$f3%0.3f$m+03%s$n", m_dWEtc, szLoad);
  pText->AddFormatText("$h$m+09$m+03$∑$m+01$c$'=$m+01$me2$c$f3%0.3f$m+03%s$n$n", m_dWd, szLoad);
  pText->GoPosition(-1, d);

  // Live load: impact.
  pText->AddFormatText("$h%d.%d.%d 활하중 $m+03%s$n", a, b, c + 1,
                       bParallel ? "(보가 차량진행방향과 평행인 경우)" : "(보가 차량진행방향과 직각인 경우)");
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h(1) 충격계수$n");
  // Both directions print the same formula and differ only in markup. For L = 20 it reads 15 / (40
  // + 20), which is 0.25.
  if (bParallel)
    pText->AddFormatText(
        "$h$m+01$ii$m+01$c$'=$m+01$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$+$m+01$L$m+01$c$)$m+01$c"
        "$'=$m+01$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$+$m+01$me1$c$f3%.3f$m+02$c$)$n",
        15, 40, 15, 40, L);
  else
    pText->AddFormatText(
        "$h$m+01$ii$m+01$c=$m+01$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$+$m+01$L$m+01$c$)$m+01$c"
        "$'=$m+01$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$+$m+01$me1$c$f3%.3f$m+02$c$)$n",
        15, 40, 15, 40, L);
  // Only the comparison sign depends on this test; the factor adopted is m_dImpact, printed on the
  // next line. By the printed formula L = 5 gives 15 / 45 = 0.333 and takes the first branch,
  // while L = 20 gives 0.25 and takes the second.
  if (m_dImpactCalc > 0.3)
    pText->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c$>$m+01$me1$c$f1%0.1f$m+02$이므로$n",
                         m_dImpactCalc, 0.3);
  else
    pText->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c$<=$m+01$me1$c$f1%0.1f$m+02$이므로$n",
                         m_dImpactCalc, 0.3);
  pText->AddFormatText("$h$m+09$me2$i$∴Use,$m+03$ii$m+01$c$'=$m+01$me2$c$f3%0.3f$m+03$적용$n", m_dImpact);

  if (bParallel)
  {
    pText->AddFormatText("$h$n");
    pText->AddFormatText("$s+45");
    if (bDB24)
      pText->AddFormatText("$h(2) DB-24를 재하하여 이동하중 계산$n");
    else
      pText->AddFormatText("$h(2) DB-18를 재하하여 이동하중 계산$n");
    // The wheel load is raised by the adopted impact factor: 96 with a factor of 0.25 reads 96 x
    // (1 + 0.25) = 120. The product shown is the stored m_dPfi, which also opens the front wheel's
    // sum below.
    pText->AddFormatText(
        "$h$m+01$me1$c$Pf$m+02$c=$m+01$me1$c$f3%.3f$m+02$c$x$m+01$c$($m+01$c1$m+01$c$＋$m+01$me1$c"
        "$f3%.3f$m+02$c$)$m+01$c$'=$m+01$me2$c$f3%.3f$m+03%s$m+01$(전륜하중)$n",
        m_dPf, m_dImpact, m_dPfi, szForce);
    pText->AddFormatText(
        "$h$m+01$me1$c$Pr$m+02$c=$m+01$me1$c$f3%.3f$m+02$c$x$m+01$c$($m+01$c1$m+01$c$＋$m+01$me1$c"
        "$f3%.3f$m+02$c$)$m+01$c$'=$m+01$me2$c$f3%.3f$m+03%s$m+01$(후륜하중)$n",
        m_dPr, m_dImpact, m_dPri, szForce);
    pText->AddFormatText("$h$n");
    // GirderSpacingMm gives 0 when the girder's catalogue record cannot be found, and the figure
    // is still inserted then.
    CSkedra live = deck_figures::NewCanvas(100);
    deck_figures::DrawJuhyeungLiveLoad(calc, live, GirderSpacingMm());
    deck_figures::InsertFigure(pText, live, 12);
    pText->AddFormatText("$h$n$n");
    pText->AddFormatText("$h$m+01$▶$m+01$인접 바퀴의 영향을 고려한 이동하중 계산$n");
    WriteAdjacentSum(pText, false, m_sArrPfName, m_sArrPfValue, m_dPfi, m_dRf, szForce);
    WriteAdjacentSum(pText, true, m_sArrPrName, m_sArrPrValue, m_dPri, m_dRr, szForce);
    pText->GoPosition(-1, d);
    pText->AddFormatText("$h%d.%d.%d 하중재하 $n", a, b, c + 2);
    CSkedra load = deck_figures::NewCanvas(100);
    deck_figures::DrawJuhyeungLoad(calc, load, L, m_dWd, 0);
    deck_figures::InsertFigure(pText, load, 8);
    pText->AddFormatText("$h$n");
    pText->AddFormatText("$s+45");
  }
  else
  {
    // The lighter classes are scaled from m_dPf by their tonnage: 18 / 24 = 0.75 and 13.5 / 24 =
    // 0.5625. With m_dPf = 96 the three bases are 96, 72 and 54. A DB-18 deck uses 72 for P1 as
    // well as for P2.
    const double dBase = bDB24 ? m_dPf : 0.75 * m_dPf;
    if (bDB24)
      pText->AddFormatText("$h(2) DB-24를 재하하여 이동하중 계산$n");
    else
      pText->AddFormatText("$h(2) DB-18를 재하하여 이동하중 계산$n");
    pText->AddFormatText(
        "$h$m+01$me1$cP1$m+02$c=$m+01$me1$c$f3%.3f$m+02$cx$m+01$c($m+01$c%d$m+01$c+$m+01$me1$c"
        "$f3%.3f$m+02&c)$m+01$c'=$m+01$me2$c$f3%.3f$m+03%s$m+01(후륜하중)$n",
        dBase, 1, m_dImpact, m_dP1, szForce);
    pText->AddFormatText("$h(3) DB-18를 재하하여 이동하중 계산$n");
    pText->AddFormatText(
        "$h$m+01$me1$cP2$m+02$c=$m+01$me1$c$f3%.3f$m+02$cx$m+01$c($m+01$c%d$m+01$c+$m+01$me1$c"
        "$f3%.3f$m+02&c)$m+01$c'=$m+01$me2$c$f3%.3f$m+03%s$m+01(후륜하중)$n",
        0.75 * m_dPf, 1, m_dImpact, m_dP2, szForce);
    pText->AddFormatText("$h(4) DB-13.5를 재하하여 이동하중 계산$n");
    pText->AddFormatText(
        "$h$m+01$me1$cP3$m+02$c=$m+01$me1$c$f3%.3f$m+02$cx$m+01$c($m+01$c%d$m+01$c+$m+01$me1$c"
        "$f3%.3f$m+02&c)$m+01$c'=$m+01$me2$c$f3%.3f$m+03%s$m+01(후륜하중)$n",
        0.5625 * m_dPf, 1, m_dImpact, m_dP3, szForce);
    pText->GoPosition(-1, d);
    pText->AddFormatText("$h%d.%d.%d 하중재하 $n", a, b, c + 2);
    // The notes contain percent signs, so they are passed as %s arguments; inside the format
    // string itself they would be read as conversions.
    for (const char* szNote :
         {"* 1차선 ~ 5차선까지 차례로 재하하여 모멘트 및 전단력의 최대 단면력 산정",
          "* 최대응력이 활하중의 동시재하로 발생되는 경우 그 활하중 응력은 3차선은 90%, 4차선 이상",
          " 은 75%를 적용하여 감소시킨다.(철도교 설계기준 노반편 P196)"})
      pText->AddFormatText("$h$m+01$%s$n", szNote);
    pText->GoPosition(-1, d);
    CSkedra load = deck_figures::NewCanvas(100);
    deck_figures::DrawJuhyeungLoad(calc, load, L, m_dWd, 1);
    deck_figures::InsertFigure(pText, load, 12);
    pText->AddFormatText("$h$n");
  }

  // Section forces: the influence-line figures.
  pText->GoPosition(-1, d);
  pText->AddFormatText("$h%d.%d.%d 단면력 산정 $n", a, b, c + 3);
  // Without a section model both canvases stay undrawn but are still inserted, so the chapter
  // keeps its layout.
  const CKsarSectionFem* pFem = calc.m_pSectionFem.get();
  pText->GoPosition(-1, d + 5);
  CSkedra moment = deck_figures::NewCanvas(100);
  if (pFem)
    pFem->DrawMaxMoment(&moment, L, m_pInfluence.get());
  deck_figures::InsertFigure(pText, moment, 8);
  pText->AddFormatText("$h$n");
  pText->GoPosition(-1, d + 2);
  CSkedra shear = deck_figures::NewCanvas(100);
  if (pFem)
    pFem->DrawMaxShear(&shear, L, m_pInfluence.get());
  deck_figures::InsertFigure(pText, shear, 8);
  pText->AddFormatText("$h$n");

  pText->GoPosition(-1, d);
  pText->AddFormatText("$h%d.%d.%d 설계 적용 단면적(고정하중 + 활하중) $n", a, b, c + 4);
  // The three figures are stored results and the addition is not done here. The line reads
  // correctly only while m_dMmax is kept equal to m_dMd plus m_dMl.
  pText->AddFormatText(
      "$h$m+01$me1$cMmax$m+02$c$=$m+01$me1$cMd$m+02$c+$m+01$me1$c$Mlmax$m+02$c=$m+01$me2$c$f3%.3f"
      "$m+03$c+$m+01$me2$c$f3%.3f$m+03$c'=$m+01$me2$c$f3%.3f$m+03%s$n",
      m_dMd, m_dMl, m_dMmax, units.m_strMoment.GetString());
  // The live shear's size: the largest shear of either sign adds to the dead one.
  pText->AddFormatText(
      "$h$m+01$me1$cSmax$m+02$c$=$m+01$me1$cSd$m+02$c+$m+01$me1$c$Slmax$m+02$c=$m+01$me2$c$f3%.3f"
      "$m+03$c+$m+01$me2$c$f3%.3f$m+03$c'=$m+01$me2$c$f3%.3f$m+03%s$n",
      m_dSd, std::fabs(m_dSl), m_dSmax, szForce);
}
