// Messages of the analysis failures: "stage <n>: <problem>".
#include "WallEngineErrors.h"

namespace
{

CString StageMessage(int nStage, const CString& problem)
{
  if (nStage <= 0)
    return problem;
  CString message;
  message.Format("stage %d: %s", nStage, problem);
  return message;
}

} // namespace

CWallAnalysisException::CWallAnalysisException(int nStage, const CString& problem)
    : CException(StageMessage(nStage, problem)), m_nStage(nStage)
{
}
