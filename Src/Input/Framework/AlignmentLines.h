// The alignment lines of the project as the pages list them: every line of every alignment file, in
// file order, chosen by one flat index.
#pragma once

class CComboBox;
class CKsarDataStd;
class CLineInfo;

// The combo emptied and filled with the names of the lines, nSel selected.
void FillAlignmentLineCombo(CComboBox& combo, const CKsarDataStd* pData, int nSel);
// The line at the flat index; null outside or without a root.
CLineInfo* GetAlignmentLineAt(const CKsarDataStd* pData, int nIndex);
