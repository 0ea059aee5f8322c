// The diaphragm-wall table of the check summary: a row per depth range of each diaphragm-wall bit,
// from the range's concrete section check.
#include "Summary/KsarCalcSummary.h"

#include "Concrete/ConcBasic.h"
#include "Concrete/Factor.h"
#include "Concrete/RectBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/CentimetreUnits.h"
#include "Units/UnitText.h"
#include "Values/Vector.h"

namespace
{
// Writes one table for each diaphragm-wall bit that has results and ranges. WriteSummarySlurryWall
// draws the heading and walks m_arrConc, building a fresh section check for each range;
// SetExcelCurve turns that check into a row, taking the depths from the same index of m_arrMoment.
// Both reach the bit through SlurryCheckAt, which gives null for a bad position or another wall
// type.
constexpr double kMinRebarIncrease = 4.0 / 3.0;
constexpr double kHighStrengthFy = 3000.0; // kgf/cm²: above it the bars are high-strength ("H")

const CKsarCalcSlurryWall* SlurryCheckAt(const CKsarCalcStd* pCalcStd, LONG nBit)
{
  if (!pCalcStd || nBit < 0 || nBit >= pCalcStd->m_arrCalcSoilWall.GetSize())
    return nullptr;
  const auto& bit = *static_cast<const CKsarCalcSoilWall*>(pCalcStd->m_arrCalcSoilWall[nBit]);
  return bit.GetWallType() == CKsarCalcSoilWall::kSlurryWall ? bit.m_pCalcSlurryWall.get() : nullptr;
}

void Cell(CXLFormatText& text, int nSpan, const CString& strCell)
{
  // The merge takes the columns beyond the first, the move takes the full span: a span of 3 passes
  // 2 to the merge and then emits "$m+03".
  text.AddMergeFormatText(0, nSpan - 1, "%s", strCell);
  text.AddFormatText("$m+%02d", nSpan);
}
} // namespace

void CKsarCalcSummary::WriteSummarySlurryWall(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                              LONG nCol) const
{
  if (!pText || !m_pCalcStd || !m_pCalcStd->m_pDataStd)
    return;
  CXLFormatText& text = *pText;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts unit(root);
  // Heading units follow the project, while SetExcelCurve converts by the section's own m_bSI; the
  // two must agree for the values to match their headings.
  const BOOL bSI = root.IsSI();
  const CString strLength = bSI ? "(mm)" : "(cm)";
  const CString strArea = bSI ? "(mm²)" : "(cm²)";
  CString strMoment;
  strMoment.Format("(%s)", unit.m_strMoment.GetString());
  struct CHeader
  {
    const char* szName;
    CString strUnit;
    int nSpan;
  };
  // The spans 3, 2, 2, 3, 5, 3, 3, 2, 2 are repeated by the Cell calls in SetExcelCurve; a change
  // on one side alone moves values from under their headings.
  const CHeader arrHeader[] = {{"위치", "(m)", 3},      {"깊이", strLength, 2},     {"dc", strLength, 2},
                               {"Req. As", strArea, 3}, {"사용철근량", strArea, 5}, {"Mu", strMoment, 3},
                               {"ΦMn", strMoment, 3},   {"안전도", CString(), 2},   {"비고", CString(), 2}};
  for (INT_PTR nBit = 0; nBit < m_pCalcStd->m_arrCalcSoilWall.GetSize(); ++nBit)
  {
    const CKsarCalcSlurryWall* pCheck = SlurryCheckAt(m_pCalcStd, static_cast<LONG>(nBit));
    if (!pCheck || !pCheck->HasResult() || pCheck->m_arrConc.GetSize() == 0)
      continue;
    const LONG n = static_cast<LONG>(pCheck->m_arrConc.GetSize());
    text.GoPosition(-1, nCol);
    // One row more than there are ranges, for the heading.
    text.AddTable(n + 1, 24, 2, 3);
    for (const CHeader& h : arrHeader)
    {
      if (h.strUnit.IsEmpty())
        text.AddMergeFormatText(1, h.nSpan - 1, "$c%s", CString(h.szName));
      else
        text.AddMergeFormatText(1, h.nSpan - 1, "$c%s\n%s", CString(h.szName), h.strUnit);
      text.AddFormatText("$m+%02d", h.nSpan);
    }
    text.AddFormatText("$n$n$h");
    for (LONG i = 0; i < n; ++i)
    {
      // The copy and its check live for this row only.
      const CConcBasic section = *static_cast<const CConcBasic*>(pCheck->m_arrConc[i]);
      // The check is given the address of the local copy, so the copy is declared first and is
      // destroyed after it.
      const CRectBeam beam(&section, 1);
      SetExcelCurve(pText, &section, &beam, static_cast<LONG>(nBit), i);
    }
    text.AddFormatText("$n");
  }
}

void CKsarCalcSummary::SetExcelCurve(CXLFormatText* pText, const CConcBasic* pSection,
                                     const CRectBeam* pCheck, LONG nBit, LONG nRange) const
{
  const CKsarCalcSlurryWall* pWall = SlurryCheckAt(m_pCalcStd, nBit);
  // The caller counts by m_arrConc, this test by m_arrMoment; a section without a depth range at
  // its index writes no row.
  if (!pText || !pSection || !pCheck || !pWall || nRange < 0 || nRange >= pWall->m_arrMoment.GetSize())
    return;
  CXLFormatText& text = *pText;
  const CVector& range = *static_cast<const CVector*>(pWall->m_arrMoment[nRange]);
  // Lengths are stored in mm, areas in cm², moments in tonf·m: shown in the project's units.
  const BOOL bSI = pSection->m_bSI != 0;
  // A height stored as 800 mm prints as 800.0 in SI and as 80.0 otherwise.
  const double dLength = bSI ? 1.0 : kCmPerMm;
  const double dArea = bSI ? kMm2PerCm2 : 1.0;
  const double dMoment = bSI ? kUnitGravity : 1.0;
  // When the reinforcement-rate check returns 1, the required area is shown a third larger: 15 cm²
  // becomes 20 cm², printed as 2000.000 in SI.
  const double dRequired =
      pCheck->GetRebarAreaRequired() * (pCheck->GetCheckRebarRate() == 1 ? kMinRebarIncrease : 1.0);
  // The verdict is the check's own answer, not a comparison of the rounded figures printed in the
  // row.
  const BOOL bPass = pCheck->IsOkMoment() != 0;
  CString s;
  s.Format("$c$f2%.2f~$f2%.2f", range.x, range.y);
  Cell(text, 3, s);
  s.Format("$c$f1%.1f", pSection->m_dHeight * dLength);
  Cell(text, 2, s);
  s.Format("$c$f1%.1f", pSection->GetRebarDistTension() * dLength);
  Cell(text, 2, s);
  s.Format("$c$f3%.3f", dRequired * dArea);
  Cell(text, 3, s);
  // The comparison is strict, so a yield strength of exactly 3000 still passes 0.
  const int bHigh = pWall->m_pFactor->m_dFy > kHighStrengthFy ? 1 : 0;
  s.Format("$c%s", MarkupLiteral(m_pCalcStd->GetStringUseRebar(pSection, bHigh)));
  Cell(text, 5, s);
  s.Format("$c$f3%.3f", pCheck->GetMu() * dMoment);
  Cell(text, 3, s);
  s.Format("$c$f3%.3f", pCheck->GetPiMn() * dMoment);
  Cell(text, 3, s);
  s.Format("$c$f3%.3f", pCheck->GetSafeFactorMoment());
  Cell(text, 2, s);
  s.Format("$c%s%s", CCalcJudge::GetColour(bPass), CString(bPass ? "O.K" : "N.G"));
  Cell(text, 2, s);
  text.AddFormatText("$n$h");
}
