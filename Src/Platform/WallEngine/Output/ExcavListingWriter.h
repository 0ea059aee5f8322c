// The EXCAV listing (".out") of an analysed EXCAV deck, laid out for the analysis interface's
// EXCAV readers: a few heading lines, the four node tables (earth pressure, displacement, shear
// force, moment; one row per node from the top: "%5d" node, "%8.3f" depth negative downward, one
// field of 8 per stage and a last one with the value of largest magnitude, closed by "  Next
// Page"), the settlement lines of the last stage, the support reaction table (anchors, then
// struts: the member force along its axis per stage, then the largest magnitudes) and "THE END".
// Values in tonf, tonf·m, tonf/m² and mm, shear and moment in the engine's own sign.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallAnalysis.h"

#include <functional>
#include <string>
#include <vector>

// The listing as CP949 bytes with CR LF line ends. Throws CWallAnalysisException (naming the stage
// and quantity) when a value does not fit its field even without decimals, CWallCancelledException
// when isCancelled answers true (asked per table).
std::string WriteExcavListing(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results,
                              const std::function<bool()>& isCancelled = {});
