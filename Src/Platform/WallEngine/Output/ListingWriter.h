// The listing (".out") of an analysed deck, laid out for the analysis interface's listing reader.
//
// Before the first stage: a banner, the unit system, the model as the engine took it (sections,
// layers, soils, supports with their spring stiffness), the warnings and, unless the deck says
// NO - ECHO, its lines. Then per stage, numbered 1..N in deck order:
//   " Step No.  %2d   <title>"         (the title from byte 16 also for stages 100 and beyond)
//   "   EXCAVATION DEPTH %8.3f m"          (the cumulative depth of the stage)
//   the stage's conditions, supports in place with their forces, the equilibrium,
//   the node table: node (0-3), depth (5-9), byte 10 blank, then fields of widths 8, 9, 9, 9, 9
//   and 12: earth pressure, displacement (mm), subgrade reaction, shear, moment, net water
//   pressure; node 1 is depth 0.00 (the wall top), depths increase to the tip;
//   " Note : ..." closing the stage.
// Shear and moment are printed with the opposite sign: the reader negates them back to M
// positive when the excavation-side face is in tension and V = dM/dz. Column 8 is not printed.
// No other line carries the reader's markers.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallAnalysis.h"

#include <functional>
#include <string>
#include <vector>

// The listing as CP949 bytes with CR LF line ends. Throws CWallAnalysisException when a value
// does not fit its column, CWallCancelledException when isCancelled answers true (asked per stage).
std::string WriteWallListing(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results,
                             const std::function<bool()>& isCancelled = {});
// The settlement lines of a stage with m_bSettlement (the Sw line, six distances from byte 17 and
// six settlements from byte 16), shared with the EXCAV listing.
void WriteWallSettlement(std::string& out, const CWallStageResult& r);
