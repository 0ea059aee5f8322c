// The choice editor that reads its list from the model when it opens.
#include "Grid/WxGridChoiceEditor.h"

#include "FrontEnd/WxText.h"

#include <wx/combobox.h>

void CWxGridChoiceEditor::BeginEdit(int row, int col, wxGrid* grid)
{
  wxArrayString choices;
  for (const CString& choice : m_source(row, col))
    choices.Add(ToWx(choice));
  m_choices = choices;
  Combo()->Set(choices);
  wxGridCellChoiceEditor::BeginEdit(row, col, grid);
}
