// The driver's verdict of the wales, read from their checks' own judges.
#include "Driver/KsarCalcStd.h"

#include "Support/KsarCalcWale.h"

int CKsarCalcStd::IsStressWale(CString& strText) const
{
  strText = "띠장    O.K";
  for (INT_PTR i = 0; i < m_arrCalcWale.GetSize(); ++i)
    if (!static_cast<const CKsarCalcWale*>(m_arrCalcWale[i])->IsWaleOk())
    {
      strText = "띠장    N.G";
      return 0;
    }
  return 1;
}
