// The failures of a wall analysis other than a refused deck: a stage the model cannot carry (no
// equilibrium, an unstable or singular system, results beyond the printable range) and a run
// stopped on request.
#pragma once

#include "Exceptions.h"
#include "String.h"

// The analysis of a stage failed; m_nStage is the 1-based stage in deck order (0: not a stage).
class CWallAnalysisException : public CException
{
public:
  CWallAnalysisException(int nStage, const CString& problem);

  int m_nStage;
};

// The run was asked to stop (SIGTERM) and stopped before finishing.
class CWallCancelledException : public CException
{
public:
  CWallCancelledException() : CException("stopped on request") {}
};
