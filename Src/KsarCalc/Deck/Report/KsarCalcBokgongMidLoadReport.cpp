// The load chapter of the deck middle-pile check, for trucks along the girders (type 1) and
// across them (type 2): the dead loads, the wheel loads with impact, the reactions of the two
// spans at the pile, the girder reactions along the bearing beam and the pile reactions, with the
// many-term formulas laid out a few terms to a line.
#include "Deck/KsarCalcBokgongMid.h"

#include "Deck/CalcMaxReactJuhyeung.h"
#include "Deck/DeckRecords.h"
#include "Deck/Report/DeckFigures.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"
#include "Text/CalcUnitTexts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <algorithm>

namespace
{

// Reads a per-lane result and yields 0.0 for an index outside the array instead of touching an
// element. The lane loop of LoadBokgongMidType2 asks for indices 0 to 2, so an array holding two
// results prints its third lane as 0.000.
double At(const CDoubleArray& values, INT_PTR i)
{
  return i >= 0 && i < values.GetSize() ? values[i] : 0.0;
}

// A merged, centred cell of nWidth columns holding the text, and the move past it.
void Cell(CXLFormatText* p, int nWidth, const CString& text)
{
  // A single column needs no merge. A wider cell merges its starting column with nWidth - 1
  // further ones and then moves by the full width, so a width of 4 merges 3 and moves 4. The two
  // numbers must stay one apart, or the next cell would not start right behind the merged one.
  if (nWidth <= 1)
    return p->AddFormatText("$c%s$m+01", MarkupLiteral(text).GetString());
  p->AddFormatText("$me%d$c%s$m+%02d", nWidth - 1, MarkupLiteral(text).GetString(), nWidth);
}

// How the terms of a many-term formula are put on lines: nPerLine to a line, the first line's
// cells after the caller's opening, each further line opened by szFurther; the first term of the
// first line nFirstWidth wide, every other nWidth. The last line is left open; returns the number
// of terms on it (0 for no terms).
struct CTermLayout
{
  // Must be at least 1, because WriteTerms takes the term index modulo this number.
  int nPerLine;
  int nWidth;
  int nFirstWidth;
  // Carries both the indent and the plus sign of a further line, so WriteTerms adds no sign of its
  // own at a line break. A layout whose string lacks the sign would print two terms without an
  // operator between them.
  const char* szFurther;
};
int WriteTerms(CXLFormatText* p, const CStringArray& terms, const CTermLayout& layout)
{
  const INT_PTR n = terms.GetSize();
  int nOnLine = 0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    // The break comes before a term and not after one, so a full last line stays open for the
    // caller. With three terms to a line, 6 terms return 3 and 7 terms return 1; the callers that
    // use the count decide by it whether the rest of the formula still goes on that line.
    if (i > 0 && i % layout.nPerLine == 0)
    {
      p->AddFormatText("$n");
      // The opening is handed over as an argument, so that its own text is not taken for the
      // format string.
      p->AddFormatText("%s", layout.szFurther);
      nOnLine = 0;
    }
    else if (i > 0)
      p->AddFormatText("$c＋$m+01");
    Cell(p, i == 0 ? layout.nFirstWidth : layout.nWidth, terms[i]);
    ++nOnLine;
  }
  return nOnLine;
}

// A reaction of one span at the pile, "label Rb = (terms) / L": three terms to a line, the span
// and the result as the number of terms decides; bRight for the right span (Rc).
void WriteSpanReaction(CXLFormatText* p, const char* szLabel, const char* szSymbol, bool bRight,
                       const CStringArray& terms, double dSpan, double dResult, const char* szForce)
{
  const INT_PTR n = terms.GetSize();
  // Without terms the whole reaction is left out, label and result included, and the rows that
  // follow move up.
  if (n == 0)
    return;
  p->AddFormatText("$h$m+01$me1%s$m+02$me1$c%s$m+02$c=$m+01", szLabel, szSymbol);
  if (n > 1)
    p->AddFormatText("$c($m+01");
  // The opening takes six columns and the parenthesis one. A further line puts its plus sign six
  // columns in, under the parenthesis, so its first term stands under the first term of the line
  // above.
  WriteTerms(p, terms, {3, 4, 4, "$h$m+06$c＋$m+01"});
  if (n > 1)
    p->AddFormatText("$c)$m+01");
  // Three terms fill the line, so the division and the result move together to a new one. The
  // right span does the same from four terms up. In the remaining cases the division follows the
  // last term directly: two terms give "(a ＋ b) / L" with "= R" on the line below, and a left
  // reaction of four terms gets its "/ L" behind the fourth term on the second line.
  if (n == 3 || (bRight && n > 3))
  {
    p->AddFormatText("$n");
    if (bRight && n > 3)
      p->AddFormatText("$h$m+06$c/$m+01$me1$f3%.3f$m+02$c=$m+01$me2$f4%.3f$m+03%s$n", dSpan, dResult,
                       szForce);
    else
      p->AddFormatText("$h$m+05$c/$m+01$me1$f3%.3f$m+02$c$=$m+01$me2$c$f3%.3f$m+03%s$n", dSpan, dResult,
                       szForce);
    return;
  }
  // A single term also comes this way, without parentheses, as "a / L". The result always takes
  // its own line here, indented by six columns for the right span and five for the left. dResult
  // is printed as passed in; the terms are texts and are not added up.
  p->AddFormatText("$c/$m+01$me1$f3%.3f$m+02$n", dSpan);
  if (bRight)
    p->AddFormatText("$h$m+06$c=$m+01$me2$c$f3%.3f$m+03%s$n", dResult, szForce);
  else
    p->AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03%s$n", dResult, szForce);
}

// The eccentric girder reaction over the distribution factor, "Rb24 = … / (1 ＋ …) = value".
void WriteEccentricReaction(CXLFormatText* p, const CStringArray& terms, double dResult, const char* szForce)
{
  const INT_PTR n = terms.GetSize();
  p->AddFormatText("$h$m+01$me1$cRb24$m+02$c=$m+01DB-24편륜재하시 주형최대반력$m+07$c/$m+01");
  // With one term or none there is nothing to put in parentheses, so the divisor is a bare factor
  // and the result stays on the same line. An empty list prints the divisor as 1, that is, an
  // undivided reaction.
  if (n <= 1)
  {
    p->AddFormatText("$c%s$m+01", n == 1 ? MarkupLiteral(terms[0]).GetString() : "1");
    p->AddFormatText("$c=$m+01$me2$f3%.3f$m+03%s$n", dResult, szForce);
    return;
  }
  // The first term ("1") stands in one narrow cell right after the parenthesis.
  CStringArray cells;
  // The parenthesis is joined to the first term because that cell is just one column wide and the
  // layout has no separate cell for it. The copy in cells leaves the caller's array unchanged.
  cells.Add("(" + terms[0]);
  for (INT_PTR i = 1; i < n; ++i)
    cells.Add(terms[i]);
  const int nLast = WriteTerms(p, cells, {3, 3, 1, "$h$m+02$c＋$m+01"});
  p->AddFormatText("$c)$m+01");
  // A full last line has no room for the result. Three terms return 3 and send it to a new line;
  // four terms leave one on the second line, and the result follows there.
  if (nLast >= 3)
  {
    p->AddFormatText("$n");
    p->AddFormatText("$h$m+03$c=$m+01$me2$f4%.3f$m+03%s$n", dResult, szForce);
  }
  else
    p->AddFormatText("$c=$m+01$me2$f3%.3f$m+03%s$n", dResult, szForce);
}

// A girder reaction "Gib = names ＋ Sd1 = values ＋ Sd1 = result": two name terms to a line, three
// value terms; the first name and value cells as wide as given.
void WriteGirderReaction(CXLFormatText* p, const CString& strName, const CStringArray& names,
                         const CStringArray& values, const char* szAddend, double dAddend, double dResult,
                         int nFirstName, int nFirstValue, const char* szForce)
{
  p->AddFormatText("$h$m+01$me1$c%s$m+02$c=$m+01", MarkupLiteral(strName).GetString());
  // A girder that takes no wheel load has no names; the dead-load symbol then stands alone after
  // the equals sign, without a plus sign before it.
  if (names.GetSize() > 0)
  {
    WriteTerms(p, names, {2, 5, nFirstName, "$h$m+04$c＋$m+01"});
    p->AddFormatText("$c＋$m+01");
  }
  Cell(p, 5, szAddend);
  p->AddFormatText("$n");
  p->AddFormatText("$h$m+03$c=$m+01");
  // The count left on the last value line decides below where the result goes. The dead load still
  // has to follow on this line, so the result fits behind it only when a single value stands
  // there: four values leave one and keep the result on the line, two values push it to the next.
  int nLast = WriteTerms(p, values, {3, 3, nFirstValue, "$h$m+04$c＋$m+01"});
  if (values.GetSize() > 0)
    p->AddFormatText("$c＋$m+01");
  else
    nLast = 1;
  // For an empty value list nLast has just been set to 1 in place of the 0 from WriteTerms. The
  // line then reads "= Sd1 = result" without a break, the same as for one remaining value.
  p->AddFormatText("$me2$c$f3%.3f$m+03", dAddend);
  if (nLast == 1)
    p->AddFormatText("$c=$m+01$me2$f3%.3f$m+03%s$n", dResult, szForce);
  else
  {
    p->AddFormatText("$n");
    p->AddFormatText("$h$m+03$c=$m+01$me2$f3%.3f$m+03%s$n", dResult, szForce);
  }
}

// A pile reaction "P1 = names = values = result", two terms to a line.
void WritePileReaction(CXLFormatText* p, const char* szName, const CStringArray& names,
                       const CStringArray& values, double dResult, const char* szForce)
{
  p->AddFormatText("$h$m+01$me1$c%s$m+02$c=$m+01", szName);
  // Only when both lists are empty is the formula shortened to "P1 = result". If one of them has
  // entries, the name line and the value line are both written, so the two lists are expected to
  // be filled together, one value for each name.
  if (names.GetSize() == 0 && values.GetSize() == 0)
  {
    p->AddFormatText("$me2$c$f3%.3f$m+03%s$n", dResult, szForce);
    return;
  }
  WriteTerms(p, names, {2, 5, 5, "$h$m+04$c＋$m+01"});
  p->AddFormatText("$n");
  p->AddFormatText("$h$m+03$c=$m+01");
  const int nLast = WriteTerms(p, values, {2, 5, 5, "$h$m+04$c＋$m+01"});
  // At two terms to a line an odd number of values leaves one on the last line and room for the
  // result; three values print as two, then one with the result behind it. An even number sends
  // the result to a line of its own.
  if (nLast == 1)
    p->AddFormatText("$c=$m+01$me2$c$f3%.3f$m+03%s$n", dResult, szForce);
  else
  {
    p->AddFormatText("$n");
    p->AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n", dResult, szForce);
  }
}

// One row of the table of design live-load reactions.
void WriteReactionRow(CXLFormatText* p, const char* szName, double dFirst, double dSecond,
                      const CString& strRemark)
{
  // Each cell is placed from the start of the row, not from the cell before. The row begins four
  // columns in because the group name written by ReactionTable takes the columns to its left, and
  // the offsets 7, 12 and 17 must match that table's header.
  p->AddFormatText("$h$m+04$me2$c%s", szName);
  p->AddFormatText("$h$m+07$me4$c$f3%.3f", dFirst);
  p->AddFormatText("$h$m+12$me4$c$f3%.3f", dSecond);
  p->AddFormatText("$h$m+17$me5$c%s", MarkupLiteral(strRemark).GetString());
  p->AddFormatText("$h$n");
}

} // namespace

void CKsarCalcBokgongMid::WriteCalcLoadBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // A null text or a missing calculation gives an empty section, whose pDeck is null, so one test
  // below covers these cases as well as a section that was not found. The two writers called from
  // here look the section up again and dereference it at once; they rely on this test having
  // passed.
  const deck::CDeckSection at =
      pText && m_pCalcStd
          ? deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning)
          : deck::CDeckSection();
  if (!at.pDeck)
    return;
  // Option 0 selects the trucks along the girders; any other value is taken as across.
  if (at.pDanmyun->m_nBokgongCalcOption == 0)
    LoadBokgongMidType1(pText, a, b, c, d);
  else
    LoadBokgongMidType2(pText, a, b, c, d);
}

namespace
{

// The blocks both truck directions share, written from the check's fields.
struct CPileLoadChapter
{
  // The struct holds references and is filled by a brace list, so the order of its fields is the
  // order of the values in both writers; a field added in between must be added there too. An
  // instance lives only as long as one writer call and owns nothing of the check.
  const CKsarCalcBokgongMid& m;
  CXLFormatText* p;
  const CKsarDataStd& root;
  const CKsarObj& site;
  CCalcUnitTexts units;
  LONG a, b, c, d;
  bool bAcross;
  // May be null when no girder record is found. GirderAndPileReactions then leaves out its figure
  // and still writes the formulas.
  const CKsarDBMainGirder* pGirder;

  // Points into the units member of this object. The writers keep the pointer in szForce, which is
  // valid while their chapter object exists.
  const char* Force() const { return units.m_strForce.GetString(); }

  // Writes block c. The products are shown for the reader only: each result comes from the check's
  // own field, so a change to a factor in the calculation has to be repeated in these texts.
  // Headings go to column d + 1 and the body to d + 2, as in the blocks that follow.
  void Weights() const
  {
    p->GoPosition(-1, d + 1);
    p->AddFormatText("$h%d.%d.%d 강재자중 및 축하중 산정$n", a, b, c);
    p->GoPosition(-1, d + 2);
    CString label;
    label.Format("(%d) 중간말뚝 자중", 1);
    p->AddFormatText("$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+03(중간말뚝 총길이)$n",
                     label.GetString(), m.m_dWeight * kTonPerKg, m.m_dLength);
    p->AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c%s$n", m.m_dWPile, Force());
    label.Format("(%d) 주형 지지보 자중", 2);
    // Both branches print the same unit weight and length and count two bearing beams; they differ
    // only in how the count is laid out.
    if (bAcross)
      p->AddFormatText(
          "$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+03(주형지지보 거치길이)$m+06$c×"
          "$m+01$me1$c2.000$m+02$cea$n",
          label.GetString(), m.m_dUnitWBearing * kTonPerKg, m.m_dCtc);
    else
      p->AddFormatText(
          "$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+03(주형지지보 거치길이)$m+06$c×"
          "$m+01$me1$c2ea$m+02$n",
          label.GetString(), m.m_dUnitWBearing * kTonPerKg, m.m_dCtc);
    p->AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c%s$n", m.m_dWBearing, Force());
    label.Format("(%d) 피스브라켓 자중", 3);
    // The length 0.5 and the count 2 are fixed text here and are not read from the check;
    // m_dWBracket below is the stored result.
    p->AddFormatText(
        "$h%s$m+05$c'=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c0.5$m+02$c×$m+01$me1$c2.000$m+02$cea$n",
        label.GetString(), m.m_dUnitWBracket * kTonPerKg);
    p->AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c%s$n", m.m_dWBracket, Force());
    label.Format("(%d) 기타하중", 4);
    p->AddFormatText("$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c%s$n", label.GetString(), m.m_dPEtc, Force());
    // Ps gathers the dead load at the pile. The stress chapter adds it to the pile reactions after
    // they have been divided by the load factor.
    p->AddFormatText("$h$m+03$∑$m+01Ps$m+01$c$=$m+01$me2$c$f3%0.3f$m+03$c%s$n", m.m_dPs, Force());
    p->AddFormatText("$h$n");
  }

  // Each span gives half of its girder load to the pile: a load of 2.0 per metre over 6.0 m shows
  // (2.0 × 6.0) / 2 = 6.0. Sd1 of the left span and Sd2 of the right span return as the last
  // addend of the Gb and Gc lines in GirderAndPileReactions.
  void GirderDeadLoads() const
  {
    p->GoPosition(-1, d + 1);
    p->AddFormatText("$h%d.%d.%d 주형보 고정하중(복공판, 주형, 기타하중 - 주형보 설계 참조)$n", a, b, c + 1);
    p->GoPosition(-1, d + 2);
    p->AddFormatText(
        "$h$%s$m+04$c:$m+01$me1$cSd1$m+02$c=$m+01$c($m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c$f3%.3f$m+03"
        "$c)$m+01$c/$m+01$c2$m+01$n",
        "(1) 좌측 주형보", m.m_dGirderWd, m.m_dSpanLeft);
    p->AddFormatText("$h$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n", m.m_dSd1, Force());
    p->AddFormatText(
        "$h$%s$m+04$c:$m+01$me1$cSd2$m+02$c=$m+01$c($m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c$f3%.3f$m+03"
        "$c)$m+01$c/$m+01$c2$m+01$n",
        "(2) 우측 주형보", m.m_dGirderWd, m.m_dSpanRight);
    p->AddFormatText("$h$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n", m.m_dSd2, Force());
    p->AddFormatText("$h$n");
  }

  void Impact() const
  {
    p->GoPosition(-1, d + 1);
    p->AddFormatText("$h%d.%d.%d 충격계수$n", a, b, c + 2);
    p->GoPosition(-1, d + 2);
    // The shorter span is used since it gives the larger coefficient: 15 / (40 ＋ 10) is 0.300,
    // while 20 m gives 0.250.
    const double L = std::min(m.m_dSpanLeft, m.m_dSpanRight);
    p->AddFormatText(
        "$h$m+01$ii$m+01$c$'=$m+01$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$＋$m+01$L$m+01$c$)$m+01$c$=$m+01"
        "$%d$m+01$c$/$m+01$c$($m+01$%d$m+01$c$＋$m+01$me1$c$f3%.3f$m+02$c$)$n",
        15, 40, 15, 40, L);
    // This chooses only the comparison sign in the sentence, and exactly 0.3 takes the "<=" form.
    // With a 6 m span the quotient is 15 / 46 = 0.326 and the text says "> 0.3". The coefficient
    // printed as applied is the separate field m_dImpact, which is not limited here.
    if (m.m_dImpactCalc > 0.3)
      p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c$>$m+01$me1$c$f1%.1f$m+02$이므로$n",
                       m.m_dImpactCalc, 0.3);
    else
      p->AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c$<=$m+01$me1$c$f1%.1f$m+02$이므로$n",
                       m.m_dImpactCalc, 0.3);
    p->AddFormatText("$h$m+04$me2$i$∴Use,$m+03$ii$m+01$c$'=$m+01$me2$c$f3%.3f$m+03$적용$n", m.m_dImpact);
    p->AddFormatText("$h$n");
  }

  // The heading of the live-load reactions and the gap between the spans.
  void ReactionHeading() const
  {
    p->GoPosition(-1, d + 1);
    p->AddFormatText("$h$n%d.%d.%d 활하중 최대 반력 산정$n", a, b, c + 4);
    p->GoPosition(-1, d + 2);
    p->AddFormatText("$h%s$n", "* 중간파일 주형지지보 간격=중간파일 두께+주형지지보 두께 : ");
    p->AddFormatText("$h$m+05$me1$c$f0%.0f$m+02$c＋$m+01$me1$c$f0%.0f$m+02$c=$m+01$me1$c$f0%.0f$m+02$c㎜$n",
                     m.m_dPileH * kMmPerM, m.m_dBearingB * kMmPerM, m.m_dGap * kMmPerM);
    p->AddFormatText("$h$%s$n", "*  Rb + Rc가 최대가 되는 윤하중 재하상태의 반력을 산정합니다.");
    p->AddFormatText("$h$n");
  }

  // The live-load figure of the two spans at the pile, at column d + 4.
  void LiveLoadFigure(const CDoubleArray& reactions, double dLeadPos, LONG nDirection) const
  {
    CDoubleArray spans;
    // The figure wants millimetres and three lengths. The gap is cut out of the right span so that
    // the total stays the sum of both spans: 6 m and 6 m with a gap of 0.6 m give 6000, 600 and
    // 5400.
    spans.Add(m.m_dSpanLeft * kMmPerM);
    spans.Add(m.m_dGap * kMmPerM);
    spans.Add((m.m_dSpanRight - m.m_dGap) * kMmPerM);
    p->GoPosition(-1, d + 4);
    CSkedra figure = deck_figures::NewCanvas(80, 100);
    deck_figures::DrawBokgongMidPile_LiveLoad(*m.m_pCalcStd, figure, spans, reactions, dLeadPos * kMmPerM,
                                              nDirection);
    deck_figures::InsertFigure(p, figure, 13);
    p->AddFormatText("$h$n$n");
    // The figure was placed two columns further right, so the position goes back to the body
    // column for the formulas that the caller writes next.
    p->GoPosition(-1, d + 2);
  }

  // The table of the design live-load reactions, two header rows (the load columns named with the
  // force unit) and two groups of two rows.
  void ReactionTable(const char* szFirst, const char* szSecond, const char* szFirstSub,
                     const char* szSecondSub, const double (&values)[4][2], const CString& strRemark) const
  {
    // The rows of values come in pairs, Rb then Rc, first for the largest vertical load and then
    // for the eccentric load; the columns are the two load classes, or the rear and front wheels.
    // The array reference accepts exactly four rows of two, so a table of another shape does not
    // compile.
    p->AddTable(5, 22, 2, 7);
    p->AddMergeFormatText(1, 5, "$c%s", "구  분");
    CString strHeader;
    strHeader.Format("%s(%s)", szFirst, Force());
    p->AddFormatText("$h$m+07$me4$c%s", MarkupLiteral(strHeader).GetString());
    strHeader.Format("%s(%s)", szSecond, Force());
    p->AddFormatText("$h$m+12$me4$c%s", MarkupLiteral(strHeader).GetString());
    p->AddFormatText("$h$m+09$m+08");
    p->AddMergeFormatText(1, 4, "$c%s", "비  고");
    p->AddFormatText("$h$n");
    p->AddFormatText("$h$m+07$me4$c%s", szFirstSub);
    p->AddFormatText("$h$m+12$me4$c%s", szSecondSub);
    p->AddFormatText("$h$n");
    const char* szGroup[2] = {"연직력 최대", "편재하시"};
    for (int g = 0; g < 2; ++g)
    {
      // The group name spans both of its rows, so the first WriteReactionRow continues in the row
      // where the name was written. Group g reads rows 2g and 2g + 1, which makes the eccentric
      // pair rows 2 and 3.
      p->AddMergeFormatText(1, 2, "$c%s", szGroup[g]);
      WriteReactionRow(p, "Rb", values[2 * g][0], values[2 * g][1], strRemark);
      WriteReactionRow(p, "Rc", values[2 * g + 1][0], values[2 * g + 1][1], strRemark);
    }
    p->AddFormatText("$h$n");
    p->AddFormatText("$h$n");
    p->AddFormatText("$h$n");
  }

  // Blocks 6 and 7: the girder reactions along the bearing beam and the pile reactions.
  void GirderAndPileReactions(LONG nRows) const
  {
    p->GoPosition(-1, d + 1);
    p->AddFormatText("$h%d.%d.%d 주형보에 전달되는 최대반력산정(고정하중 + 활하중)$n", a, b, c + 5);
    if (pGirder)
    {
      CSkedra figure = deck_figures::NewCanvas(80);
      deck_figures::DrawBokgongMidPile_MaxAxialLoad(*m.m_pCalcStd, figure, pGirder->m_dGirderSpace,
                                                    m.m_dCtc * kMmPerM, bAcross ? 1 : 0);
      deck_figures::InsertFigure(p, figure, nRows);
      p->AddFormatText("$h$n$n");
    }
    p->GoPosition(-1, d + 2);
    // Case 0 is the largest vertical load, case 1 the eccentric one, whose girder names carry a
    // prime: G1b and G1c become G1b' and G1c'. Names, values and maximum must be taken from the
    // same case, Rb1 or Rb2, or the printed sum would not match its result.
    for (int nCase = 0; nCase < 2; ++nCase)
    {
      if (nCase == 0)
        p->AddFormatText("$h%s$n", "(1) 연직력 최대시");
      else
        p->AddFormatText("$n$h$%s$n", "(2) 편재하시");
      for (INT_PTR i = 0; i < m.m_arrMaxReact.GetSize(); ++i)
      {
        // The array holds untyped elements, so the cast is right only while m_arrMaxReact is
        // filled with CCalcMaxReactJuhyeung objects and nothing else.
        const auto& r = *static_cast<const CCalcMaxReactJuhyeung*>(m.m_arrMaxReact[i]);
        // Across the girders the first girder's first terms stand in narrower cells.
        const int nFirstName = bAcross && i == 0 ? 2 : 5;
        // Along the girders the first value is 3 columns wide. Across them it is 2 for the first
        // girder, and for the others 4 under the largest vertical load and 3 under the eccentric
        // one.
        const int nFirstValue = !bAcross ? 3 : i == 0 ? 2 : nCase == 0 ? 4 : 3;
        CString strName;
        strName.Format("G%db%s", static_cast<int>(i + 1), nCase == 0 ? "" : "'");
        WriteGirderReaction(p, strName, nCase == 0 ? r.m_sArrRb1Name : r.m_sArrRb2Name,
                            nCase == 0 ? r.m_sArrRb1Value : r.m_sArrRb2Value, "Sd1", m.m_dSd1,
                            nCase == 0 ? r.m_dRb1Max : r.m_dRb2Max, nFirstName, nFirstValue, Force());
        strName.Format("G%dc%s", static_cast<int>(i + 1), nCase == 0 ? "" : "'");
        WriteGirderReaction(p, strName, nCase == 0 ? r.m_sArrRc1Name : r.m_sArrRc2Name,
                            nCase == 0 ? r.m_sArrRc1Value : r.m_sArrRc2Value, "Sd2", m.m_dSd2,
                            nCase == 0 ? r.m_dRc1Max : r.m_dRc2Max, nFirstName, nFirstValue, Force());
      }
    }

    p->GoPosition(-1, d + 1);
    p->AddFormatText("$n$h%d.%d.%d 중간말뚝 최대 반력산정$n", a, b, c + 6);
    p->AddFormatText("$h$n");
    p->GoPosition(-1, d + 2);
    p->AddFormatText("$h%s$n", "(1) 연직력 최대시");
    // P1 and P2 of both cases are what the stress chapter takes up: their sum for the compression,
    // their difference for the bending.
    WritePileReaction(p, "P1", m.m_sArrP1Name, m.m_sArrP1Value, m.m_dP1, Force());
    WritePileReaction(p, "P2", m.m_sArrP2Name, m.m_sArrP2Value, m.m_dP2, Force());
    p->AddFormatText("$n$h$%s$n", "(2) 편재하시");
    WritePileReaction(p, "P1", m.m_sArrP1EccName, m.m_sArrP1EccValue, m.m_dP1Ecc, Force());
    WritePileReaction(p, "P2", m.m_sArrP2EccName, m.m_sArrP2EccValue, m.m_dP2Ecc, Force());
  }
};

} // namespace

void CKsarCalcBokgongMid::LoadBokgongMidType1(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  // The pointers are used without a further test because WriteCalcLoadBokgongMid calls this method
  // only after finding the section.
  const CKsarDataStd& root = *at.pRoot;
  const CPileLoadChapter ch{*this,
                            pText,
                            root,
                            *at.pSite,
                            CCalcUnitTexts(root),
                            a,
                            b,
                            c,
                            d,
                            false,
                            deck::FindGirderRecord(m_pCalcStd->GetDBDefault(), *at.pRegular, *at.pDeck)};
  const char* szForce = ch.Force();
  ch.Weights();
  ch.GirderDeadLoads();
  ch.Impact();

  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 전륜,후륜하중에 의한 활하중$n", a, b, c + 3);
  pText->GoPosition(-1, d + 2);
  // Wheel load times (1 ＋ impact): 10.0 with an impact of 0.300 would show 13.000. The product
  // itself is read from m_dPr, and in the front-wheel line from m_dPf.
  pText->AddFormatText(
      "$h$m+01$%s$m+03$me1$cDB-24$m+02$c:$m+01$cPr$m+01$c=$m+01$me1$c$f1%.1f$m+02$c×$m+01$c($m+01"
      "$c1$m+01$c＋$m+01$me1$c$f3%.3f$m+02$c)$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n",
      "(1) 후륜하중", root.GetValueUnitTon(ch.site.m_dWheelRearDB24), m_dImpact, m_dPr, szForce);
  pText->AddFormatText(
      "$h$m+01$%s$m+03$me1$cDB-24$m+02$c:$m+01$cPf$m+01$c=$m+01$me1$c$f1%.1f$m+02$c×$m+01$c($m+01"
      "$c1$m+01$c＋$m+01$me1$c$f3%.3f$m+02$c)$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n",
      "(2) 전륜하중", root.GetValueUnitTon(ch.site.m_dWheelFrontDB24), m_dImpact, m_dPf, szForce);

  ch.ReactionHeading();
  pText->AddFormatText("$h%s$n", "(1) DB-24 측륜이 주형선단을 주행");
  CDoubleArray reactions;
  // The order is from left to right along the two spans: far left support, left span at the pile,
  // right span at the pile, far right support. LiveLoadFigure passes the four values on in this
  // order.
  for (double v : {m_dFarLeft, m_dRb24, m_dRc24, m_dFarRight})
    reactions.Add(v);
  ch.LiveLoadFigure(reactions, m_dLeadPos, 0);
  WriteSpanReaction(pText, "DB-24 :", "Rb24", false, m_sArrLeft, m_dSpanLeft, m_dRb24, szForce);
  WriteSpanReaction(pText, "DB-24 :", "Rc24", true, m_sArrRight, m_dSpanRight, m_dRc24, szForce);
  // The lighter truck is not placed again; its reaction is the DB-24 one times 18 / 24, so 20.000
  // gives 15.000.
  pText->AddFormatText(
      "$h$m+01$me1DB-18 :$m+02$me1$cRb18$m+02$c=$m+01$me2$c$f3%.3f$m+03$cx$m+01$me1$c$f3%.3f$m+02$c/"
      "$m+01$me1$c$f3%.3f$m+02$c=$m+01$me2$c$f3%.3f$m+03$c%s$n",
      m_dRb24, 18.0, 24.0, m_dRb18, szForce);
  pText->AddFormatText(
      "$h$m+01$me1DB-18 :$m+02$me1$cRc18$m+02$c=$m+01$me2$c$f3%.3f$m+03$cx$m+01$me1$c$f3%.3f$m+02$c/"
      "$m+01$me1$c$f3%.3f$m+02$c=$m+01$me2$c$f3%.3f$m+03$c%s$n",
      m_dRc24, 18.0, 24.0, m_dRc18, szForce);
  pText->AddFormatText("$h$n");

  pText->AddFormatText("$h%s$n", "(2) 편재하시(주형계산서 참조)");
  pText->AddFormatText("$h$m+01① DB-24 $n");
  WriteEccentricReaction(pText, m_sArrDistribution, m_dRbEcc, szForce);
  // The girder's adjacent-wheel factor N divides its live shear.
  pText->AddFormatText("$h$m+03$c=$m+01$me2$f3%.3f$m+03$c/$m+01$me1$f3%.3f$m+02(N)$n",
                       m_dRbEcc * m_dWheelFactor, m_dWheelFactor);
  // Under the eccentric load the right span contributes nothing, and the text prints a fixed zero.
  // The table further down takes the same entry from m_dRcEcc.
  pText->AddFormatText("$h$m+01$me1$cRc24$m+02$c=$m+1$%s$m+11$c=$m+01$me2$c$f3%.3f$m+03$c%s$n",
                       "편재하이므로 없음", 0.0, szForce);
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h$m+01② DB-18 $n");
  pText->AddFormatText(
      "$h$m+01$me1$cRb18$m+02$c=$m+01$%s$m+07$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c$f3%.3f$m+03$n",
      "DB-24 × 18.000 / 24.000", m_dRbEcc, 0.75);
  pText->AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03$c%s$n", m_dRbEcc18, szForce);
  pText->AddFormatText("$h$m+01$me1$cRc18$m+02$c=$m+1$%s$m+11$c=$m+01$me2$c$f3%.3f$m+03$c%s$n",
                       "편재하이므로 없음", 0.0, szForce);
  pText->AddFormatText("$h$n");

  pText->AddFormatText("$h%s$n", "(3) 설계적용 활하중 반력");
  // Row order as ReactionTable expects it, with DB-24 in the first column and DB-18 in the second.
  const double values[4][2] = {
      {m_dRb24, m_dRb18}, {m_dRc24, m_dRc18}, {m_dRbEcc, m_dRbEcc18}, {m_dRcEcc, m_dRcEcc18}};
  ch.ReactionTable("DB-24 하중", "DB-18 하중", "24", "18", values, "(2차선재하시)");

  ch.GirderAndPileReactions(13);
}

void CKsarCalcBokgongMid::LoadBokgongMidType2(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  const CKsarDataStd& root = *at.pRoot;
  const CKsarObj& site = *at.pSite;
  const CPileLoadChapter ch{*this,
                            pText,
                            root,
                            site,
                            CCalcUnitTexts(root),
                            a,
                            b,
                            c,
                            d,
                            true,
                            deck::FindGirderRecord(m_pCalcStd->GetDBDefault(), *at.pRegular, *at.pDeck)};
  const char* szForce = ch.Force();
  ch.Weights();
  ch.GirderDeadLoads();
  ch.Impact();

  pText->GoPosition(-1, d + 1);
  pText->AddFormatText("$h%d.%d.%d 전륜,후륜하중에 의한 활하중$n", a, b, c + 3);
  pText->GoPosition(-1, d + 2);
  // One row per truck class keeps the raw wheel loads beside the loads with impact that belong to
  // them. The initialisers follow the field order rear, front, rear value, front value; swapping
  // two of them would still compile, since they are all doubles.
  const struct
  {
    const char* szMarker;
    const char* szClass;
    double dRear, dFront;
    double dRearValue, dFrontValue;
  } classes[3] = {{"①", "DB-24", site.m_dWheelRearDB24, site.m_dWheelFrontDB24, m_dPr24, m_dPf24},
                  {"②", "DB-18", site.m_dWheelRearDB18, site.m_dWheelFrontDB18, m_dPr18, m_dPf18},
                  {"③", "DB-13.5", site.m_dWheelRearDB135, site.m_dWheelFrontDB135, m_dPr135, m_dPf135}};
  // The rear wheels of the three classes come first, then the front wheels of the same classes, so
  // the class table is walked twice.
  for (int nFront = 0; nFront < 2; ++nFront)
  {
    pText->AddFormatText("$h$%s$n", nFront ? "(2) 전륜하중" : "(1) 후륜하중");
    for (const auto& k : classes)
      pText->AddFormatText(
          "$h$r$%s$m+01$me1$c%s$m+02$c:$m+01$c%s$m+01$c=$m+01$me1$c$f1%.1f$m+02$c×$m+01$c($m+01$c1"
          "$m+01$c＋$m+01$me1$c$f3%.3f$m+02$c)$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n",
          k.szMarker, k.szClass, nFront ? "Pf" : "Pr", root.GetValueUnitTon(nFront ? k.dFront : k.dRear),
          m_dImpact, nFront ? k.dFrontValue : k.dRearValue, szForce);
  }

  ch.ReactionHeading();
  // Index t stands for t + 2 loaded lanes, here and in the per-lane arrays read through At: 0 is
  // two lanes, 2 is four lanes.
  const CStringArray* pLeft[3] = {&m_sArrLeftLane2, &m_sArrLeftLane3, &m_sArrLeftLane4};
  const CStringArray* pRight[3] = {&m_sArrRightLane2, &m_sArrRightLane3, &m_sArrRightLane4};
  for (int t = 0; t < 3; ++t)
  {
    CString strHeading;
    // The 90 and 75 percent for three and four lanes appear in the heading only; nothing is
    // reduced in this loop, and the reactions are printed as stored.
    if (t == 0)
      strHeading.Format("(%d) %d차선 재하시", t + 1, t + 2);
    else if (t == 1)
      strHeading.Format("(%d) %d차선 재하시(90％)", t + 1, t + 2);
    else
      strHeading.Format("(%d) %d차선 재하시(75％)", t + 1, t + 2);
    pText->AddFormatText("$h$%s$n", strHeading.GetString());
    CDoubleArray reactions;
    for (double v : {At(m_arrFarLeft, t), At(m_arrRbr, t), At(m_arrRcr, t), At(m_arrFarRight, t)})
      reactions.Add(v);
    ch.LiveLoadFigure(reactions, At(m_arrLeadPos, t), 1);
    WriteSpanReaction(pText, "후륜 :", "Rbr", false, *pLeft[t], m_dSpanLeft, At(m_arrRbr, t), szForce);
    WriteSpanReaction(pText, "후륜 :", "Rcr", true, *pRight[t], m_dSpanRight, At(m_arrRcr, t), szForce);
    // The front-wheel reaction is a quarter of the rear one and is worked out on the spot, as
    // there is no per-lane field for it here: 20.000 gives 5.000.
    pText->AddFormatText(
        "$h$m+01$me1전륜 :$m+02$me1$cRbf$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c0.250$m+02$c="
        "$m+01$me2$c$f3%.3f$m+03$c%s$n",
        At(m_arrRbr, t), 0.25 * At(m_arrRbr, t), szForce);
    pText->AddFormatText(
        "$h$m+01$me1전륜 :$m+02$me1$cRcf$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c0.250$m+02$c="
        "$m+01$me2$c$f3%.3f$m+03$c%s$n",
        At(m_arrRcr, t), 0.25 * At(m_arrRcr, t), szForce);
    pText->AddFormatText("$h$n");
  }

  pText->AddFormatText("$h%s$n", "(4) 편재하시(주형계산서 참조)");
  pText->AddFormatText("$h$m+01① 후륜 $n");
  pText->AddFormatText(
      "$h$r$me1$cRbr$m+02$c=$m+01휴륜하중 재하시 주형보 최대반력$m+08$c=$m+01$me2$c$f3%.3f$m+03%s$n",
      m_dRbEccR, szForce);
  pText->AddFormatText("$h$m+01$me1$cRcr$m+02$c=$m+1$%s$m+08$c=$m+01$me2$c$f3%.3f$m+03%s$n",
                       "편재하이므로 없음", 0.0, szForce);
  pText->AddFormatText("$h$n");
  pText->AddFormatText("$h$m+01② 전륜 $n");
  pText->AddFormatText(
      "$h$m+01$me1$cRbf$m+02$c=$m+01후륜하중의 25％$m+04$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c0.250"
      "$m+02$c=$m+01$me2$f3%.3f$m+03$c%s$n",
      m_dRbEccR, m_dRbEccF, szForce);
  pText->AddFormatText("$h$m+01$me1$cRcf$m+02$c=$m+1$%s$m+08$c=$m+01$me2$c$f3%.3f$m+03$c%s$n",
                       "편재하이므로 없음", 0.0, szForce);
  pText->AddFormatText("$h$n");

  pText->AddFormatText("$h%s$n", "(5) 설계적용 활하중 반력");
  // These are the reactions adopted for design, single fields apart from the per-lane arrays shown
  // above. The remark built below names the lane count m_nLane they are labelled with.
  const double values[4][2] = {
      {m_dRbr, m_dRbf}, {m_dRcr, m_dRcf}, {m_dRbEccR, m_dRbEccF}, {m_dRcEccR, m_dRcEccF}};
  CString strRemark;
  strRemark.Format("(%d차선재하시)", static_cast<int>(m_nLane));
  ch.ReactionTable("후륜하중", "전륜하중", "r", "f", values, strRemark);

  ch.GirderAndPileReactions(14);
}
