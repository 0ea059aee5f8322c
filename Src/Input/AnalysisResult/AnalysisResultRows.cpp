// The row rules of the analysis result summary and the block list.
#include "AnalysisResult/AnalysisResultRows.h"

#include "Text/NumberText.h"

#include <cmath>

namespace
{
// "O.K" from 1.0; a factor that is not a number fails.
CString Verdict(double dFactor)
{
  // Judges the unrounded factor: 0.997 fails although it is shown as 1.00.
  return std::isfinite(dFactor) && dFactor >= 1.0 ? "O.K" : "N.G";
}
} // namespace

void CResultTable::AddBlock(const CString& strLabel, std::vector<CResultRow> rows, BOOL bSpan)
{
  if (rows.empty())
    return;
  // Grid rows count from 1: with three rows present, a block of two spans 4 to 5.
  const int nFirst = static_cast<int>(arrRow.size()) + 1;
  for (CResultRow& r : rows)
  {
    r.strLabel = strLabel;
    arrRow.push_back(std::move(r));
  }
  if (bSpan)
    arrSpan.emplace_back(nFirst, static_cast<int>(arrRow.size()));
}

CResultRow FactorRow(const char* szItem, const CString& strUnit, const CString& strActing,
                     const CString& strAllow, double dFactor)
{
  CResultRow r;
  r.strItem = szItem;
  r.strUnit = strUnit;
  r.strActing = strActing;
  r.strAllow = strAllow;
  r.strFactor = std::isfinite(dFactor) ? GetStringDouble(dFactor, 2) : CString("-");
  r.strVerdict = Verdict(dFactor);
  // bPass is derived from the text here; a caller that replaces the verdict has to set both.
  r.bPass = r.strVerdict == "O.K";
  return r;
}

CResultRow ResultRow(const char* szItem, const CString& strUnit, double dActing, double dAllow,
                     int nActingDecimals, int nAllowDecimals)
{
  const CString strActing = GetStringDouble(dActing, nActingDecimals);
  const CString strAllow = GetStringDouble(dAllow, nAllowDecimals);
  // NaN makes FactorRow write "-" and "N.G".
  if (!std::isfinite(dActing) || !std::isfinite(dAllow) || (dActing == 0 && dAllow == 0))
    return FactorRow(szItem, strUnit, strActing, strAllow, std::nan(""));
  if (dActing == 0)
  {
    // The 1.0 serves just to obtain "O.K" without dividing by zero; its text is replaced next.
    CResultRow r = FactorRow(szItem, strUnit, strActing, strAllow, 1.0);
    r.strFactor = "∞";
    return r;
  }
  // Signs are ignored, so -50 against 100 gives 2.00.
  return FactorRow(szItem, strUnit, strActing, strAllow, std::fabs(dAllow / dActing));
}
