// The instrument legend of a support level: one row per instrument type with its symbol, name and
// count.
#include "Set/KsarOutDrawStd.h"

#include "Entry/KsarDBDrawStd.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Sections/KsarDrawGen.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarInstrumentation.h"

#include <algorithm>

// nRows includes the header, which is twice as high as the other rows: 5 rows take 12 + 4 * 6 = 36
// units, the same as (5 + 1) * 6. Returns the rows used with the header, or 0 without a drawing or
// site.
LONG CKsarOutDrawStd::DrawTelemeterTable(CSkedra* pDom, LONG nTemp, const CString& strStepKey, LONG,
                                         LONG nRows, CDPoint origin, int bShade, CString strTitle,
                                         CBasicConcInfo*, LONG)
{
  CKsarObj* pSite = GetSite(nTemp);
  if (!pDom || !pSite)
    return 0;
  // This entry is created for its m_pDrawGen, which draws the symbols, so it must outlive the loop
  // below.
  CKsarDBDrawStd entry(m_pPelmoOptionStd, m_pDataStd, m_pDBDataStd, -1, 1, 0, 1);
  const double s = m_nTableScale;
  // The given origin is the lower-left corner of a table of the requested rows.
  origin.y += static_cast<double>(nRows + 1) * 6.0 * s;

  CStringArray keys;
  pSite->GetArrInstruKeyByTypeInSppStep(strStepKey, keys);
  // One named instrument at this level is enough to add the description column. This has to be
  // settled before the columns are set.
  bool bTypeNames = false;
  for (const CKsarInstrumentation& item : SmartItems<const CKsarInstrumentation>(pSite->m_mapInstrumentation))
    if (item.GetKeyDataSppStep() == strStepKey && !item.GetTypeName().IsEmpty())
      bTypeNames = true;

  CSheetTable table(*this, *pDom, s, origin);
  CGridSkedraEx& grid = table.Grid();
  if (bTypeNames)
  {
    table.SetColumns({10, 30, 20, 50, 50});
    grid.SetMargin(6.0);
  }
  else
  {
    table.SetColumns({10, 30, 20, 50});
    grid.SetMargin(5.0);
  }
  const int nColumns = grid.GetColumnCount();
  grid.SetRowCount(static_cast<int>(std::max<LONG>(nRows, 1)));
  table.SetHeader({"모양", "명   칭", "개수"});
  if (bTypeNames)
    grid.SetTextMatrix(0, 3, "설   명");
  grid.SetTextMatrix(0, nColumns - 1, "비   고");

  // The point starts 9 below the top and drops 6 before each symbol. The first therefore lies 15
  // below, the middle of the row under the 12-high header, and 5 across, the middle of the first
  // column.
  CDPoint p(origin.x + 5.0 * s, origin.y - 9.0 * s);
  int row = 1;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarInstrumentation* pItem = pSite->GetInstrumentation(keys.GetAt(i));
    if (!pItem)
      continue;
    // The table hangs from its top edge, so added rows extend it below the requested corner.
    if (row >= grid.GetRowCount())
      grid.SetRowCount(row + 1);
    // The point moves only for instruments that are found, which keeps the symbols level with
    // their text rows.
    p.y -= 6.0 * s;
    entry.m_pDrawGen->DrawTelemeterShape(&grid, pItem->GetType(), p, 5.0, 0.0, nTemp);
    CString count;
    count.Format("%d EA", static_cast<int>(pSite->GetInstrumentationCount(strStepKey, pItem->GetType())));
    grid.SetTextMatrix(row, 1, pItem->GetTypeName());
    grid.SetTextMatrix(row, 2, count);
    if (bTypeNames)
      grid.SetTextMatrix(row, 3, pItem->GetTypeName());
    grid.SetTextMatrix(row, nColumns - 1, "");
    ++row;
  }
  // Unused rows are cut off, down to the header alone when the level has no instruments.
  if (row < grid.GetRowCount())
    grid.SetRowCount(row);
  table.SetRowHeights(6.0, 12.0);
  table.Finish(bShade, strTitle);
  return row;
}
