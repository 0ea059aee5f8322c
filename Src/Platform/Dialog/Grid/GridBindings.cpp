// Showing bound values in grid cells and writing back the changed ones.
#include "Grid/GridBindings.h"

#include <algorithm>
#include <utility>

// Ties cells to model values through an index: an entry of m_bindings holds a position and a
// binding, and the cell's m_nBinding holds that entry's index. Show fills the cells and remembers
// the text shown, NoteChanged queues indexes in m_changed, and Store works the queue off into the
// model. Entries keep their place until Clear empties the list, because cells and the queue refer
// to them by index.
void CGridBindings::Clear()
{
  m_bindings.clear();
  m_changed.clear();
}

void CGridBindings::Add(CGridCells& cells, int row, int col, const CGridBinding& binding)
{
  CGridCell* cell = cells.GetCell(row, col);
  if (!cell)
    return;
  // The index is read before push_back, so it names the entry about to be appended.
  cell->m_nBinding = static_cast<int>(m_bindings.size());
  m_bindings.push_back({row, col, binding});
}

CGridBinding* CGridBindings::Find(const CGridCells& cells, int row, int col)
{
  return const_cast<CGridBinding*>(std::as_const(*this).Find(cells, row, col));
}

const CGridBinding* CGridBindings::Find(const CGridCells& cells, int row, int col) const
{
  const CGridCell* cell = cells.GetCell(row, col);
  if (!cell || cell->m_nBinding < 0 || cell->m_nBinding >= static_cast<int>(m_bindings.size()))
    return nullptr;
  const CBound& bound = m_bindings[cell->m_nBinding];
  // Clear leaves the old m_nBinding in the cells, so an index may by now belong to another cell's
  // entry; comparing the position rules that out.
  return bound.row == row && bound.col == col ? &bound.binding : nullptr;
}

void CGridBindings::Show(CGridCells& cells)
{
  for (std::size_t i = 0; i < m_bindings.size(); ++i)
  {
    CBound& bound = m_bindings[i];
    bound.changed = false;
    CGridCell* cell = cells.GetCell(bound.row, bound.col);
    // A cell added again is shown by its last binding only.
    if (!cell || cell->m_nBinding != static_cast<int>(i))
      continue;
    if (cell->m_nKind == GRID_KIND_RADIO)
    {
      const auto group = cells.RadioGroupOf(bound.row, bound.col);
      const auto it = std::find(group.begin(), group.end(), std::pair(bound.row, bound.col));
      bound.binding.SetRadioPosition(it == group.end() ? -1 : static_cast<int>(it - group.begin()));
    }
    cell->m_strText = bound.binding.Format(*cell);
    bound.binding.m_strShown = cell->m_strText;
  }
  m_changed.clear();
}

void CGridBindings::NoteChanged(const CGridCells& cells, int row, int col)
{
  const CGridCell* cell = cells.GetCell(row, col);
  if (!cell || !Find(cells, row, col))
    return;
  CBound& bound = m_bindings[cell->m_nBinding];
  if (!bound.changed)
  {
    bound.changed = true;
    m_changed.push_back(cell->m_nBinding);
  }
}

BOOL CGridBindings::Store(CGridCells& cells, CGridRefusal& refusal)
{
  // Edits are queued in the order they were made; sorting makes the first refusal the topmost,
  // then leftmost one.
  std::sort(m_changed.begin(), m_changed.end(),
            [&](int a, int b)
            {
              return std::pair(m_bindings[a].row, m_bindings[a].col) <
                     std::pair(m_bindings[b].row, m_bindings[b].col);
            });
  refusal = CGridRefusal();
  std::size_t done = 0;
  for (; done < m_changed.size(); ++done)
  {
    CBound& bound = m_bindings[m_changed[done]];
    CGridCell* cell = cells.GetCell(bound.row, bound.col);
    bound.changed = false;
    if (!cell || cell->m_strText == bound.binding.m_strShown)
      continue;
    const CString message = bound.binding.Check(*cell, cell->m_strText);
    if (!message.IsEmpty())
    {
      refusal = {bound.row, bound.col, message};
      cell->m_strText = bound.binding.m_strShown;
      ++done;
      break;
    }
    bound.binding.Store(*cell, cell->m_strText);
    bound.binding.m_strShown = cell->m_strText;
  }
  // After a refusal the cells behind it stay queued with changed set, so the next Store goes on
  // with them.
  m_changed.erase(m_changed.begin(), m_changed.begin() + static_cast<std::ptrdiff_t>(done));
  return refusal.message.IsEmpty();
}

void CGridBindings::OnRowInserted(int row)
{
  for (CBound& bound : m_bindings)
    if (bound.row >= row)
      ++bound.row;
}

void CGridBindings::OnRowDeleted(int row)
{
  // A deleted row's entries move to -1, where GetCell finds nothing, rather than being erased,
  // which would shift later indexes.
  for (CBound& bound : m_bindings)
    if (bound.row == row)
      bound.row = bound.col = -1;
    else if (bound.row > row)
      --bound.row;
}
