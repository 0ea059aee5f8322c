// Row and box arithmetic of the tree controls' virtual layout, and the hit test over it.
#include "Tree/TreeLayout.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Lays the parts of a row side by side from x = 0 and answers in both directions: PointOf gives
// the middle of a part, HitTest the part at a point. Both take their boxes from Row, so a change
// to the boxes reaches both. Rows are counted in display order from the first visible item.
CTreeSpan Next(int& x, int width)
{
  CTreeSpan span{x, x + width};
  x += width;
  return span;
}

int Middle(const CTreeSpan& span) { return span.left + (span.right - span.left) / 2; }

} // namespace

CTreeLayout::CTreeLayout(const CTreeItemStore& items, HTREEITEM firstVisible, const CTreeMetrics& metrics,
                         TextWidth textWidth)
  : m_items(items), m_firstVisible(firstVisible), m_metrics(metrics), m_textWidth(std::move(textWidth))
{
}

int CTreeLayout::RowTop(HTREEITEM item) const
{
  const int index = m_items.ShownIndex(item);
  // Rows scrolled off above the top have negative tops, so -1 could not serve as the mark for "not
  // shown".
  if (index < 0)
    return INT_MIN;
  // An unset or hidden first item counts as row 0. With height 18 and first row 3, row 5 starts at
  // 36 and row 1 at -36.
  const int first = m_items.ShownIndex(m_firstVisible);
  return (index - (first < 0 ? 0 : first)) * m_metrics.nItemHeight;
}

BOOL CTreeLayout::Row(HTREEITEM item, CTreeRowBoxes& boxes) const
{
  const int top = RowTop(item);
  if (top == INT_MIN)
    return FALSE;
  const CTreeItem& record = *m_items.Find(item);
  boxes = CTreeRowBoxes();
  boxes.top = top;
  boxes.bottom = top + m_metrics.nItemHeight;

  const int level = m_items.Depth(item) + ((m_metrics.dwStyle & TVS_LINESATROOT) ? 1 : 0);
  int x = 0;
  boxes.indent = Next(x, level * CTreeMetrics::kIndent);
  // The button lies over the last indent step and does not advance x. Without TVS_LINESATROOT
  // top-level items are at level 0 and have no room for one.
  if ((m_metrics.dwStyle & TVS_HASBUTTONS) && level > 0 && record.hFirstChild)
    boxes.button = CTreeSpan{x - CTreeMetrics::kIndent, x};
  if (m_metrics.dwStyle & TVS_CHECKBOXES)
    boxes.stateIcon = Next(x, CTreeMetrics::kStateIconWidth);
  if (m_metrics.nIconWidth > 0)
    boxes.icon = Next(x, m_metrics.nIconWidth);
  if (m_metrics.arrWidth.empty())
    boxes.label = Next(x, m_textWidth(record.strText) + 2 * CTreeMetrics::kLabelMargin);
  else
    boxes.label = CTreeSpan{x, std::max(x, m_metrics.arrWidth.front())}; // a cell: the rest of column 0
  return TRUE;
}

BOOL CTreeLayout::Column(int column, CTreeSpan& span) const
{
  if (column < 0 || column >= static_cast<int>(m_metrics.arrWidth.size()))
    return FALSE;
  int x = 0;
  for (int i = 0; i < column; ++i)
    x += m_metrics.arrWidth[i];
  span = CTreeSpan{x, x + m_metrics.arrWidth[column]};
  return TRUE;
}

CTreeHit CTreeLayout::HitTest(int x, int y) const
{
  CTreeHit hit;
  if (y < 0 || x < 0)
  {
    hit.nFlags = y < 0 ? TVHT_ABOVE : TVHT_TOLEFT;
    return hit;
  }
  const int first = std::max(0, m_items.ShownIndex(m_firstVisible));
  hit.hItem = m_items.ShownAt(first + y / m_metrics.nItemHeight);
  if (!hit.hItem)
  {
    hit.nFlags = TVHT_NOWHERE;
    return hit;
  }
  CTreeRowBoxes boxes;
  Row(hit.hItem, boxes);
  CTreeSpan cell;
  // Further columns are tested before the boxes of column 0, because a deep indent can push those
  // boxes past the column's width. A tree without columns skips the loop.
  for (int column = 1; Column(column, cell); ++column)
  {
    if (cell.Contains(x))
    {
      hit.nFlags = TVHT_ONITEMLABEL;
      hit.nColumn = column;
      return hit;
    }
  }
  // An x past column 0 that matched no cell lies beyond the last column, hence -1.
  hit.nColumn = !m_metrics.arrWidth.empty() && x >= m_metrics.arrWidth.front() ? -1 : 0;
  // The button must come before the indent that contains it, or it could never be hit.
  if (boxes.button.Contains(x))
    hit.nFlags = TVHT_ONITEMBUTTON;
  else if (boxes.indent.Contains(x))
    hit.nFlags = TVHT_ONITEMINDENT;
  else if (boxes.stateIcon.Contains(x))
    hit.nFlags = TVHT_ONITEMSTATEICON;
  else if (boxes.icon.Contains(x))
    hit.nFlags = TVHT_ONITEMICON;
  else if (boxes.label.Contains(x))
    hit.nFlags = TVHT_ONITEMLABEL;
  else
    hit.nFlags = TVHT_ONITEMRIGHT;
  return hit;
}

BOOL CTreeLayout::PointOf(HTREEITEM item, int column, UINT part, int& x, int& y) const
{
  CTreeRowBoxes boxes;
  if (!Row(item, boxes))
    return FALSE;
  CTreeSpan span;
  if (column > 0)
  {
    if (part != TVHT_ONITEMLABEL || !Column(column, span))
      return FALSE;
  }
  else
  {
    switch (part)
    {
    case TVHT_ONITEMBUTTON: span = boxes.button; break;
    case TVHT_ONITEMSTATEICON: span = boxes.stateIcon; break;
    case TVHT_ONITEMICON: span = boxes.icon; break;
    case TVHT_ONITEMLABEL: span = boxes.label; break;
    default: return FALSE;
    }
  }
  // Refuses a part of no width, such as a label cell whose column 0 is filled by indent and icons.
  if (span.right <= span.left)
    return FALSE;
  x = Middle(span);
  y = boxes.top + m_metrics.nItemHeight / 2;
  return TRUE;
}
