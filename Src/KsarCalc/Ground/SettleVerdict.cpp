// The driver's settlement verdict, answered by the settlement check.
#include "Driver/KsarCalcStd.h"

#include "Ground/KsarCalcSettle.h"

int CKsarCalcStd::IsCheckSettle(CString& strText, LONG nKind) const
{
  return m_pCalcSettle ? m_pCalcSettle->IsCheckSettle(strText, nKind) : 0;
}
