// The splitters of the pile drilling tables: how many tables a list of piles takes at a column
// count, which piles each holds and which ones close with the sub-total and the total column. The
// general sheet's tables and the standard sheet's drilling table both split with them.
#pragma once

#include "Types.h"

#include <vector>

class CGridSkedraEx;
class CKsarDataStd;
class CKsarObj;
class CKsarPile;

struct SPileTable
{
  LONG nFirst = 0;     // the table's first pile
  LONG nCols = 0;      // its columns: the piles and one or two sum columns
  BOOL bTotal = FALSE; // it ends with the sub-total and the total column (else the sub-total only)
};

// The tables of n piles at c columns a table (c at least 2 and at most n + 2): each next table
// starts c - 1 piles further; a list that fills its tables exactly gets a last table of the two sums.
// bOneTable: one table of all piles. No table for n <= 0.
std::vector<SPileTable> SplitPileTables(LONG n, LONG c, BOOL bOneTable);

struct SMidPileTable
{
  LONG nFirst = 0;
  LONG nPiles = 0; // its pile columns
  BOOL bSubTotal = FALSE;
  BOOL bTotal = FALSE;
};

// The middle-pile tables of N piles at C pile columns a table (C at least 1): a table that reaches
// the last pile carries the total, and the sub-total too unless it is the only table. A list that
// fills its tables exactly gets no further table: the last one already ends with both sums.
std::vector<SMidPileTable> SplitMidPileTables(LONG N, LONG C);

// The pile columns a middle-pile table takes: the option's count, no more than fit a room of dRoomMm
// paper mm beside the 27 mm label columns and the two 15 mm sum columns at 15 mm a pile; at least one.
LONG FitMidPileColumns(LONG nOption, double dRoomMm);

// How the middle-pile tables of N piles fill their sheets. The tables stand 10 mm inside the frame's
// binding margin (35 mm), side by side 10 mm apart as many as fit the frame's width; the first sheet
// holds the plan and one row of tables under it, each further sheet as many rows (240 mm high,
// 10 mm apart) as fit from 3 mm under the frame's top down to the frame (to the title block when a
// row reaches over it).
struct SMidPileSheetPlan
{
  LONG nPilesPerTable = 1;
  LONG nAcross = 1;       // tables a row
  LONG nRows = 1;         // rows on a further sheet
  LONG nSheets = 1;       // the first and the further sheets
  double dFloorMm = 13.0; // the lowest a row may reach (paper mm)
};
// nOptionColumns: the option's piles a table (0 or less: 60).
SMidPileSheetPlan PlanMidPileSheets(LONG N, LONG nOptionColumns);
// The sheets of the site's middle-pile tables.
LONG CountMidPileSheets(CKsarObj& site, CKsarDataStd& data, LONG nOptionColumns);

// The twelve row labels of a pile drilling table, rows 0 and 8-11 named by the caller's first row
// ("측점" or "NO.") and the table's own labels, rows 3-7 the ground classes under the merged
// "천공길이"; every row rowHeight high, the two columns w0 and w1 wide (drawing units).
void FillDrillTableHead(CGridSkedraEx& grid, const char* szFirstRow, double rowHeight, double w0, double w1);

// How the columns of a pile drilling table are sized: 10 u each (the grid's dimension scale), or
// under a longitudinal section by the piles' spacings (model length, mm), a single pile keeping the
// default. UnderProfile: every column the first spacing, then column j the mean of the spacing
// before pile j - 1 and the one before pile j. UnderProfileCentred: column j the mean of pile j's
// own two spacings (the site's last pile keeping the first), and each pile's texts moved towards
// its wider spacing by a quarter of their difference.
enum class EPileColumns
{
  Fixed,
  UnderProfile,
  UnderProfileCentred
};

// The columns of one table of the site's pile records on the grid (12 rows): piles nFirst .. with
// the sub-total column and, for the last table, the total column (rows 1-11 of the sums); "%.3f",
// "-" for 0 from row 3. The table's piles are added to the running total; returns the grid's width.
double FillDrillTableBody(CGridSkedraEx& grid, const CKsarObj& site, LONG nFirst, LONG nCols,
                          EPileColumns layout, CKsarPile& total);

// The site's pile length records deleted and rebuilt for the profile; their count.
LONG RebuildPileRecords(CKsarObj& site, LONG nProfile);
