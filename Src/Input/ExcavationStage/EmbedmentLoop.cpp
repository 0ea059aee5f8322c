// The embedment optimisation loop.
#include "EmbedmentLoop.h"

#include "Section/KsarSoilElasticAnalySis.h"

// Turns a step item into millimetres and repeats the caller's run until the embedment check is
// settled. The record carries the state between runs: each lengthening is written into it, so the
// callback must analyse that same record.
double GetEmbedmentStep(int nItem)
{
  return 100.0 * (nItem + 1);
}

EmbedmentLoopOutcome RunEmbedmentLoop(CKsarSoilElasticAnalySis& record, BOOL bOptimise, double dStep,
                                      double dPassRatio, const std::function<CEmbedmentRun(int)>& run,
                                      int& nRuns)
{
  const double dEmbedBefore = record.m_dEmbedLength;
  const LONG nCheckBefore = record.m_nCheckEmbed;
  for (nRuns = 0; nRuns < kMaxEmbedmentRuns;)
  {
    const CEmbedmentRun result = run(nRuns);
    ++nRuns;
    if (!result.bRead)
    {
      record.m_dEmbedLength = dEmbedBefore;
      record.m_nCheckEmbed = nCheckBefore;
      return EmbedmentLoopOutcome::RunEnded;
    }
    if (!result.bHasRatio)
    {
      record.m_nCheckEmbed = 0;
      return EmbedmentLoopOutcome::NoRatio;
    }
    if (result.dRatio >= dPassRatio)
    {
      record.m_nCheckEmbed = 1;
      return EmbedmentLoopOutcome::Passed;
    }
    record.m_nCheckEmbed = 0;
    // The run limit is tested before the step, so eleven runs lengthen the wall ten times: 5000
    // with step 100 ends at 6000.
    if (!bOptimise || result.bStop || nRuns == kMaxEmbedmentRuns)
      break;
    record.m_dEmbedLength += dStep;
  }
  return EmbedmentLoopOutcome::NotPassed;
}
