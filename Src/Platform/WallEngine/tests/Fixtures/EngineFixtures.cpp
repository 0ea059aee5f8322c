// Engine test helpers: the in-process engine, the dense reference solver and stage peaks.
#include "Fixtures/EngineFixtures.h"

#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/WallDeckException.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"
#include "WallEngineErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

namespace ksar::test
{

// Turns deck text into analysed results for the tests: bytes are parsed into a deck, the deck is
// checked, analysed and kept with its results in one CEngineRun. AnalyseDamagedDecks sends mutated
// text down that same path and counts what gets through. The dense solver and the peak helper
// stand apart from it, work on their arguments alone and share no state.
std::unique_ptr<CEngineRun> AnalyseDeckBytes(const std::string& bytes)
{
  return AnalyseWallDeck(ReadWallDeck(bytes));
}

std::unique_ptr<CEngineRun> AnalyseWallDeck(CWallDeck deck)
{
  auto run = std::make_unique<CEngineRun>();
  // The deck moves into the heap object before the analysis is built, because the analysis refers
  // to m_deck; its address stays the same when run is returned.
  run->m_deck = std::move(deck);
  CheckWallDeck(run->m_deck);
  run->m_pAnalysis = std::make_unique<CWallAnalysis>(run->m_deck);
  run->m_arrResult = run->m_pAnalysis->Run();
  return run;
}

int AnalyseDamagedDecks(const std::vector<std::string>& seeds, unsigned rngSeed, int iterations)
{
  std::mt19937 rng(rngSeed);
  const char* tokens[] = {"0",
                          "-1",
                          "1e308",
                          "nan",
                          "STEP 9 x",
                          "END",
                          "CONSTRUCTION STRUT 1",
                          "REMOVE ANCHOR 1",
                          "EXCAVATION 99",
                          ",",
                          "9999999999",
                          "DIVISION 0.00001",
                          "\xb0\xa1",
                          "GWL -1 -1 0"};
  int accepted = 0;
  for (int iteration = 0; iteration < iterations; ++iteration)
  {
    // Needs at least one seed, as the index is taken modulo the count: with 3 seeds, iteration 4
    // starts from seed 1.
    std::string deck = seeds[static_cast<std::size_t>(iteration) % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 3);
    // A truncation at position 0 empties the deck, and the remaining edits then stop, since the
    // position below is taken modulo the size.
    for (int e = 0; e < edits && !deck.empty(); ++e)
    {
      const std::size_t pos = rng() % deck.size();
      switch (rng() % 5)
      {
      case 0:
        deck.resize(pos); // truncation
        break;
      case 1:
        deck[pos] = static_cast<char>(rng() % 256); // a damaged byte
        break;
      case 2:
        deck.insert(pos, tokens[rng() % std::size(tokens)]);
        break;
      case 3:
        deck.erase(pos, std::min<std::size_t>(deck.size() - pos, rng() % 40)); // lost bytes
        break;
      default:
      {
        const std::size_t end = deck.find('\n', pos);
        deck.insert(pos, deck.substr(pos, end == std::string::npos ? 20 : end - pos)); // a repeated piece
        break;
      }
      }
    }
    try
    {
      const auto run = AnalyseDeckBytes(deck);
      // Counted as soon as the analysis succeeds, before the writers run.
      ++accepted;
      EXPECT_FALSE(WriteWallListing(*run->m_pAnalysis, run->m_arrResult).empty());
      EXPECT_FALSE(WriteWallTotals(*run->m_pAnalysis, run->m_arrResult).empty());
    }
    catch (const CWallDeckException&)
    {
    }
    catch (const CWallAnalysisException&)
    {
    }
  }
  return accepted;
}

// Both arguments are copies, so callers can go on using theirs after the elimination has
// overwritten these. The matrix must be square and non-singular.
std::vector<double> SolveDenseSystem(std::vector<std::vector<double>> a, std::vector<double> b)
{
  const std::size_t n = b.size();
  for (std::size_t c = 0; c < n; ++c)
  {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
        p = r;
    std::swap(a[c], a[p]);
    std::swap(b[c], b[p]);
    for (std::size_t r = c + 1; r < n; ++r)
    {
      const double f = a[r][c] / a[c][c];
      for (std::size_t k = c; k < n; ++k)
        a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  // The test compares before decrementing, so the unsigned index runs from n - 1 to 0 without
  // wrapping.
  for (std::size_t i = n; i-- > 0;)
  {
    double s = b[i];
    for (std::size_t k = i + 1; k < n; ++k)
      s -= a[i][k] * x[k];
    x[i] = s / a[i][i];
  }
  return x;
}

double PeakOf(const CWallStageResult& r, double CWallNodeResult::*field)
{
  double peak = 0;
  for (const CWallNodeResult& n : r.m_arrNode)
    peak = std::max(peak, std::fabs(n.*field));
  return peak;
}

} // namespace ksar::test
