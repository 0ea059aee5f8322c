// The bound cells of a grid manager: their values shown in the cells, the cells changed since, and
// the write-back of exactly those cells into the model.
#pragma once

#include "Grid/GridBinding.h"
#include "Grid/GridCells.h"

#include <vector>

// A cell whose text was refused on write-back, with the message.
struct CGridRefusal
{
  int row = -1;
  int col = -1;
  CString message;
};

class CGridBindings
{
public:
  void Clear();
  // Binds the cell; the binding is the one SetLast... calls change until the next Add.
  void Add(CGridCells& cells, int row, int col, const CGridBinding& binding);
  // The binding added last; nullptr when there is none.
  CGridBinding* Last() { return m_bindings.empty() ? nullptr : &m_bindings.back().binding; }
  CGridBinding* Find(const CGridCells& cells, int row, int col);
  const CGridBinding* Find(const CGridCells& cells, int row, int col) const;

  // Shows every bound value in its cell and forgets the changes. A radio cell's value holds the
  // position of the checked cell among the cells of its group, row by row.
  void Show(CGridCells& cells);
  // Notes that the text of a cell changed; unbound cells are ignored.
  void NoteChanged(const CGridCells& cells, int row, int col);
  // Writes back the cells changed since the last show whose text differs from the text shown, in
  // cell order. Stops at the first refused text: the cell gets the text shown back, the refusal is
  // reported and FALSE returned; the cells before it are written.
  BOOL Store(CGridCells& cells, CGridRefusal& refusal);

  // Keeps the bound cells' positions when a row is inserted or deleted.
  void OnRowInserted(int row);
  void OnRowDeleted(int row);

private:
  struct CBound
  {
    int row, col;
    CGridBinding binding;
    bool changed = false;
  };
  std::vector<CBound> m_bindings;
  std::vector<int> m_changed; // indexes into m_bindings
};
