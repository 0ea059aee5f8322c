// The quantity table of one catalogue member's own material list, with its grand total.
#include "Set/KsarOutDrawStd.h"

#include "Fabrication/VolumnBM.h"
#include "Shared/SheetTable.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

// Returns the index of the first record not reached, which can serve as nFirst for a continuation
// table, or 0 when there is no drawing or no record. Reaching the record count means the total
// line was drawn.
LONG CKsarOutDrawStd::DrawBMTable(CSkedra* pDom, LONG nFirst, LONG nLines, CDPoint origin,
                                  const CTypedPtrArray<CObArray, CVolumnBM*>& records, int bShade,
                                  CString strTitle, CBasicConcInfo*, LONG)
{
  const LONG nCount = static_cast<LONG>(records.GetSize());
  if (!pDom || nCount == 0)
    return 0;
  nFirst = std::max<LONG>(nFirst, 0);
  const double s = m_nTableScale;
  CSheetTable table(*this, *pDom, s, origin);
  CGridSkedraEx& grid = table.Grid();
  grid.TextOut(origin.x + 165.0 * s, origin.y + 4.5 * s, "(개소당)");
  const double u = 1.5;
  table.SetColumns({20 * u, 28 * u, 12 * u, 10 * u, 15 * u, 15 * u, 15 * u});

  // The lines are cut to the remaining records plus one for the total. With 10 records and nFirst
  // 6, four are left, so a request for 20 lines becomes 5 and the grid gets 6 rows with its
  // header.
  const LONG nLeft = nCount - nFirst;
  if (nLines > nLeft + 1)
    nLines = nLeft + 1;
  nLines = std::max<LONG>(nLines, 0);
  grid.SetRowCount(static_cast<int>(nLines) + 1);
  grid.SetMargin(5.0);
  table.SetHeader(
      {"공 종", "규 격\n(mm)", "길 이\n(M)", "개 수", "개당중량\n(Kgf/ea)", "총중량\n(Kgf)", "비 고\n(+10%)"},
      {9, 17, 17, 9, 17, 17, 17});

  double dWeight = 0.0, dWeightAdd = 0.0;
  LONG nRecord = nFirst;
  int row = 1;
  for (; row <= nLines && nRecord < nCount; ++row, ++nRecord)
  {
    // A null record still uses up its row, which stays blank, because the loop header advances
    // both counters.
    const CVolumnBM* p = records.GetAt(nRecord);
    if (!p)
      continue;
    grid.SetTextMatrix(row, 0, p->m_strName);
    grid.SetTextMatrix(row, 1, p->m_strSpec);
    // When the length formats to nothing, the record's note takes its place in the column.
    const CString strLength = FormatPositive3(p->m_dLength);
    grid.SetTextMatrix(row, 2, strLength.IsEmpty() ? p->m_strNote : strLength);
    CString strCount;
    if (p->m_nCount >= 1)
      strCount.Format("%d", static_cast<int>(p->m_nCount));
    grid.SetTextMatrix(row, 3, strCount);
    grid.SetTextMatrix(row, 4, FormatPositive3(p->m_dUnitWeight));
    grid.SetTextMatrix(row, 5, FormatPositive3(p->m_dWeight));
    grid.SetTextMatrix(row, 6, FormatPositive3(p->m_dWeightAdd));
    // One infinite or NaN weight would spoil the whole sum, so such values are left out of the
    // totals.
    if (std::isfinite(p->m_dWeight))
      dWeight += p->m_dWeight;
    if (std::isfinite(p->m_dWeightAdd))
      dWeightAdd += p->m_dWeightAdd;
  }
  // Three records on three lines leave row at 4 with 4 grid rows, so a fifth is added for the
  // total. If the lines run out before the records, no total is written.
  if (nRecord == nCount)
  {
    // The list ended here: the total line follows the last record, on a row of its own when the
    // records filled every line.
    if (row >= grid.GetRowCount())
      grid.SetRowCount(row + 1);
    grid.SetTextMatrix(row, 0, "총   계");
    grid.SetMergeCol(row, 0, 1, 1);
    grid.SetTextMatrix(row, 2, "", 12);
    grid.SetTextMatrix(row, 3, "");
    grid.SetTextMatrix(row, 4, "");
    grid.SetTextMatrix(row, 5, FormatPositive3(dWeight));
    grid.SetTextMatrix(row, 6, FormatPositive3(dWeightAdd));
    grid.SetRowCount(row + 1);
  }
  table.SetRowHeights(9.0, 18.0);
  table.Finish(bShade, strTitle);
  return nRecord;
}
