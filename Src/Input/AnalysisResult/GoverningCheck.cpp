// The governing failing check of the driver's side, from the rows of the result summary and the
// settlement check.
#include "AnalysisResult/GoverningCheck.h"

#include "AnalysisResult/AnalysisResultRows.h"

#include "Driver/KsarCalcStd.h"
#include "Ground/KsarCalcSettle.h"

#include "InputNumber.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Finds the failing check with the smallest factor. GetGoverningCheck gathers failed rows of both
// tables and failed settlement checks into one list, then scans it once. Minus infinity stands for
// a missing factor, so it sorts below every finite one.
constexpr double kNoFactor = -std::numeric_limits<double>::infinity();

struct CFailing
{
  double dFactor = kNoFactor;
  CString strLabel;
  CString strItem;
};

// Reads the factor back from the row's text, so the comparison is only as precise as that text.
double ParseFactor(const CString& strFactor)
{
  double dFactor = kNoFactor;
  return ParseInputNumber(strFactor, dFactor) ? dFactor : kNoFactor;
}

double GetQuotient(double dAllow, double dActing)
{
  // An allowable of 2 against -4 gives 0.5; an acting value of 0, NaN or infinity gives kNoFactor.
  return dActing != 0 && std::isfinite(dActing) ? dAllow / std::fabs(dActing) : kNoFactor;
}
} // namespace

CGoverningCheck GetGoverningCheck(const CKsarCalcStd& calc)
{
  std::vector<CFailing> failing;
  const CResultTable tables[] = {BuildWallRows(calc), BuildSupportRows(calc)};
  for (const CResultTable& table : tables)
    for (const CResultRow& row : table.arrRow)
      if (!row.bPass)
        failing.push_back({ParseFactor(row.strFactor), row.strLabel, row.strItem});
  const CKsarCalcSettle* pSettle = calc.m_pCalcSettle.get();
  if (pSettle && pSettle->HasResult())
  {
    if (!pSettle->IsPassAngular())
      failing.push_back(
          {GetQuotient(pSettle->GetAllowAngular(), pSettle->m_dMaxAngular), "지반침하", "각변위"});
    if (!pSettle->IsPassSettlement())
      failing.push_back(
          {GetQuotient(pSettle->GetAllowSettlement(), pSettle->m_dMaxSettlement), "지반침하", "침하량"});
  }
  const CFailing* pWorst = nullptr;
  // The strict comparison keeps the earlier of equals: with 0.8, 0.7, 0.7 the second entry wins.
  for (const CFailing& f : failing)
    if (!pWorst || f.dFactor < pWorst->dFactor)
      pWorst = &f;
  if (!pWorst)
    return CGoverningCheck{};
  return CGoverningCheck{pWorst->strLabel, pWorst->strItem};
}
