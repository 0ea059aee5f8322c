// Merging of neighbouring grid cells that show the same text (header rows and label columns).
#pragma once

#include "Grid/GridCells.h"

// Inside the rectangle (cut to the grid), joins neighbouring cells of equal, non-empty text:
// first runs along each row (when horizontal), then runs of equal rows over those that cover the
// same columns with the same text (when vertical). Bound cells never join. Merges whose first cell
// lies in the rectangle are removed first. format -1 keeps the cells' formats; any other value is
// given to every cell of a merge made.
void MergeEqualTexts(CGridCells& cells, int firstRow, int lastRow, int firstCol, int lastCol, BOOL horizontal,
                     BOOL vertical, int format);
