// Helpers of the engine tests: decks read, checked and analysed in process, the dense reference
// solver and peaks of stage results.
#pragma once

#include "Analysis/StageResult.h"
#include "Analysis/WallAnalysis.h"
#include "Deck/WallDeck.h"

#include <memory>
#include <string>
#include <vector>

namespace ksar::test
{

// A deck read, checked and analysed (the analysis keeps a reference to the deck beside it).
struct CEngineRun
{
  CWallDeck m_deck;
  std::unique_ptr<CWallAnalysis> m_pAnalysis;
  std::vector<CWallStageResult> m_arrResult;
};

// Reads, checks and analyses deck bytes; the engine's exceptions pass through.
std::unique_ptr<CEngineRun> AnalyseDeckBytes(const std::string& bytes);
// Checks and analyses a deck already read; the engine's exceptions pass through.
std::unique_ptr<CEngineRun> AnalyseWallDeck(CWallDeck deck);
// Analyses iterations randomly damaged copies of the seed decks in turn (truncations, damaged,
// inserted, lost and repeated bytes, from a generator seeded with rngSeed): each either runs, and
// then writes a listing and totals, or ends with the engine's own exception; anything else (a
// crash, another exception, a sanitizer report) fails the test. Returns how many ran.
int AnalyseDamagedDecks(const std::vector<std::string>& seeds, unsigned rngSeed, int iterations);

// Dense Gaussian elimination with partial pivoting: the independent reference for the banded
// solver and the solver of the small systems of the hand calculations.
std::vector<double> SolveDenseSystem(std::vector<std::vector<double>> a, std::vector<double> b);

// Largest magnitude of a quantity over the nodes of a stage, for relative tolerances.
double PeakOf(const CWallStageResult& r, double CWallNodeResult::*field);

} // namespace ksar::test
