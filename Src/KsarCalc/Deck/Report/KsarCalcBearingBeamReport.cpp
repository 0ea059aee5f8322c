// The chapter writers of the bearing-beam check: the section table, how the girder reactions P1-P3
// were found, and one sub-chapter per part with its figures and the part's own writers.
#include "Deck/KsarCalcBearingBeam.h"

#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/Report/DeckFigures.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"
#include "Text/CalcUnitTexts.h"

#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBeam.h"
#include "Sections/SectionUnits.h"
#include "Units/MassUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// An index past the end gives an empty text, so WriteReaction can ask for the next terms of a row
// without testing the size. The index itself must not be negative.
CString Term(const CStringArray& terms, INT_PTR i)
{
  return i < terms.GetSize() ? MarkupLiteral(terms[i]) : CString();
}

// The formula of one girder reaction Pk = Sd ＋ …: the name terms three to a line, the value terms
// two to a line, then the result.
void WriteReaction(CXLFormatText* p, int k, const CStringArray& names, const CStringArray& values, double dSd,
                   double dP, const char* szForce)
{
  // An empty name list writes no "Pk = Sd" row, and an empty value list no row of numbers; the
  // result line at the end is written in any case.
  const INT_PTR nNames = names.GetSize();
  for (INT_PTR i = 0; i < nNames; i += 3)
  {
    const CString t1 = Term(names, i), t2 = Term(names, i + 1), t3 = Term(names, i + 2);
    // The terms are counted by their text, not by the index, so an empty term at the end of a row
    // counts as missing. Five names give a row of three and a row of two. The first row carries
    // "Pk = Sd", later rows start with the plus sign.
    const int nTerms = t3.IsEmpty() ? (t2.IsEmpty() ? 1 : 2) : 3;
    if (i == 0 && nTerms == 3)
      p->AddFormatText(
          "$h$m+03$cP%d$m+01$c=$m+01$cSd$m+01$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$c＋$m+01"
          "$me3$c%s$m+04$n",
          k, t1.GetString(), t2.GetString(), t3.GetString());
    else if (i == 0 && nTerms == 2)
      p->AddFormatText("$h$m+03$cP%d$m+01$c=$m+01$cSd$m+01$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$n", k,
                       t1.GetString(), t2.GetString());
    else if (i == 0)
      p->AddFormatText("$h$m+03$cP%d$m+01$c=$m+01$cSd$m+01$c＋$m+01$me3$c%s$m+04$n", k, t1.GetString());
    else if (nTerms == 3)
      p->AddFormatText("$h$m+05$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$n",
                       t1.GetString(), t2.GetString(), t3.GetString());
    else if (nTerms == 2)
      p->AddFormatText("$h$m+05$c＋$m+01$me3$c%s$m+04$c＋$m+01$me3$c%s$m+04$n", t1.GetString(),
                       t2.GetString());
    else
      p->AddFormatText("$h$m+05$c＋$m+01$me3$c%s$m+04$n", t1.GetString());
  }
  const INT_PTR nValues = values.GetSize();
  // Value terms are merged over more cells than name terms, so two fill a row. Three values print
  // as "= Sd ＋ v1 ＋ v2" and then "＋ v3".
  for (INT_PTR i = 0; i < nValues; i += 2)
  {
    const CString t1 = Term(values, i), t2 = Term(values, i + 1);
    if (i == 0 && !t2.IsEmpty())
      p->AddFormatText("$h$m+04$c=$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", dSd,
                       t1.GetString(), t2.GetString());
    else if (i == 0)
      p->AddFormatText("$h$m+04$c=$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me5$c%s$m+06$n", dSd, t1.GetString());
    else if (!t2.IsEmpty())
      p->AddFormatText("$h$m+07$c＋$m+01$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", t1.GetString(),
                       t2.GetString());
    else
      p->AddFormatText("$h$m+07$c＋$m+01$me5$c%s$m+06$n", t1.GetString());
  }
  // dP is printed as passed and not added up here, so the caller must hand over the total that
  // belongs to these terms.
  p->AddFormatText("$h$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", dP, szForce);
}

} // namespace

// Writes one table row for the left part and one for the right. Both parts and their sections are
// dereferenced without a test and must exist whenever the driver is set.
void CKsarCalcBearingBeam::WriteCalcJewonBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                     LONG d) const
{
  if (!pText || !m_pCalcStd)
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$n$h%d.%d.%d 사용 강재 $n$n", a, b, c);
  pText->GoPosition(-1, d);
  pText->AddTable(2, 24, 1, 4);
  CString strWeight;
  strWeight.Format("%s(%s)", "W", units.m_strWeightM.GetString());
  // The widths 4, 5, 3, 3, 4, 3 and 3 are repeated as the cursor steps of the data row further
  // down ($m+04, $m+05, $m+03 and so on). A change to a width here needs the same change there, or
  // the values leave their headings.
  const struct
  {
    CString strText;
    int nWidth;
  } header[] = {{"구 분", 4},   {"사용강재", 5}, {strWeight, 3}, {"A(㎟)", 3},
                {"Ix(㎜⁴)", 4}, {"Zx(㎣)", 3},   {"Aw(㎟)", 3}};
  for (const auto& h : header)
  {
    // A column of width n is merged over n − 1 further cells, and the cursor then moves on by n.
    // For width 4 the step is formatted as "$m+04".
    pText->AddMergeFormatText(0, h.nWidth - 1, "$c%s", MarkupLiteral(h.strText).GetString());
    pText->AddFormatText("$m+%02d", h.nWidth);
  }
  pText->AddFormatText("$n$h");
  // The right part is listed even when its check is left to the next span, unlike in
  // WriteCalcArrayBearingBeam, which skips it.
  for (const CCalcArrayBearingBeam* pPart : {m_pArrayLeft.get(), m_pArrayRight.get()})
  {
    const CDBMatBeam& s = *pPart->m_pJewon;
    pText->AddFormatText(
        "$h$me3$c%s$m+04$me4$c%s$m+05$me2$c$f1%.1f$m+03$me2$c$f0%.0f$m+03$me3$c$f0%.f$m+04$me2$c"
        "$f0%.0f$m+03$me2$c$f0%.0f$m+03$n",
        MarkupLiteral(pPart->m_strName).GetString(), MarkupLiteral(pPart->m_strJewon).GetString(),
        root.GetValueUnitKg_M(s.m_dWeight), AreaMm2(s), InertiaXMm4(s), ModulusXMm3(s),
        (s.m_dH - 2 * s.m_dT2) * s.m_dT1);
  }
}

// Shows how the girder's shears lead to the wheel reactions used for P1 to P3. The numbers are
// stored results; the method adds the formulas around them. It takes the sub-chapter numbers c to
// c + 2 when the calculation option is 0, and c and c + 1 otherwise.
void CKsarCalcBearingBeam::WriteCalcReforceBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                       LONG d) const
{
  // A null text gives an empty section, so the single test of pDanmyun covers both a missing text
  // and a failed lookup.
  const deck::CDeckSection at =
      pText ? deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning)
            : deck::CDeckSection();
  if (!at.pDanmyun)
    return;
  const CCalcUnitTexts units(*at.pRoot);
  const char* szForce = units.m_strForce.GetString();
  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$n$h%d.%d.%d 주형보 계산시 최대 반력 $n", a, b, c);
  pText->AddFormatText(
      "$h$r$c$me1Sd$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+02(주형보 계산서의 단면력 산정 참조)$n", m_dSd,
      szForce);
  // The girder's live-load shear as its chapter prints it: a magnitude (its sign is the side it acts on).
  pText->AddFormatText("$h$r$c$me1Simax$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+02$n", std::fabs(m_dSl), szForce);
  // Option 0 derives the reactions of the DB-24, DB-18 and DB-13.5 trucks from the live-load
  // shear; other values use the pair Pr and Pf.
  if (at.pDanmyun->m_nBokgongCalcOption == 0)
  {
    pText->AddFormatText("$n$h%d.%d.%d 인접바퀴의 영향을 제거하여 해당하중(DB-24 편측륜의 주형상단을 주행)의 "
                         "순수반력을 산정 $n",
                         a, b, c + 1);
    // The leading 1 stands for the wheel on the girder itself and each term adds the share of an
    // adjacent wheel. Terms 0.5 and 0.2 give "(1 ＋ 0.5 ＋ 0.2)"; without terms the divisor reads
    // "(1)".
    CString strDivisor = "1";
    for (INT_PTR i = 0; i < m_sArrReactTerm.GetSize(); ++i)
    {
      // The longer text is built in a second string, because formatting into strDivisor while it
      // is also an argument could overwrite the text being read.
      CString strNext;
      strNext.Format("%s ＋ %s", strDivisor.GetString(), m_sArrReactTerm[i].GetString());
      strDivisor = strNext;
    }
    CString strParens;
    strParens.Format("(%s)", strDivisor.GetString());
    // The same quotient is printed twice, first with the divisor's terms and then with its value
    // N. A shear of 204 and N 1.7 go with P_24r = 120. The absolute value keeps the reaction
    // positive whichever side the shear acts on.
    pText->AddFormatText("$h$r$c$me1P_24r$m+02$c=$m+01$me2$f3%.3f$m+03$c/$m+01%s$n", std::fabs(m_dSl),
                         MarkupLiteral(strParens).GetString());
    // The girder's adjacent-wheel factor N, as the girder chapter built its wheel line.
    pText->AddFormatText("$h$m+03$c=$m+01$me2$f3%.3f$m+03$c/$m+01$me1$f3%.3f$m+02(N)$n", std::fabs(m_dSl),
                         m_dFactorN);
    pText->AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dP24r, szForce);
    pText->AddFormatText(
        "$n$h%d.%d.%d P_24r하중과의 비율에 의해 DB-18, DB-13.5 하중 주형상단 주행 재하시의 최대 반력 산정 $n",
        a, b, c + 2);
    // Each truck is scaled from the one before it: 120 × 18.0 / 24.0 = 90 for DB-18, then 90 ×
    // 13.5 / 18.0 = 67.5 for DB-13.5, which equals 120 × 13.5 / 24.0.
    pText->AddFormatText("$h$r$c$me1P_18r$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01 18.0 / 24.0 $n", m_dP24r);
    pText->AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dP18r, szForce);
    pText->AddFormatText("$h$r$c$me1P_13r$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01 13.5 / 18.0 $n", m_dP18r);
    pText->AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dP13r, szForce);
  }
  else
  {
    pText->AddFormatText(
        "$n$h%d.%d.%d Pr하중과의 비율에 의해 Pf하중 주형상단 주행 재하시의 최대 반력 산정 $n", a, b, c + 1);
    // Pf is a quarter of Pr: 96 gives 24.
    pText->AddFormatText("$h$r$c$me1Pr$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+02$n", m_dPr, szForce);
    pText->AddFormatText("$h$r$c$me1Pf$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$c1.0$m+01$c/$m+01$c4.0$m+01$n",
                         m_dPr);
    pText->AddFormatText("$h$r$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dPf, szForce);
  }
}

// Draws the wheel loads on the girders and then writes the formulas of P1, P2 and P3 under the
// numbers c to c + 2. Nothing is written when the deck has no bearing beam or its girder record is
// not found, since the figure needs that record's spacing.
void CKsarCalcBearingBeam::WriteCalcReforceMaxCalcLiveLoad(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                           LONG d) const
{
  const deck::CDeckSection at =
      pText ? deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning)
            : deck::CDeckSection();
  if (!at.pRegular || !at.pDeck || at.pDeck->GetBearingSize() == 0)
    return;
  const CKsarDBMainGirder* pGirder =
      deck::FindGirderRecord(m_pCalcStd->GetDBDefault(), *at.pRegular, *at.pDeck);
  if (!pGirder)
    return;
  const CCalcUnitTexts units(*at.pRoot);
  CSkedra figure = deck_figures::NewCanvas(100);
  // The option passed as the direction is the one that chooses between the DB and the Pr formulas
  // in WriteCalcReforceBearingBeam.
  deck_figures::DrawBearingBeamMaxAxialLoad(*m_pCalcStd, figure, pGirder->m_dGirderSpace,
                                            at.pDanmyun->m_nBokgongCalcOption);
  deck_figures::InsertFigure(pText, figure, 23);
  // The rows refer to the members' arrays without copying them, so the table must not outlive this
  // call. Their order fixes which reaction is printed as P1, P2 and P3.
  const struct
  {
    const CStringArray& names;
    const CStringArray& values;
    double dP;
  } reactions[3] = {{m_sArrP1Name, m_sArrP1Value, m_dP1},
                    {m_sArrP2Name, m_sArrP2Value, m_dP2},
                    {m_sArrP3Name, m_sArrP3Value, m_dP3}};
  for (int k = 1; k <= 3; ++k)
  {
    // The column is set again on each pass because the rows of the previous reaction have moved
    // the cursor.
    pText->GoPosition(-1, d + 1);
    CString strTitle;
    strTitle.Format("주형보 최대 반력(P%d)", k);
    pText->AddFormatText("$n$h%d.%d.%d %s $n", a, b, c + k - 1, strTitle.GetString());
    const auto& r = reactions[k - 1];
    WriteReaction(pText, k, r.names, r.values, m_dSd, r.dP, units.m_strForce.GetString());
  }
}

// Writes one chapter per part, b for the left and b + 1 for the right, each with loading, section
// forces, acting stress, allowable stress, stress check and bolts under c to c + 5. Notes on beams
// shared with a neighbouring span come first. The part's writers print stored results, so the
// calculation must have run before.
void CKsarCalcBearingBeam::WriteCalcArrayBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                     LONG d) const
{
  const deck::CDeckSection at =
      pText ? deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning)
            : deck::CDeckSection();
  if (!at.pRegular || !at.pRegular->GetBearingBeam(m_nBearing))
    return;
  const CKsarDataStd& root = *at.pRoot;
  // May be null; the moment and shear canvases then stay empty and InsertFigure keeps their rows
  // free.
  const CKsarSectionFem* pFem = m_pCalcStd->m_pSectionFem.get();
  // The section-force figures stand one column left of the headings, never left of the sheet.
  const LONG nFigureColumn = std::max<LONG>(d - 1, 0);
  const struct
  {
    const CCalcArrayBearingBeam* pPart;
    const CString& strBearing;
    LONG nChapter;
  } parts[2] = {{m_pArrayLeft.get(), m_strBearingLeft, b}, {m_pArrayRight.get(), m_strBearingRight, b + 1}};
  const CCalcUnitTexts units(root);
  const char* szForce = units.m_strForce.GetString();
  // The beam between this span and the next is checked once: under both spans' reactions by the
  // next span's check, or here under this span's own when the next span has none.
  const auto note = [&](const CString& strBeam, const char* szWhere)
  {
    pText->GoPosition(-1, d + 1);
    CString strNote;
    strNote.Format("※ %s : %s", strBeam.GetString(), szWhere);
    pText->AddFormatText("$n$h%s$n", MarkupLiteral(strNote).GetString());
  };
  // One note at most is written for the right beam: that the next span checks it, or, when a next
  // span exists but could not take it over, that it is checked under this span's reactions. At the
  // last span there is no next one and no note.
  if (!IsRightPartChecked())
    note(m_pArrayRight->m_strName, "이웃 경간의 주형반력과 함께 다음 주형받침보 설계에서 검토");
  else if (m_pNext)
    note(m_pArrayRight->m_strName, "다음 경간의 주형반력을 구할 수 없어 이 경간의 주형반력만으로 검토");
  // A first span has no previous one and so no note; the note is for a previous span whose
  // reactions could not be included.
  if (m_pPrevious && !IsLeftPartShared())
    note(m_pArrayLeft->m_strName, "이전 경간의 주형반력을 구할 수 없어 이 경간의 주형반력만으로 검토");
  for (const auto& part : parts)
  {
    const CCalcArrayBearingBeam& p = *part.pPart;
    const LONG bb = part.nChapter;
    // The part is recognised by its address. The note above already tells where a skipped right
    // beam is checked, and chapter b + 1 is then not written.
    if (&p == m_pArrayRight.get() && !IsRightPartChecked())
      continue;
    pText->GoPosition(-1, d);
    CString strTitle;
    strTitle.Format("%s - 주형 받침보에 주형반력을 재하하여 최대 단면력 산정", p.m_strName.GetString());
    pText->AddFormatText("$h$a%d.%d %s$n", a, bb, MarkupLiteral(strTitle).GetString());

    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 하중재하$n$n", a, bb, c);
    // Set for the left part alone, and only while its reactions are shared. IsLeftPartShared must
    // imply that m_pPrevious is set, since it is dereferenced here. A null result simply drops the
    // lines with the sum.
    const CKsarBearingBeamDesign* pPrevious = &p == m_pArrayLeft.get() && IsLeftPartShared()
                                                  ? at.pRegular->GetBearingBeam(m_pPrevious->m_nBearing)
                                                  : nullptr;
    if (pPrevious)
    {
      // Both spans' girders rest on the beam: their reactions add.
      CString strSpans;
      strSpans.Format("두 경간의 주형반력 합 : (%s) ＋ (%s)", pPrevious->m_strName.GetString(),
                      at.pRegular->GetBearingBeam(m_nBearing)->m_strName.GetString());
      pText->AddFormatText("$h$m+01%s$n", MarkupLiteral(strSpans).GetString());
      const double own[3] = {m_dP1, m_dP2, m_dP3};
      const double other[3] = {m_pPrevious->m_dP1, m_pPrevious->m_dP2, m_pPrevious->m_dP3};
      const double sum[3] = {p.m_dP1, p.m_dP2, p.m_dP3};
      // The previous span's reaction stands first, in the order of the names in the line above.
      // The sum is the value stored in the part, not an addition made here: 80 and 75 must find
      // 155 in p.m_dP1 for the line to add up.
      for (int k = 0; k < 3; ++k)
        pText->AddFormatText("$h$m+01$cP%d$m+01$c=$m+01$me2$c$f3%.3f$m+03$c＋$m+01$me2$c$f3%.3f$m+03$c=$m+01"
                             "$me2$c$f3%.3f$m+03%s$n",
                             k + 1, other[k], own[k], sum[k], szForce);
      pText->AddFormatText("$h$n");
    }
    CSkedra load = deck_figures::NewCanvas(100);
    // The weight per metre times the length gives kilograms, turned to tons before the conversion
    // to the report's unit: 94 kg/m over 6 m is 564 kg, or 0.564 t.
    const double dWeight = root.GetValueUnitTon(p.m_pJewon->m_dWeight * p.m_dLength * kTonPerKg);
    deck_figures::DrawBearingBeamLoad(*m_pCalcStd, load, m_dGirderSpace, p.m_dLength, dWeight);
    deck_figures::InsertFigure(pText, load, 9);

    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 단면력도$n$n", a, bb, c + 1);
    pText->GoPosition(-1, nFigureColumn);
    CSkedra moment = deck_figures::NewCanvas(100);
    // The figure also stays empty when the length is not positive or the part has no influence
    // data, because DrawMaxMoment returns at once. The eight rows are taken up all the same, so
    // the headings below do not shift.
    if (pFem)
      pFem->DrawMaxMoment(&moment, p.m_dLength, p.m_pInfluence.get());
    deck_figures::InsertFigure(pText, moment, 8);
    pText->AddFormatText("$h$n");
    pText->GoPosition(-1, nFigureColumn);
    CSkedra shear = deck_figures::NewCanvas(100);
    if (pFem)
      pFem->DrawMaxShear(&shear, p.m_dLength, p.m_pInfluence.get());
    deck_figures::InsertFigure(pText, shear, 8);
    pText->AddFormatText("$h$n");

    // Each heading sets its column anew, since the figures and the part's writers leave the cursor
    // elsewhere; those writers go to column d + 2 themselves.
    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 작용응력 산정$n$n", a, bb, c + 2);
    p.WriteCalcStress(pText, a, bb, c + 2, d);
    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 허용응력 산정$n$n", a, bb, c + 3);
    p.WriteCalcAllowStress(pText, a, bb, c + 3, d);
    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 응력 검토$n$n", a, bb, c + 4);
    p.WriteCalcCheckStress(pText, a, bb, c + 4, d);

    pText->GoPosition(-1, d + 5);
    CSkedra bracket = deck_figures::NewCanvas(30);
    // A bearing that is not found gives bracket index −1 for the figure.
    const CKsarBearingBeam* pBearing = at.pDeck ? at.pDeck->GetBearing(part.strBearing) : nullptr;
    deck_figures::DrawPieceBracket(*m_pCalcStd, bracket, pBearing ? pBearing->GetIdxPieceBracket() : -1,
                                   p.m_pJewon.get());
    deck_figures::InsertFigure(pText, bracket, 12);

    pText->GoPosition(-1, d + 1);
    pText->AddFormatText("$n$h%d.%d.%d 볼트갯수 산정 $n$n", a, bb, c + 5);
    p.WriteCalcBolt(pText, a, bb, c + 5, d);
  }
}

// Collects the verdicts in the order of the chapters, left part before right, and gives an empty
// list when the section or its bearing beam is not found, as WriteCalcArrayBearingBeam then writes
// nothing.
std::vector<CString> CKsarCalcBearingBeam::GetVerdicts() const
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  if (!at.pRegular || !at.pRegular->GetBearingBeam(m_nBearing))
    return {};
  std::vector<CString> verdicts = m_pArrayLeft->GetVerdicts();
  // A right beam left to the next span adds no verdict here; it is judged there as that span's
  // left part, so it is not counted twice.
  if (IsRightPartChecked())
    for (const CString& strVerdict : m_pArrayRight->GetVerdicts())
      verdicts.push_back(strVerdict);
  return verdicts;
}
