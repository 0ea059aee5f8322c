// The sheet-pile records of one wall: per station one record of the first section and, by the
// sheet pile's box type, records of the second section at some stations.
#pragma once

#include "Types.h"

class CObArray;
class CDBMatSheetPile;
class CString;

// Whether the station at 0-based position i carries a second-section record: box type 1 at every
// station, 2 at odd positions, 3 (and any other type above 2) where i mod 4 is 2 or 3; type 0 never.
BOOL IsSheetPileSecondAt(LONG nBoxType, INT_PTR i);

// Appends to list, for every station length (m, already rounded) in order, a record of the first
// section (unit weight rounded down) and, where IsSheetPileSecondAt holds, one of the second
// section (unit weight not rounded); box type 0 uses only the first section with its thickness in
// T1. Records of length 0 are not listed (a second-section record follows only a listed first one).
void AddSheetPileRecords(CObArray& list, const double* pLengths, INT_PTR nStations, LONG nBoxType,
                         const CDBMatSheetPile& first, const CDBMatSheetPile& second, LONG nGroupIndex,
                         const CString& strWallKey, double dRatePercent);
