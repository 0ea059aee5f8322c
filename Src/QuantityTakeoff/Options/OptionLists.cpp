// The drop lists of the quantity option pages.
#include "Options/OptionLists.h"

#include "Controls/ComboBox.h"

// Replaces the contents of a page's combo box; the overload for literals converts them to a string
// array and calls this one. Clearing first keeps a repeated fill from doubling the entries.
void FillOptionCombo(CWnd& page, UINT nID, const CStringArray& texts)
{
  if (auto* pCombo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(nID))))
  {
    pCombo->ResetContent();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
      pCombo->AddString(texts[i]);
  }
}

void FillOptionCombo(CWnd& page, UINT nID, std::initializer_list<const char*> texts)
{
  CStringArray arr;
  for (const char* t : texts)
    arr.Add(CString(t));
  FillOptionCombo(page, nID, arr);
}
