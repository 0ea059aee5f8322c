// The flat list of the project's alignment lines.
#include "AlignmentLines.h"

#include "Controls/ComboBox.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "Root/KsarDataStd.h"

void FillAlignmentLineCombo(CComboBox& combo, const CKsarDataStd* pData, int nSel)
{
  combo.ResetContent();
  // A null pData leaves the combo empty. Files and lines must run in the same order as in
  // GetAlignmentLineAt, which takes the flat index.
  for (INT_PTR i = 0; pData && i < pData->GetTalvaneSize(); ++i)
    for (LONG j = 0; j < pData->GetTalvane(i)->GetLinesu(); ++j)
      combo.AddString(pData->GetTalvane(i)->GetLine(j)->GetName());
  combo.SetCurSel(nSel);
}

CLineInfo* GetAlignmentLineAt(const CKsarDataStd* pData, int nIndex)
{
  LONG n = nIndex;
  for (INT_PTR i = 0; pData && n >= 0 && i < pData->GetTalvaneSize(); ++i)
  {
    const LONG nLines = pData->GetTalvane(i)->GetLinesu();
    if (n < nLines)
      return pData->GetLineInfo(i, n);
    n -= nLines;
  }
  return nullptr;
}
