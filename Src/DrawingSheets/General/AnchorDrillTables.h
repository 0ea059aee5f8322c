// The one listing of the anchor drilling tables: every earth anchor of a wall group's walls, by
// wall in group order, by support level in level-map order and by anchor in the level's order, with
// the lengths its bore runs through the four ground classes. The general sheet's tables and the
// standard sheet's drilling table render slices of it.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <array>
#include <vector>

class CKsarObj;
class CPelmoOptionStd;
class CSkedra;

inline constexpr int kAnchorGroundClasses = 4; // soil, weathered rock, soft rock, hard rock
inline constexpr LONG kGeneralTableEnv = 52;    // the general sheets' table environment

struct SAnchorDrillRow
{
  LONG nWall = 0;   // index into SAnchorDrillRows::walls
  LONG nLevel = 0;  // the support level's number (from 0)
  LONG nNumber = 0; // the anchor's number within its level on this wall, from 1
  std::array<double, kAnchorGroundClasses> lengths{};
};

struct SAnchorDrillWall
{
  CString strKey;
  CString strName;
  std::array<double, kAnchorGroundClasses> sums{}; // over its measured anchors
};

struct SAnchorDrillRows
{
  std::vector<SAnchorDrillWall> walls; // the group's walls that carry anchors, in group order
  std::vector<SAnchorDrillRow> rows;   // the measured anchors in listing order
  std::array<double, kAnchorGroundClasses> total{};
  // Every anchor of those walls, measured or not (an anchor without a position or geological
  // column has no row but still takes a table row).
  LONG nAnchors = 0;
};

// The row counts of the tables of A anchors on Wn walls (one sub-total row each, one total row) at
// R rows a table (at least 1); fewer anchors than R go into one table, even when the sums make it
// longer than R.
std::vector<LONG> SplitAnchorTables(LONG nAnchors, LONG nWalls, LONG R);

// The row counts of the tables of a listing at the option's rows a table (0 or less: 40).
std::vector<LONG> SplitAnchorTables(const SAnchorDrillRows& rows, LONG nOptionRows);

// The listing of group g of the site. An anchor without a geological column is first given the
// columns of the site's anchors (stored with them). Empty without walls or without a data root.
SAnchorDrillRows CollectAnchorDrillRows(CKsarObj& site, LONG g);

// The one-row header of a table (8 columns, "구분" over the first three) with its upper-left corner
// at the origin on the table canvas, whose dimension scale s sizes it; the point where the body
// starts. The grid takes the table environment nEnvTable, its outline the frame environment.
CDPoint DrawAnchorDrillHeader(const CPelmoOptionStd& env, CSkedra& table, const CDPoint& origin,
                              LONG nEnvTable = kGeneralTableEnv);
// Lines nFrom .. of the listing (anchor rows, each wall's sub-total after its last anchor, the total)
// in a body of nRows rows at the origin: "%d단" merged over a level's rows, the wall's name over
// its rows, a wall's sub-total that did not fit opening the next table; the point below it.
CDPoint DrawAnchorDrillBody(const CPelmoOptionStd& env, CSkedra& table, const SAnchorDrillRows& rows,
                            LONG nFrom, LONG nRows, const CDPoint& origin, LONG nEnvTable = kGeneralTableEnv);
