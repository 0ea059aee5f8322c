// COutMovePoint: registrations, selection and the layout edits of the movable blocks of one page.
#include "OutMovePoint.h"

#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>

namespace
{

// Extent order: left = smallest x, top = smallest y, right = largest x, bottom = largest y.
bool Contains(const CDRect& r, const CDPoint& p)
{
  // The edges count as inside, so a point on an edge shared by two blocks lies in both, and
  // SelectAt takes the one registered later.
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

bool IsUsableExtent(const CDRect& r)
{
  // Zero width or height passes, so a single straight line can still be a movable block.
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom) &&
         r.right >= r.left && r.bottom >= r.top;
}

} // namespace

COutMovePoint::COutMovePoint(CMovePointStore& store, const CString& pageKey) : m_pStore(&store), m_strPageKey(pageKey)
{
}

CDPoint COutMovePoint::GetPoint(LONG id) const
{
  const CMovePointOffset* offset = m_pStore->Find(m_strPageKey, id);
  if (!offset)
    return CDPoint(0.0, 0.0);
  // A stored offset of 10 mm at a sheet scale of 50 gives 500 drawing units. The scale must
  // therefore be set before blocks are placed.
  return CDPoint(offset->offsetMm.x * m_dSheetScale, offset->offsetMm.y * m_dSheetScale);
}

void COutMovePoint::SetSheetScale(double scale)
{
  // A bad scale leaves the previous one in force; MoveBlock divides by this value, so it must stay
  // finite and above zero.
  if (std::isfinite(scale) && scale > 0.0)
    m_dSheetScale = scale;
}

void COutMovePoint::AddMPE(CSkedraBase*, const CDRect& extent, LONG id, const CString& name, int, int)
{
  if (!IsUsableExtent(extent))
    return;
  if (FindBlock(id))
  {
    // The id is added again for each further registration, so a block registered three times is
    // listed twice here.
    m_duplicates.push_back(id);
    return;
  }
  m_blocks.push_back(CMovableBlock{id, name, extent});
}

void COutMovePoint::PlaceBlock(CSkedraBase& target, CSkedraBase& child, LONG id, const CString& name)
{
  const CDPoint offset = GetPoint(id);
  // The order matters: the move comes first so that the registered extent is where the block is
  // seen, and the extent is read before the merge, which empties the child. A child without an
  // extent is merged but cannot be selected.
  if (offset.x != 0.0 || offset.y != 0.0)
    child.Move(offset.x, offset.y, 0.0);
  if (!child.IsExtEmpty())
    AddMPE(&child, child.GetExtRect(), id, name, 0, 0);
  target << child;
}

void COutMovePoint::ClearBlocks()
{
  // The selection is left alone so that it survives a redraw; the edits look each id up with
  // FindBlock and skip those no longer registered.
  m_blocks.clear();
  m_duplicates.clear();
}

CMovableBlock* COutMovePoint::FindBlock(LONG id)
{
  for (CMovableBlock& block : m_blocks)
    if (block.nId == id)
      return &block;
  return nullptr;
}

BOOL COutMovePoint::IsSelected(LONG id) const
{
  return std::find(m_selection.begin(), m_selection.end(), id) != m_selection.end();
}

BOOL COutMovePoint::Select(LONG id, BOOL add)
{
  if (!FindBlock(id))
    return FALSE;
  if (!add)
  {
    m_selection.assign(1, id);
    return TRUE;
  }
  // Adding toggles the id. Selection order is kept because the front id is the reference for Align
  // and Attach; when it is toggled off, the next one takes over that role.
  auto it = std::find(m_selection.begin(), m_selection.end(), id);
  if (it != m_selection.end())
    m_selection.erase(it);
  else
    m_selection.push_back(id);
  return TRUE;
}

BOOL COutMovePoint::SelectAt(const CDPoint& point, BOOL add)
{
  // Searched backwards, so that of overlapping blocks the last registered one is hit.
  for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
    if (Contains(it->extent, point))
    {
      // A press on a block already selected keeps a multiple selection for dragging.
      if (!add && IsSelected(it->nId))
        return TRUE;
      return Select(it->nId, add);
    }
  if (!add)
    m_selection.clear();
  return FALSE;
}

void COutMovePoint::MoveBlock(CMovableBlock& block, const CDPoint& delta)
{
  // A zero move returns early, so it creates no store entry for a block that was never moved.
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || (delta.x == 0.0 && delta.y == 0.0))
    return;
  const CMovePointOffset* stored = m_pStore->Find(m_strPageKey, block.nId);
  const CDPoint before = stored ? stored->offsetMm : CDPoint(0.0, 0.0);
  // The store works in paper mm and the delta in drawing units: 500 units at scale 50 add 10 mm.
  // The extent below is shifted by the full delta, so further edits and hit tests work before the
  // page is drawn again.
  m_pStore->Set(m_strPageKey, block.nId,
                CDPoint(before.x + delta.x / m_dSheetScale, before.y + delta.y / m_dSheetScale), block.strName);
  block.extent.left += delta.x;
  block.extent.right += delta.x;
  block.extent.top += delta.y;
  block.extent.bottom += delta.y;
}

void COutMovePoint::MoveSelection(const CDPoint& delta)
{
  for (LONG id : m_selection)
    if (CMovableBlock* block = FindBlock(id))
      MoveBlock(*block, delta);
}

void COutMovePoint::Align(EBlockAlign align)
{
  if (m_selection.size() < 2)
    return;
  const CMovableBlock* first = FindBlock(m_selection.front());
  if (!first)
    return;
  // The first block is the fixed reference; the loop starts at the second, so it does not move.
  const CDRect ref = first->extent;
  for (std::size_t i = 1; i < m_selection.size(); ++i)
  {
    CMovableBlock* block = FindBlock(m_selection[i]);
    if (!block)
      continue;
    const CDRect& r = block->extent;
    CDPoint delta(0.0, 0.0);
    // clang-format off
    switch (align)
    {
    case EBlockAlign::Left:    delta.x = ref.left - r.left; break;
    // A reference from 0 to 100 and a block from 20 to 60 have centres 50 and 40, so the block
    // moves by +10 to 30..70.
    case EBlockAlign::Center:  delta.x = (ref.left + ref.right) / 2.0 - (r.left + r.right) / 2.0; break;
    case EBlockAlign::Right:   delta.x = ref.right - r.right; break;
    // Top compares the bottom fields because they hold the largest y; Bottom compares the top
    // fields for the same reason.
    case EBlockAlign::Top:     delta.y = ref.bottom - r.bottom; break;
    case EBlockAlign::VCenter: delta.y = (ref.top + ref.bottom) / 2.0 - (r.top + r.bottom) / 2.0; break;
    case EBlockAlign::Bottom:  delta.y = ref.top - r.top; break;
    }
    // clang-format on
    MoveBlock(*block, delta);
  }
}

void COutMovePoint::Distribute(BOOL horizontal)
{
  std::vector<CMovableBlock*> blocks;
  for (LONG id : m_selection)
    if (CMovableBlock* block = FindBlock(id))
      blocks.push_back(block);
  // With two blocks there is only one gap, so nothing can be evened out.
  if (blocks.size() < 3)
    return;
  auto low = [horizontal](const CMovableBlock* b) { return horizontal ? b->extent.left : b->extent.top; };
  auto high = [horizontal](const CMovableBlock* b) { return horizontal ? b->extent.right : b->extent.bottom; };
  // Blocks with the same low edge keep their selection order.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [&](const CMovableBlock* a, const CMovableBlock* b) { return low(a) < low(b); });
  double start = low(blocks.front());
  double end = start;
  double sizes = 0.0;
  for (const CMovableBlock* b : blocks)
  {
    // The far end is the largest high edge, which need not belong to the last block in the order
    // when an earlier one is longer.
    end = std::max(end, high(b));
    sizes += high(b) - low(b);
  }
  // Blocks 0..10, 20..30 and 90..100 span 100 with sizes of 30, so the gap is 70 / 2 = 35 and they
  // start at 0, 45 and 90. When the sizes exceed the span the gap is negative and the blocks
  // overlap evenly.
  const double gap = (end - start - sizes) / static_cast<double>(blocks.size() - 1);
  double at = start;
  for (CMovableBlock* b : blocks)
  {
    const double size = high(b) - low(b);
    const double shift = at - low(b);
    MoveBlock(*b, horizontal ? CDPoint(shift, 0.0) : CDPoint(0.0, shift));
    at += size + gap;
  }
}

void COutMovePoint::Attach(BOOL horizontal)
{
  std::vector<CMovableBlock*> blocks;
  for (LONG id : m_selection)
    if (CMovableBlock* block = FindBlock(id))
      blocks.push_back(block);
  if (blocks.size() < 2)
    return;
  // Rightwards from the first block's right edge, or downwards from its bottom edge.
  double at = horizontal ? blocks.front()->extent.right : blocks.front()->extent.top;
  for (std::size_t i = 1; i < blocks.size(); ++i)
  {
    CMovableBlock* b = blocks[i];
    if (horizontal)
    {
      const double width = b->extent.right - b->extent.left;
      // With the first block at 0..10, a block at 50..70 moves by -40 to 10..30 and the next one
      // starts at 30. The other axis is left unchanged.
      MoveBlock(*b, CDPoint(at - b->extent.left, 0.0));
      at += width;
    }
    else
    {
      const double height = b->extent.bottom - b->extent.top;
      MoveBlock(*b, CDPoint(0.0, at - b->extent.bottom));
      at -= height;
    }
  }
}

void COutMovePoint::ResetOffsets()
{
  // The ids are collected first because Remove erases from the very map being walked. Registered
  // extents stay as drawn until the blocks are registered again.
  std::vector<LONG> ids;
  for (const auto& [key, offset] : m_pStore->GetAll())
    if (key.first == m_strPageKey.GetString())
      ids.push_back(key.second);
  for (LONG id : ids)
    m_pStore->Remove(m_strPageKey, id);
}
