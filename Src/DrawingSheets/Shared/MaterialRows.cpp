// The grouped rows of the steel material tables.
#include "Shared/MaterialRows.h"

#include "Arrays.h"
#include "Shared/SheetTable.h"
#include "Site/TempJewon.h"
#include "Table/GridSkedraEx.h"

#include <cmath>

// Walks the take-off list in stored order and writes its records and class sub-totals into a grid,
// one table's rows per call. What must survive between calls sits in the series the caller passes,
// so a sheet's tables have to be filled in order with the same series. The lookup gives null for
// an index outside the list or an entry of another type, and both the group count and the row fill
// rely on that.
const CTempJewon* MaterialRecordAt(const CObArray& list, LONG i)
{
  return i >= 0 && i < list.GetSize() ? dynamic_cast<const CTempJewon*>(list.GetAt(i)) : nullptr;
}

// Compares neighbours only, so a class that comes back later counts again: classes A, A, B, A give
// 3.
LONG CountMaterialGroups(const CObArray& list)
{
  LONG nGroups = list.GetSize() > 0 ? 1 : 0;
  for (LONG i = 1; i < list.GetSize(); ++i)
  {
    const CTempJewon* a = MaterialRecordAt(list, i - 1);
    const CTempJewon* b = MaterialRecordAt(list, i);
    if (a && b && a->GetStringClassBig() != b->GetStringClassBig())
      ++nGroups;
  }
  return nGroups;
}

void FillGroupedMaterialRows(CGridSkedraEx& grid, int nRows, const CObArray& list, SMaterialSeries& series,
                             const std::function<void(int, const CTempJewon&)>& setRecord)
{
  auto subTotal = [&](int row)
  {
    grid.SetTextMatrix(row, 0, "Sub-Total");
    grid.SetTextMatrix(row, 5, FormatFixed3(series.dWeight));
    // The weight with extra stands under "할 증 률", as the sheets have always shown it.
    grid.SetTextMatrix(row, 6, FormatFixed3(series.dWeightTotal));
    grid.SetTextMatrix(row, 7, FormatFixed3(series.dBurying));
    grid.SetMergeCol(row, 0, 1, 1);
    // Cleared here so that the next class starts its sums from zero.
    series.dWeight = series.dWeightTotal = series.dBurying = 0.0;
  };
  const LONG nCount = static_cast<LONG>(list.GetSize());
  LONG nDrawn = 0;
  for (int row = 0; row < nRows; ++row)
  {
    // nDrawn counts list entries used up, not rows, because a sub-total row takes a row but no
    // record.
    const CTempJewon* pRec = MaterialRecordAt(list, series.nNext + nDrawn);
    if (series.nNext + nDrawn >= nCount)
    {
      // The list ended inside this table: the last class's sub-total, once.
      if (series.bClass)
        subTotal(row);
      // Stops a later call with the same series from writing the last sub-total again. If the
      // records exactly fill a table, bClass is still set and the next table opens with that
      // sub-total.
      series.bClass = FALSE;
      break;
    }
    if (!pRec)
    {
      ++nDrawn;
      continue;
    }
    const CString strClass = pRec->GetStringClassBig();
    if (!series.bClass)
    {
      series.bClass = TRUE;
      series.strClass = strClass;
    }
    if (strClass != series.strClass)
    {
      // The record is not used up: it comes round again on the next row, or on the next table's
      // first. With five rows, classes A, A, B give A, A, Sub-Total, B, Sub-Total.
      subTotal(row);
      series.strClass = strClass;
      continue;
    }
    setRecord(row, *pRec);
    // A single NaN or infinity would spoil the whole class sum, so such values are left out of it.
    if (std::isfinite(pRec->m_dWeight))
      series.dWeight += pRec->m_dWeight;
    if (std::isfinite(pRec->m_dWeightTotal))
      series.dWeightTotal += pRec->m_dWeightTotal;
    if (std::isfinite(pRec->m_dLengthBurying))
      series.dBurying += pRec->m_dLengthBurying;
    ++nDrawn;
  }
  series.nNext += nDrawn;
}
