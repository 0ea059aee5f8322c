// The governing failing check of the driver's side, from the rows of the result summary.
#include "AnalysisResult/GoverningCheck.h"

#include "AnalysisResult/AnalysisResultRows.h"

#include "InputNumber.h"

#include <limits>

CGoverningCheck GetGoverningCheck(const CKsarCalcStd& calc)
{
  const CResultRow* pWorst = nullptr;
  double dWorst = std::numeric_limits<double>::infinity();
  const CResultTable tables[] = {BuildWallRows(calc), BuildSupportRows(calc)};
  for (const CResultTable& table : tables)
    for (const CResultRow& row : table.arrRow)
    {
      if (row.bPass)
        continue;
      double dFactor = -std::numeric_limits<double>::infinity();
      if (!ParseInputNumber(row.strFactor, dFactor))
        dFactor = -std::numeric_limits<double>::infinity();
      if (!pWorst || dFactor < dWorst)
      {
        pWorst = &row;
        dWorst = dFactor;
      }
    }
  if (!pWorst)
    return CGoverningCheck{};
  return CGoverningCheck{pWorst->strLabel, pWorst->strItem};
}
