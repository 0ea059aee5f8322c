// The steel-size table of a plan sheet: the distinct section names of each member group of a level
// (or of every level an option draws), two numbered entries a row.
#include "Set/KsarOutDrawStd.h"

#include "Shared/SheetTable.h"
#include "Site/GenPlanTableNames.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Skedra/Skedra.h"

namespace
{
// The label of each group, followed by the group's running number.
const char* const kGroupLabels[kGenPlanTableGroups] = {
    "띠장 ",     "버팀보 ",     "앵커 ",       "타이케이블 ", "레이커 ",
    "중간파일 ", "대형보강재 ", "소형보강재 ", "측면파일 ",
};

// Writes one level's entries from entry e on; the counters run on over the levels.
void WriteLevel(CGridSkedraEx& grid, CKsarObj& site, const CString& strStepKey, LONG& e, LONG* pCounters)
{
  CStringArray groups[kGenPlanTableGroups];
  if (!GetGenPlanTableNames(site, strStepKey, groups))
    return;
  for (int g = 0; g < kGenPlanTableGroups; ++g)
    for (INT_PTR i = 0; i < groups[g].GetSize(); ++i, ++e)
    {
      const int row = static_cast<int>(1 + e / 2);
      const int column = static_cast<int>(e % 2) * 2;
      // The requested rows grow to the entries, so none is lost.
      if (row >= grid.GetRowCount())
        grid.SetRowCount(row + 1);
      CString number;
      number.Format("%d", static_cast<int>(++pCounters[g]));
      grid.SetTextMatrix(row, column, CString(kGroupLabels[g]) + number, 9);
      grid.SetTextMatrix(row, column + 1, groups[g][i], 9);
    }
}
} // namespace

LONG CKsarOutDrawStd::DrawGenPlanTable(CSkedra* pDom, LONG nTemp, LONG, LONG nRows, CDPoint origin,
                                       int bShade, CString strTitle, CBasicConcInfo*, LONG,
                                       CString strStepKey, LONG nOption)
{
  CKsarObj* pSite = GetSite(nTemp);
  if (!pDom || !pSite)
    return -1;
  // Each level form returns -1 for what names nothing.
  const CKsarOptionLayer* pOption = strStepKey.IsEmpty() ? pSite->GetOptLayer(nOption) : nullptr;
  if (strStepKey.IsEmpty() ? !pOption : !pSite->GetDataSppStepKey(strStepKey))
    return -1;

  CSheetTable table(*this, *pDom, m_nTableScale, origin);
  CGridSkedraEx& grid = table.Grid();
  table.SetColumns({40, 50, 40, 50});
  grid.SetRowCount(static_cast<int>(nRows > 1 ? nRows : 1));
  grid.SetMargin(5.0);
  table.SetHeader({"구   분", "강   종", "구   분", "강   종"});
  LONG e = 0;
  LONG counters[kGenPlanTableGroups] = {};
  if (!pOption)
    WriteLevel(grid, *pSite, strStepKey, e, counters);
  else
    for (INT_PTR j = 0; j < pOption->m_arrLayer.GetSize(); ++j)
    {
      if (pOption->m_arrLayer[j] != 1.0)
        continue;
      const CString strKey = pSite->GetSppKeyFromDan(static_cast<LONG>(j));
      if (!pSite->GetDataSppStepKey(strKey))
        continue;
      // Every level starts on a new row.
      e += e % 2;
      WriteLevel(grid, *pSite, strKey, e, counters);
    }
  // f: the row the next entry would take; the grid keeps at most one empty row after it.
  const LONG f = 1 + e / 2;
  if (grid.GetRowCount() > f + 1)
    grid.SetRowCount(static_cast<int>(f + 1));
  table.SetRowHeights(6.0, 12.0);
  table.Finish(bShade, strTitle);
  return f;
}
