// The embedment optimisation: the wall grows by the chosen step until the ratio passes, at most
// eleven runs, no step after the last run, and a run without results undoing the whole command.
#include "ExcavationStage/EmbedmentLoop.h"

#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr double kE0 = 2500.0;

// A run that reads the ratios in turn (the last one repeated); -1 a run without a depth check, -2
// a run that ends without results.
struct CScriptedRuns
{
  std::vector<double> ratios;
  std::vector<double> embedments; // the record's embedment at each run

  CEmbedmentRun operator()(const CKsarSoilElasticAnalySis& record, int n)
  {
    embedments.push_back(record.m_dEmbedLength);
    const double ratio = ratios[std::min<std::size_t>(static_cast<std::size_t>(n), ratios.size() - 1)];
    CEmbedmentRun run;
    run.bRead = ratio != -2.0;
    run.bHasRatio = ratio >= 0.0;
    run.dRatio = ratio;
    return run;
  }
};

} // namespace

TEST(EmbedmentLoop, StepsAreWhatTheItemsSay)
{
  EXPECT_EQ(GetEmbedmentStep(0), 100.0);
  EXPECT_EQ(GetEmbedmentStep(2), 300.0);
  EXPECT_EQ(GetEmbedmentStep(9), 1000.0);
}

TEST(EmbedmentLoop, RunsUntilTheRatioPasses)
{
  struct Case
  {
    const char* name;
    BOOL bOptimise;
    int nStepItem;
    double dPass;
    std::vector<double> ratios;
    EmbedmentLoopOutcome outcome;
    int nRuns;
    double dEmbedEnd;
    LONG nCheck;
  };
  // clang-format off
  const Case cases[] = {
    {"passes at the first run: the embedment stays",  TRUE, 2, 1.2, {1.25},            EmbedmentLoopOutcome::Passed,    1, kE0, 1},
    {"passes at the third run: two steps of 300 mm",  TRUE, 2, 1.2, {0.8, 1.0, 1.21},  EmbedmentLoopOutcome::Passed,    3, kE0 + 600, 1},
    {"never passes with 100 mm: eleven runs, no step after the last",
                                                      TRUE, 0, 1.2, {0.5},             EmbedmentLoopOutcome::NotPassed, 11, kE0 + 1000, 0},
    {"optimisation off runs once",                    FALSE, 2, 1.2, {0.5},            EmbedmentLoopOutcome::NotPassed, 1, kE0, 0},
    {"the ratio equal to the factor passes",          TRUE, 0, 1.2, {1.2},             EmbedmentLoopOutcome::Passed,    1, kE0, 1},
    {"a factor of 1.5 fails a ratio of 1.3",          TRUE, 9, 1.5, {1.3, 1.3, 1.6},   EmbedmentLoopOutcome::Passed,    3, kE0 + 2000, 1},
    {"no depth check read: the loop stops",           TRUE, 0, 1.2, {0.5, -1},         EmbedmentLoopOutcome::NoRatio,   2, kE0 + 100, 0},
    {"a run cancelled in run 4 restores the start",   TRUE, 0, 1.2, {0.5, 0.6, 0.7, -2}, EmbedmentLoopOutcome::RunEnded, 4, kE0, 1},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarSoilElasticAnalySis record;
    record.m_dEmbedLength = kE0;
    record.m_nCheckEmbed = 1; // the check of an earlier command
    CScriptedRuns runs{c.ratios, {}};
    int nRuns = 0;
    const EmbedmentLoopOutcome outcome = RunEmbedmentLoop(
        record, c.bOptimise, GetEmbedmentStep(c.nStepItem), c.dPass, [&](int n) { return runs(record, n); },
        nRuns);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(nRuns, c.nRuns);
    EXPECT_EQ(static_cast<int>(runs.embedments.size()), c.nRuns);
    EXPECT_EQ(record.m_dEmbedLength, c.dEmbedEnd);
    EXPECT_EQ(record.m_nCheckEmbed, c.nCheck);
    // Each run analyses the embedment of the step before it.
    for (std::size_t i = 1; i < runs.embedments.size(); ++i)
      EXPECT_EQ(runs.embedments[i] - runs.embedments[i - 1], GetEmbedmentStep(c.nStepItem));
  }
}

TEST(EmbedmentLoop, RunAskingToStopEndsTheLoopWithoutAStep)
{
  CKsarSoilElasticAnalySis record;
  record.m_dEmbedLength = kE0;
  int nRuns = 0;
  const auto stopAtSecond = [&](int n)
  {
    CEmbedmentRun run;
    run.bRead = run.bHasRatio = TRUE;
    run.dRatio = 0.5;
    run.bStop = n == 1;
    return run;
  };
  EXPECT_EQ(RunEmbedmentLoop(record, TRUE, 100.0, 1.2, stopAtSecond, nRuns), EmbedmentLoopOutcome::NotPassed);
  EXPECT_EQ(nRuns, 2);
  EXPECT_EQ(record.m_dEmbedLength, kE0 + 100.0);
}
