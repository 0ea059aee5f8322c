// The allowable-tension factors of the prestressing strands.
#include "Support/StrandTension.h"

BOOL GetStrandFactors(LONG nCondition, double& dFpu, double& dFpy)
{
  static const double kFpu[] = {0.65, 0.60, 0.75}, kFpy[] = {0.80, 0.75, 0.90};
  if (nCondition < 0 || nCondition > 2)
  {
    dFpu = dFpy = 0;
    return FALSE;
  }
  dFpu = kFpu[nCondition];
  dFpy = kFpy[nCondition];
  return TRUE;
}

const char* GetStrandConditionReason()
{
  return "앵커 사용조건이 가설(0), 영구 상시(1), 영구 지진시(2)가 아니어서 허용인장력을 구할 수 없습니다.";
}
