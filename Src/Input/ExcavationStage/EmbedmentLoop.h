// The embedment optimisation of an excavation-stage analysis: the analysis is repeated with the
// wall lengthened by a fixed step until its embedment check passes, at most eleven times.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <functional>

class CKsarSoilElasticAnalySis;

// At most a first run and ten reruns.
inline constexpr int kMaxEmbedmentRuns = 11;

// The step (mm) of item nItem of the step combo: "100 mm" (item 0) adds 100 ... "1 Meter" (item 9)
// adds 1000.
double GetEmbedmentStep(int nItem);

// What one run of the loop gave.
struct CEmbedmentRun
{
  BOOL bRead = FALSE;     // the run ended with its results read; FALSE ends the loop
  BOOL bHasRatio = FALSE; // the results hold a depth check
  double dRatio = 0.0;    // its safety ratio (passive over active)
  BOOL bStop = FALSE;     // the run asks to stop after it (the wall reached below the last layer)
};

enum class EmbedmentLoopOutcome : std::int32_t
{
  Passed = 0,    // the ratio reached the required one
  NotPassed = 1, // it did not (optimisation off, a stop, or every run used)
  NoRatio = 2,   // a run read no depth check, so the loop could not go on
  RunEnded = 3,  // a run ended without results (failed, cancelled, nothing picked)
};

// The message of a loop that found no depth check.
inline constexpr const char* kNoEmbedmentCheckMessage =
    "근입장 검토 결과가 없어 근입장 최적화를 계속할 수 없습니다.";

// Runs run(n) for n = 0, 1, ... and judges each result against dPassRatio: a pass sets the
// record's embedment check to 1 and ends the loop; otherwise it is 0 and, with bOptimise, the
// record's embedment grows by dStep (mm) before the next run. No step follows the last run, so
// the record ends at the embedment analysed last. A run without results leaves the record's
// embedment and check as they were before the loop. nRuns receives the number of runs made.
EmbedmentLoopOutcome RunEmbedmentLoop(CKsarSoilElasticAnalySis& record, BOOL bOptimise, double dStep,
                                      double dPassRatio, const std::function<CEmbedmentRun(int)>& run,
                                      int& nRuns);
