// Benchmarks of the wall-analysis engine: a 25 m wall at 0.1 m division with six supports and
// thirteen stages (first excavation, then six times a support and the next excavation), timed per
// stage (whole analysis and with the result files), the same deck with five construction stages
// (slabs, a permanent wall with its back-fill, removals, the water rising, an apparent-pressure
// check), the same wall as an EXCAV deck with its listing, and one solve of the beam system alone.
#include "Analysis/WallAnalysis.h"
#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/ExcavDeckReader.h"
#include "Output/ExcavListingWriter.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"
#include "Solver/WallBeam.h"

#include "String.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{

constexpr int kStages = 13;
constexpr int kConstructionStages = 5;

// The deck: two soils, an H-pile wall, four struts and two anchors; with construction, two slabs,
// a permanent wall and five more stages.
std::string BenchDeck(bool construction = false)
{
  std::string deck = "PROJECT    benchmark\r\nUNIT       m\r\n"
                     "SOIL    1   fill\r\n           1.80 0.90 0.50 28.00 1500.00 0.50 28.00 1500.00\r\n"
                     "        2   sand\r\n           1.90 1.00 0.00 33.00 4000.00 0.00 33.00 5000.00\r\n"
                     "PROFILE   1  6.00  1  1\r\n          2 25.00  2  2\r\n"
                     "VWALL    1   25.00 0.0119000 0.0003672 21000000.00 1.80 0.90 0.30 0.00\r\n";
  const double depths[6] = {1.0, 3.5, 6.0, 8.5, 11.0, 13.5};
  for (int k = 0; k < 4; ++k)
  {
    CString line;
    line.Format("%s   %2d  %.3f 0.0119000 12.000 3.000 30.00 5.00 0.00 0.00\r\n", k == 0 ? "STRUT" : "     ",
                k + 1, depths[k]);
    deck += line.str();
  }
  for (int k = 0; k < 2; ++k)
  {
    CString line;
    line.Format("%s   %2d  %.3f 0.0004160 30.000 14.000 2.00 40.00 10.00 0.00\r\n",
                k == 0 ? "ANCHOR" : "      ", k + 1, depths[4 + k]);
    deck += line.str();
  }
  if (construction)
    deck += "SLAB     1   15.50 0.80 20.00\r\n         2    8.00 0.60 20.00\r\n"
            "WALL     1    1.00 16.00\r\nGAP  0.1\r\nEGAP     1000\r\n";
  deck += "DIVISION       0.10\r\nOUTPUT       0\r\n";
  deck += "STEP    1   excavation 1\r\n            BOTTOM  free\r\n            COULOMB  1.00  0.00  15.00\r\n"
          "            GWL  4.00  4.00  0.00\r\n            SURCHARGE  1.00  0.00\r\n"
          "            EXCAVATION  1.500\r\n";
  for (int k = 0; k < 6; ++k)
  {
    CString stage;
    stage.Format("STEP   %2d   support %d\r\n            CONSTRUCTION  %s  %d\r\n", 2 + 2 * k, k + 1,
                 k < 4 ? "STRUT" : "ANCHOR", k < 4 ? k + 1 : k - 3);
    // Each excavation stops half a metre below the next support level (the last at 16 m).
    stage.AppendFormat("STEP   %2d   excavation %d\r\n            EXCAVATION  %.3f\r\n", 3 + 2 * k, k + 2,
                       k < 5 ? depths[k + 1] + 0.5 : 16.0);
    deck += stage.str();
  }
  if (construction)
    deck +=
        "STEP   14   lower slab and wall\r\n            CONSTRUCTION  SLAB  1\r\n"
        "            CONSTRUCTION  WALL  1\r\n"
        "STEP   15   anchors removed\r\n            REMOVE  ANCHOR  2\r\n            REMOVE  ANCHOR  1\r\n"
        "STEP   16   upper slab\r\n            CONSTRUCTION  SLAB  2\r\n"
        "STEP   17   struts removed, water rising\r\n            REMOVE  STRUT  4\r\n"
        "            REMOVE  STRUT  3\r\n            GWL  2.00  2.00  0.00\r\n"
        "STEP   18   peck check\r\n            PECK  0.65  0.20  0.00  0.00  0.00  0.00\r\n";
  return deck + "END";
}

template <typename... A>
void AddLine(std::string& deck, ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... values)
{
  CString text;
  text.Format(format, values...);
  deck += text.str() + "\r\n";
}

// The bench wall as an EXCAV deck: the same soils, wall, supports and thirteen stages (an
// installation stage repeats the depth before it; depths are written negative downward), the tip
// 9 m below the last excavation.
std::string BenchExcavDeck()
{
  std::string deck = "bench.dat\r\nTITLE/  benchmark\r\nLAYER/        2\r\n";
  AddLine(deck, "%5d%10.2f%10.2f%10.3f%5.1f%10.3f%10.2f%5d%5.2f%10.2f", 1, 0.0, -6.0, 1.8, 10.0, 0.5, 28.0, 0, 0.2, 1500.0);
  AddLine(deck, "%5d%10.2f%10.2f%10.3f%5.1f%10.3f%10.2f%5d%5.2f%10.2f", 2, -6.0, -30.0, 1.9, 30.0, 0.0, 33.0, 0, 0.3, 4000.0);
  deck += "LOAD/         1\r\n";
  AddLine(deck, "%5d%10.1f%10.1f%10.2f%10.2f", 1, 0.0, 0.0, 1.0, 1.0);
  deck += "HPILE/        1\r\n";
  AddLine(deck, "%5d%5d %-20s%10.1f%10.1f%10.2f%10.2f%5.1f%5.2f", 1, 1, "H-300x300x10x15", 300.0, 300.0, 10.0, 15.0, 0.0, 1.0);
  AddLine(deck, "          %10.1f%10.2f%10.1f%10.1f%10.2f%10.2f", 2100000.0, 119.0, 3672.0, 1360.0, 13.1, 7.51);
  AddLine(deck, "ANCHOR/  6    0    240.00            STRUT%10d%5.1f%5.1f%5.3f%5.1f%5.1f%5d", 4, 0.0, 0.0, 0.0, 0.0, 0.0, 0);
  for (int k = 0; k < 2; ++k)
    AddLine(deck, "%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f", 2000000.0, 4.16, 14.0, 30.0, 0.0, 0.0);
  for (int k = 0; k < 4; ++k)
    AddLine(deck, "%5d            STRUT%5.1f%10.1f%10.2f%10.1f%10.2f%10.1f", k + 1, 0.0, 2100000.0, 119.0, 0.0, 12.0, 0.0);
  const double depths[6] = {1.0, 3.5, 6.0, 8.5, 11.0, 13.5};
  // Anchor rows first, then the struts; support k is installed in stage 2k + 2.
  for (int row = 0; row < 6; ++row)
  {
    const bool anchor = row < 2;
    const int k = anchor ? 4 + row : row - 2;
    AddLine(deck, "%5d%5d%10.2f%10.2f%10.2f%10.2f%10.2f%5d%5d%10.3f", row + 1, anchor ? row + 1 : row - 1, -depths[k],
         anchor ? 2.0 : 3.0, anchor ? 40.0 : 30.0, anchor ? 10.0 : 5.0, 0.0, 2 * k + 2, -1, 0.0);
  }
  deck += "WALE/         0    1\r\nWATER/      0\r\n";
  AddLine(deck, "%10.2f%10.2f%10.2f%10.2f", -4.0, -4.0, 1.0, 0.0);
  AddLine(deck, "BOTTOM/ %2d%5d%5d%5d%10.2f%5.2f%5.2f%5.2f%5.2f%5.2f%10.2f%5.2f", 0, 0, 0, kStages, 9.0, 0.0, 0.0, 0.0, 0.0,
       0.0, 0.0, 0.0);
  std::string stageDepths;
  double depth = 1.5;
  for (int i = 0; i < kStages; ++i)
  {
    // Odd stages (from the third) excavate half a metre below the next support, the last to 16 m.
    if (i > 0 && i % 2 == 0)
      depth = i / 2 < 6 ? depths[i / 2] + 0.5 : 16.0;
    CString value;
    value.Format("%10.3f", -depth);
    stageDepths += value.str();
    if (i % 8 == 7 || i + 1 == kStages)
    {
      deck += stageDepths + "\r\n";
      stageDepths.clear();
    }
  }
  for (int i = 0; i < kStages; ++i)
    AddLine(deck, "STEP/%5d%5d%5d%5d%5d%5d%5d%5d%10.3f%10.3f%10.3f", i + 1, i == 0 ? 1 : 0, 0, 0, 0, 0, 0, 0,
         i == 0 ? 15.0 : 0.0, 0.0, 0.0);
  return deck + "BACK/    0    0    0    0    0\r\nMETH/    0    0\r\n";
}

void BM_WallAnalysisPerStage(benchmark::State& state)
{
  CWallDeck deck = ReadWallDeck(BenchDeck());
  CheckWallDeck(deck);
  const CWallAnalysis analysis(deck);
  int iterations = 0, most = 0;
  for (auto _ : state)
  {
    std::vector<CWallStageResult> results = analysis.Run();
    benchmark::DoNotOptimize(results.data());
    iterations = most = 0;
    for (const CWallStageResult& r : results)
    {
      iterations += r.m_nIterations;
      most = std::max(most, r.m_nIterations);
    }
  }
  // Time per stage: the analysis of all thirteen stages divided by 13; the elasto-plastic
  // iterations (solves) of all stages, per stage and of the stage that took most.
  state.counters["stage"] = benchmark::Counter(kStages, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
  state.counters["iterations"] = iterations;
  state.counters["iterations/stage"] = static_cast<double>(iterations) / kStages;
  state.counters["most iterations"] = most;
}
BENCHMARK(BM_WallAnalysisPerStage)->Unit(benchmark::kMillisecond);

void BM_ConstructionDeckPerStage(benchmark::State& state)
{
  CWallDeck deck = ReadWallDeck(BenchDeck(true));
  CheckWallDeck(deck);
  const CWallAnalysis analysis(deck);
  int iterations = 0, most = 0;
  for (auto _ : state)
  {
    std::vector<CWallStageResult> results = analysis.Run();
    benchmark::DoNotOptimize(results.data());
    iterations = most = 0;
    for (const CWallStageResult& r : results)
    {
      iterations += r.m_nIterations;
      most = std::max(most, r.m_nIterations);
    }
  }
  // Time per stage over all eighteen stages; iterations per stage and of the stage that took most.
  const int stages = kStages + kConstructionStages;
  state.counters["stage"] =
      benchmark::Counter(stages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["iterations/stage"] = static_cast<double>(iterations) / stages;
  state.counters["most iterations"] = most;
}
BENCHMARK(BM_ConstructionDeckPerStage)->Unit(benchmark::kMillisecond);

void BM_WallRunWithResultFiles(benchmark::State& state)
{
  const std::string bytes = BenchDeck();
  for (auto _ : state)
  {
    CWallDeck deck = ReadWallDeck(bytes);
    CheckWallDeck(deck);
    const CWallAnalysis analysis(deck);
    const std::vector<CWallStageResult> results = analysis.Run();
    const std::string listing = WriteWallListing(analysis, results);
    const std::string totals = WriteWallTotals(analysis, results);
    benchmark::DoNotOptimize(listing.data());
    benchmark::DoNotOptimize(totals.data());
  }
  state.counters["stage"] = benchmark::Counter(kStages, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_WallRunWithResultFiles)->Unit(benchmark::kMillisecond);

// The EXCAV path of the same wall, read, analysed and listed: per stage it should stay within a
// tenth of the DAVOR run above (the analysis is the same; reading and writing must not dominate).
void BM_ExcavRunWithListing(benchmark::State& state)
{
  const std::string bytes = BenchExcavDeck();
  for (auto _ : state)
  {
    CWallDeck deck = ReadExcavDeck(bytes);
    CheckWallDeck(deck);
    const CWallAnalysis analysis(deck);
    const std::vector<CWallStageResult> results = analysis.Run();
    const std::string listing = WriteExcavListing(analysis, results);
    benchmark::DoNotOptimize(listing.data());
  }
  state.counters["stage"] = benchmark::Counter(kStages, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExcavRunWithListing)->Unit(benchmark::kMillisecond);

void BM_WallBeamSolve(benchmark::State& state)
{
  // The system of the last stage: 251 nodes, springs below 16 m, six supports.
  std::vector<double> depths;
  for (int i = 0; i <= 250; ++i)
    depths.push_back(0.1 * i);
  CWallBeamSystem sys;
  sys.Reset(depths);
  for (std::size_t e = 0; e + 1 < depths.size(); ++e)
  {
    sys.m_arrEI[e] = 4284.0;
    const bool below = depths[e] >= 16.0 - 1e-9;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      sys.m_arrLoad[e][g] = 0.3 * 1.9 * sys.GetGaussDepth(static_cast<int>(e), g);
      sys.m_arrSpring[e][g] = below ? 5000.0 : 0.0;
    }
  }
  for (int node : {10, 35, 60, 85, 110, 135})
  {
    sys.m_arrNodeSpring[static_cast<std::size_t>(node)] = 15000.0;
    sys.m_arrNodeForce[static_cast<std::size_t>(node)] = -10.0;
  }
  CWallBeamSolution sol;
  for (auto _ : state)
  {
    const bool ok = SolveWallBeam(sys, sol);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(sol.m_arrU.data());
  }
}
BENCHMARK(BM_WallBeamSolve)->Unit(benchmark::kMicrosecond);

} // namespace
