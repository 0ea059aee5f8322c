// The totals (".tot") of an analysed deck, laid out for the analysis interface's summary reader.
//
// "Min and Max of Pile Force": one row per stage, the stage number (0-2) and nine values in
// fields at 4 (8 wide), 12 (9), 21 (7), 28 (9), 37 (7), 44 (9), 53 (7), 60 (9), 69 (7): the
// displacement of largest magnitude (mm), then the largest moment and its depth, the smallest
// moment and its depth, the largest shear and its depth, the smallest shear and its depth, per
// metre of wall with M positive when the excavation-side face is in tension and V = dM/dz (the
// reader takes these as printed); a "Note" line ends the table.
// "Strut Force" and "Anchor Force" (only when the deck has such supports): blocks of at most nine
// supports in deck order, each under a heading whose last three characters give the highest
// support number of the block; rows of the stage number, the excavation depth and the force along
// each member (per member, 0 when not installed or removed), forces from byte 11 (struts) or 12
// (anchors) in 7-byte fields; a "Note" line ends the table.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallAnalysis.h"

#include <string>
#include <vector>

// Supports per block of a force table: nine 7-byte fields keep a line within 80 bytes.
inline constexpr int WALL_FORCES_PER_BLOCK = 9;

// The totals as CP949 bytes with CR LF line ends. Throws CWallAnalysisException when a value does
// not fit its field.
std::string WriteWallTotals(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results);
