// The choice editor of combo and bar-mark cells: its list is reloaded from the model each time it
// opens, so choices a page sets while the edit starts appear.
#pragma once

#include "String.h"

#include <wx/grid.h>

#include <functional>
#include <vector>

class CWxGridChoiceEditor : public wxGridCellChoiceEditor
{
public:
  using ChoiceSource = std::function<std::vector<CString>(int row, int col)>;
  explicit CWxGridChoiceEditor(ChoiceSource source) : m_source(std::move(source)) {}

  void BeginEdit(int row, int col, wxGrid* grid) override;
  wxGridCellEditor* Clone() const override { return new CWxGridChoiceEditor(m_source); }

private:
  ChoiceSource m_source;
};
