// The settlement check: the profile's largest settlement and angular distortion, the predicates
// and the chapter.
#include "Ground/KsarCalcSettle.h"

#include "Driver/KsarCalcStd.h"
#include "Ground/SettleReportLine.h"
#include "Text/CalcJudge.h"
#include "Text/NoResultLine.h"

#include "Markup/XLFormatText.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace
{
// Also turns the allowable ratio into its "x/1000" text: 0.002 becomes "2/1000".
constexpr double kPerMille = 1000.0; // d in m over δ' in mm
constexpr double kMinN = 1.0;        // a distortion is never steeper than 1/1

// Each quantity passes when it stays below its allowable, as the chapter's lines state.
const CCalcJudge kSettleJudge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                              CCalcJudge::ESigns::ActingBelow);

// Header cells of the table: text and span.
struct CHeader
{
  const char* szText;
  LONG nSpan;
};
// clang-format off
const CHeader kHeaders[] = {
  {"NO.", 3},
  {"벽체부터\n거리 d(m)", 4},
  {"침하량(δ)\n(㎜)", 4},
  {"절점간 부등\n침하량 δ'(㎜)", 4},
  {"각변위\n(d/δ'×1000')", 4},
};
// clang-format on
} // namespace

// The zero in m_dMinN means that no distortion has been found yet, and CalculateAll relies on
// finding it so when its loop starts.
void CKsarCalcSettle::ResetResults()
{
  m_dMaxAngular = 0;
  m_dMaxSettlement = 0;
  m_strAllowAngular.Empty();
  m_bResult = FALSE;
  m_bTable = FALSE;
  m_dMinN = 0;
  m_arrRow.clear();
  m_arrReportLine.RemoveAll();
}

// Clears the old results first, so each early return leaves the object without a result and not
// with values of an earlier run. One pass over the points then fills the rows and tracks both
// extremes.
void CKsarCalcSettle::CalculateAll()
{
  ResetResults();
  if (!m_pCalcStd || !m_pCalcStd->m_pDataStd)
    return;
  const CKsarObj* pSite = m_pCalcStd->GetSide().pSite;
  const CTDM_Manager* pResult = m_pCalcStd->GetResultManager();
  if (!pSite || !m_pCalcStd->GetSide().pSection || !pResult)
    return;
  // Distances and settlements come in two separate arrays; the shorter one sets the count, so
  // neither is read past its end.
  const INT_PTR nCount = std::min(pResult->m_arrSettleDist.GetSize(), pResult->m_arrSettleValue.GetSize());
  if (nCount <= 0)
    return;

  m_strAllowAngular.Format("%.0f/1000", GetAllowAngular() * kPerMille);
  m_arrReportLine.Copy(pResult->m_arrSettleText);
  // The table and the verdict lines of the chapter are written for this solver only; the report
  // lines are copied for any of them.
  m_bTable = pResult->m_nSolver == CTDM_Manager::kSolverDavor ? TRUE : FALSE;
  for (INT_PTR i = 0; i < nCount; ++i)
  {
    CKsarSettleRow row;
    row.m_dDist = pResult->m_arrSettleDist[i];
    row.m_dSettle = pResult->m_arrSettleValue[i];
    // Compared by magnitude, so a movement of either sign counts towards the maximum.
    m_dMaxSettlement = std::max(m_dMaxSettlement, std::fabs(row.m_dSettle));
    // The first point has no neighbour before it, and back() needs a row already stored.
    if (i > 0)
    {
      // The distortion of two neighbouring points is their differential settlement over their
      // spacing; equal settlements have none and take no part in the minimum.
      const CKsarSettleRow& prev = m_arrRow.back();
      row.m_dDifference = prev.m_dSettle - row.m_dSettle;
      if (row.m_dDifference != 0)
      {
        // Metres over millimetres need the factor 1000: 2 m of spacing and 3 mm of difference give
        // 666.7, rounded to 667, a distortion of 1/667. The rounded N is the one that is compared
        // and judged later.
        const double dN =
            RoundHalfUp(std::fabs((row.m_dDist - prev.m_dDist) / row.m_dDifference) * kPerMille, 0);
        // Without the lower bound a very steep step would round to 0, which stands for no
        // distortion: 0.1 m over 300 mm gives 0.33.
        row.m_dN = std::max(dN, kMinN);
        // The smallest N is the steepest distortion. Zero has to be tested apart, as no N is below
        // it.
        if (m_dMinN == 0 || row.m_dN <= m_dMinN)
          m_dMinN = row.m_dN;
      }
    }
    m_arrRow.push_back(row);
  }
  // With a single point, or with equal settlements throughout, m_dMinN is still 0 and the
  // distortion is 0 too.
  m_dMaxAngular = m_dMinN > 0 ? 1.0 / m_dMinN : 0;
  m_bResult = std::isfinite(m_dMaxAngular) && std::isfinite(m_dMaxSettlement) ? TRUE : FALSE;
  // Drops the rows and report lines as well, so nothing of a rejected run remains.
  if (!m_bResult)
    ResetResults();
}

double CKsarCalcSettle::GetAllowAngular() const
{
  return m_pCalcStd && m_pCalcStd->m_pDataStd ? m_pCalcStd->m_pDataStd->m_dAngularDistortionLimit : 0;
}

double CKsarCalcSettle::GetAllowSettlement() const
{
  return m_pCalcStd && m_pCalcStd->m_pDataStd ? m_pCalcStd->m_pDataStd->m_dSettlementLimit : 0;
}

BOOL CKsarCalcSettle::IsPassAngular() const
{
  return m_bResult && kSettleJudge.IsPass(std::fabs(m_dMaxAngular), GetAllowAngular());
}

BOOL CKsarCalcSettle::IsPassSettlement() const
{
  return m_bResult && kSettleJudge.IsPass(std::fabs(m_dMaxSettlement), GetAllowSettlement());
}

// Returns 0 both for a failed check and for no check at all. The two differ in strText, which is
// left untouched when there is no result or nKind is neither 0 nor 1.
int CKsarCalcSettle::IsCheckSettle(CString& strText, LONG nKind) const
{
  if (!m_bResult || (nKind != 0 && nKind != 1))
    return 0;
  const BOOL bPass = nKind == 0 ? IsPassAngular() : IsPassSettlement();
  strText.Format("침하량 검토시 최대 %s %s", nKind == 0 ? "각변위" : "침하량", bPass ? "O.K" : "N.G");
  return bPass ? 1 : 0;
}

void CKsarCalcSettle::WriteCalcSettle(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG nCol) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, nCol);
  text.SetTextSize(9);
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  for (INT_PTR i = 0; i < m_arrReportLine.GetSize(); ++i)
  {
    const CString& strLine = m_arrReportLine[i];
    // The wall engine's stage note and embedment check follow the settlement in its listing: they
    // belong to other chapters.
    if (IsSettleReportEnd(strLine))
      break;
    if (strLine.IsEmpty())
      continue;
    // The markers are searched in the engine's own line, not in the text GetSettleReportLine
    // returns for it, so the spacing does not depend on the translation.
    if (strLine.Find("Settlement(mm)") >= 0)
      text.AddFormatText("$h$n");
    // A translated line may hold line breaks: each piece is a line of its own.
    const CString strChapter = GetSettleReportLine(strLine);
    int nStart = 0;
    // Comparing with ≤ gives an empty text one blank row and keeps a blank row after a trailing
    // break. "ab\ncd" is cut at 2 and at its length 5; nStart is then 6 and the loop ends.
    for (int nBreak = strChapter.Find('\n'); nStart <= strChapter.GetLength();
         nBreak = strChapter.Find('\n', nStart))
    {
      const int nEnd = nBreak >= 0 ? nBreak : strChapter.GetLength();
      text.AddFormatText("$h%s$n", MarkupLiteral(strChapter.Mid(nStart, nEnd - nStart)).GetString());
      nStart = nEnd + 1;
    }
    if (strLine.Find("Settlement at wall Sw") >= 0)
      text.AddFormatText("$h$n");
  }
  // For other solvers the chapter ends with the listing, without table or verdicts.
  if (!m_bTable)
    return;

  text.AddFormatText("$h$n$n");
  // One row more than the points, for the header cells.
  text.AddTable(static_cast<LONG>(m_arrRow.size()) + 1, 18, 2, 3);
  for (const CHeader& header : kHeaders)
  {
    text.AddMergeFormatText(1, header.nSpan - 1, "$c%s", header.szText);
    text.AddFormatText("$m+%02d", static_cast<int>(header.nSpan));
  }
  text.AddFormatText("$h$n$n");
  for (std::size_t i = 0; i < m_arrRow.size(); ++i)
  {
    const CKsarSettleRow& row = m_arrRow[i];
    // The first point has no difference or distortion, so its last two cells stay blank.
    if (i == 0)
    {
      text.AddFormatText("$h$me2$c%d$m+03$me3$c$f3%.3f$m+04$me3$c$f3%.3f$m+04$me3$m+04$me3$m+04$n", 1,
                         row.m_dDist, row.m_dSettle);
      continue;
    }
    // A dash stands for equal neighbouring settlements, where m_dN is not above zero and 1/N has
    // no meaning.
    CString strN = "-";
    if (row.m_dN > 0)
      strN.Format("'1/%.0f", row.m_dN);
    text.AddFormatText("$h$me2$c%d$m+03$me3$c$f3%.3f$m+04$me3$c$f3%.3f$m+04$me3$c$f3%.3f$m+04$me3$c%s$m+04$n",
                       static_cast<int>(i + 1), row.m_dDist, row.m_dSettle, row.m_dDifference,
                       strN.GetString());
  }
  text.AddFormatText("$h$n");

  CString strAllow;
  // Judged on m_dMaxAngular, the reciprocal of the N printed in this line.
  const BOOL bAngular = IsPassAngular();
  CString strN = "-";
  if (m_dMinN > 0)
    strN.Format("'1/%.0f", m_dMinN);
  strAllow.Format("허용각변위(%s)", m_strAllowAngular.GetString());
  text.AddFormatText("$h최대각변위$m+03$c=$m+01$me1$c%s$m+02$m+02$c%s$m+02$me4%s$m+05$r$r$a%s%s$n",
                     strN.GetString(), kSettleJudge.GetSign(bAngular).GetString(), strAllow.GetString(),
                     CCalcJudge::GetColour(bAngular), kSettleJudge.GetVerdict(bAngular).GetString());

  // m_dMaxSettlement is a magnitude, so the line shows no sign even where the table's largest
  // value is negative.
  const BOOL bSettle = IsPassSettlement();
  strAllow.Format("허용침하량(%.1f ㎜)", GetAllowSettlement());
  text.AddFormatText("$h최대침하량$m+03$c=$m+01$me2$c$f3%.3f$m+03㎜$m+01$c%s$m+02$me4%s$m+05$r$r$a%s%s$n",
                     m_dMaxSettlement, kSettleJudge.GetSign(bSettle).GetString(), strAllow.GetString(),
                     CCalcJudge::GetColour(bSettle), kSettleJudge.GetVerdict(bSettle).GetString());
}
