// The driver's verdict of the wales, read from their checks' own judges.
#include "Driver/KsarCalcStd.h"

#include "Support/KsarCalcWale.h"
#include "Text/NotJudged.h"

int CKsarCalcStd::IsStressWale(CString& strText) const
{
  // A wale that could not be checked is not judged: it neither passes nor fails the list, and a
  // list of which no wale was checked is not judged at all.
  INT_PTR nChecked = 0;
  for (INT_PTR i = 0; i < m_arrCalcWale.GetSize(); ++i)
  {
    const auto* pWale = static_cast<const CKsarCalcWale*>(m_arrCalcWale[i]);
    if (!pWale->IsChecked())
      continue;
    ++nChecked;
    if (!pWale->IsWaleOk())
    {
      strText = "띠장    N.G";
      return 0;
    }
  }
  if (nChecked == 0 && m_arrCalcWale.GetSize() > 0)
  {
    strText = CString("띠장    ") + kNotJudged;
    return 0;
  }
  strText = "띠장    O.K";
  return 1;
}
