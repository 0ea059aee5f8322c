// The grouped rows of the steel material tables: records in list order with a "Sub-Total" row where
// the member class changes and after the last record, the sums carried from table to table.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>

class CGridSkedraEx;
class CObArray;
class CTempJewon;

// The running state of one sheet's tables: the next record, the class in progress and its sums.
struct SMaterialSeries
{
  LONG nNext = 0;
  BOOL bClass = FALSE;
  CString strClass;
  double dWeight = 0.0;
  double dWeightTotal = 0.0;
  double dBurying = 0.0;
};

// Record i of the take-off list; null outside it or for an entry that is not a record.
const CTempJewon* MaterialRecordAt(const CObArray& list, LONG i);
// 1 + the places where the class text changes between consecutive records; 0 for an empty list.
LONG CountMaterialGroups(const CObArray& list);
// Rows 0 .. nRows - 1 of the grid from the series' next record: each record through setRecord, a
// "Sub-Total" row (weight, weight with extra under "할 증 률", buried quantity; columns 0 and 1
// merged) where the class changes and, once, after the last record.
void FillGroupedMaterialRows(CGridSkedraEx& grid, int nRows, const CObArray& list, SMaterialSeries& series,
                             const std::function<void(int, const CTempJewon&)>& setRecord);
