// Where the pile drilling tables of a standard site go. They keep their place right of the tables
// along the top of the second sheet when all of them fit there in one row and nothing along the top
// reaches that corner; otherwise they fill sheets of their own ("가시설 표준 설계 요령(3)" on), row by
// row inside the frame, each table as wide as the sheet allows.
#pragma once

#include "General/PileTables.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

class CKsarObj;
class COutDrawingOptionData;

// clang-format off
// Bits of a site's standard flag word for the second sheet's tables.
inline constexpr DWORD kStandardMaterial    = 0x20;
inline constexpr DWORD kStandardAnchorDrill = 0x40;
inline constexpr DWORD kStandardPileDrill   = 0x80;
// The A1 frame's right edge and the clearance the standard sheets' pieces keep from it (paper mm).
inline constexpr double kStandardFrameRight     = 831.0;
inline constexpr double kStandardFrameClearance = 10.0;
// The pile drilling table's paper sizes (mm): twelve rows of 16, the heading column 5 + 20 wide,
// a pile or sum column 10.
inline constexpr double kPileRowHeight  = 16.0;
inline constexpr double kPileHeadWidth0 = 5.0;
inline constexpr double kPileHeadWidth1 = 20.0;
inline constexpr double kPileColWidth   = 10.0;
// clang-format on

// A rectangle of a sheet in paper mm (y up).
struct SPaperArea
{
  double left = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double top = 0.0;
};

// One table of the plan: its piles, how its columns are sized, its sheet (0 the second sheet, k the
// k-th sheet of its own) and its upper-left corner in paper mm.
struct SPlacedPileTable
{
  SPileTable table;
  EPileColumns layout = EPileColumns::Fixed;
  LONG nSheet = 0;
  CDPoint topLeft;
};

// The second sheet's corner right of the tables along its top, and the table area of a sheet of its own.
SPaperArea SecondSheetPileArea();
SPaperArea PileSheetArea();

// The tables of widths (paper mm, each at most the area's width) laid out from sheet nFirstSheet:
// left to right 10 mm apart while a table fits, then a row further down by the row height and the
// gap; a row below the area's bottom starts the next sheet.
std::vector<SPlacedPileTable> FlowPileTables(const std::vector<SPileTable>& tables,
                                             const std::vector<double>& widths, const SPaperArea& area,
                                             double rowHeight, double rowGap, LONG nFirstSheet);

// The fixed-width tables of n piles at the option's c columns a table, lowered to what the width
// (paper mm) holds (at least the two columns of one pile and its sub-total).
std::vector<SPileTable> SplitPileTablesToWidth(LONG n, LONG c, double width);

// The material table's blocks at the option's rows (its take-off built when empty, as the sheet
// draws it).
LONG CountMaterialBlocks(CKsarObj& site, const COutDrawingOptionData& opt);

// Whether the material and anchor drilling tables along the top of the second sheet stay left of
// the pile tables' corner: at most one block of each (built the way the sheet draws them).
bool SecondSheetCornerFree(CKsarObj& site, const COutDrawingOptionData& opt);

// The plan of the site's current pile records on a sheet at 1 : S: the option's columns (or one
// table under the profile option) on the second sheet when they fit its corner and bCornerFree,
// else on sheets of their own.
std::vector<SPlacedPileTable> PlanStandardPileTables(const CKsarObj& site, const COutDrawingOptionData& opt,
                                                     double S, bool bCornerFree);

// The number of sheets of their own the plan takes (0 when everything stays on the second sheet).
LONG CountPileSheets(const std::vector<SPlacedPileTable>& plan);

// The site's pile records rebuilt the way the second sheet draws them (the first profile option's
// walls, or every wall without one) and the plan of their tables; empty without bit 0x80.
std::vector<SPlacedPileTable> RebuildAndPlanPileTables(CKsarObj& site, const COutDrawingOptionData& opt,
                                                       double S);
