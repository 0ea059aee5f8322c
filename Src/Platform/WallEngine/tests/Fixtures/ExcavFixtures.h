// The EXCAV deck of the engine tests' propped H-pile wall and the DAVOR deck of the same wall,
// both written by hand after the card meanings, for the engine's tests and the analysis
// interface's read-back of the EXCAV listing.
#pragma once

#include "Fixtures/EngineFixtures.h"

#include <memory>
#include <string>
#include <vector>

namespace ksar::test
{

// A propped H-pile wall: two layers, a surcharge and a strip load, water behind the wall, one
// prestressed anchor (installed in stage 3) and one strut (installed in stage 2, removed in stage
// 4), four stages. One entry per line, without line ends; entry k is line k + 1.
std::vector<std::string> ExcavWallLines();
// The DAVOR deck of the same wall, one entry per line.
std::vector<std::string> ExcavWallDavorLines();
// The lines joined with CR LF after each.
std::string JoinDeckLines(const std::vector<std::string>& lines);
// Reads, checks and analyses EXCAV deck bytes; the engine's exceptions pass through.
std::unique_ptr<CEngineRun> AnalyseExcavDeckBytes(const std::string& bytes);

} // namespace ksar::test
