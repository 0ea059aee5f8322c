// How the steel material tables of one sheet kind fill their sheets: a row of tables from the left of
// the sheet, as many side by side as fit inside the frame and clear of its title block; the tables
// that do not fit continue on sheets of their own.
#pragma once

#include "Types.h"

// Where the tables stand, in drawing units of the sheet at 1 : S: the first table's left edge (not
// scaled), the tables' top (x S), the gap between two tables (x S) and a table's width (x S).
inline constexpr double kMaterialFirstTableX = 3500.0;
inline constexpr double kMaterialTableTop = 470.0;
inline constexpr double kMaterialTableGap = 47.0;
inline constexpr double kMaterialTableWidth = 260.0; // 8 columns: 30, 50, then six of 30

// The left edge of the table after the one whose right edge is dRight (drawing units at 1 : S).
double NextMaterialTableX(double dRight, double S);

struct SMaterialSheetPlan
{
  LONG nRowsPerTable = 1;   // the option's rows, fewer when the frame is not that high
  LONG nTablesPerSheet = 1; // at least one
  LONG nSheets = 1;         // at least one, also for an empty list
};

// The plan of nTotalRows body rows at nRowsOption rows per table, each row dRowHeight drawing units
// high (the header one row more), on a sheet at 1 : S.
SMaterialSheetPlan PlanMaterialSheets(double S, double dRowHeight, LONG nRowsOption, LONG nTotalRows);
