// Item storage of the tree controls: handles are serial numbers that are never reused, so a handle
// of a deleted item finds nothing instead of another item.
#include "Tree/TreeItemStore.h"

#include "Controls/Collation.h"

#include <algorithm>

namespace {

// Keeps the items in a hash map keyed by handle and threads them into doubly linked sibling lists,
// with handles as links. The top level hangs from m_top, a record outside the map, so ParentRecord
// lets the same linking code serve every level. Insert, Delete and SortChildren change the links;
// the display-order methods walk them and go down only where TVIS_EXPANDED is set. A link must be
// null or name a live item, because many walks use the result of Find unchecked.
std::uintptr_t Key(HTREEITEM item) { return reinterpret_cast<std::uintptr_t>(item); }

bool IsTopLevel(HTREEITEM parent) { return parent == nullptr || parent == TVI_ROOT; }

} // namespace

CTreeItem* CTreeItemStore::Find(HTREEITEM item)
{
  auto found = m_items.find(Key(item));
  return found == m_items.end() ? nullptr : &found->second;
}

const CTreeItem* CTreeItemStore::Find(HTREEITEM item) const
{
  auto found = m_items.find(Key(item));
  return found == m_items.end() ? nullptr : &found->second;
}

CTreeItem* CTreeItemStore::ParentRecord(HTREEITEM parent) { return IsTopLevel(parent) ? &m_top : Find(parent); }

const CTreeItem* CTreeItemStore::ParentRecord(HTREEITEM parent) const
{
  return IsTopLevel(parent) ? &m_top : Find(parent);
}

HTREEITEM CTreeItemStore::Insert(HTREEITEM parent, HTREEITEM after, const CTreeItem& values)
{
  CTreeItem* parentRecord = ParentRecord(parent);
  if (!parentRecord)
    return nullptr;
  HTREEITEM prev = nullptr; // the sibling the new item follows; null: first
  if (after == TVI_LAST || after == nullptr)
    prev = parentRecord->hLastChild;
  else if (after == TVI_SORT)
  {
    // Stops at the first sibling that collates after the new text, so the result is ordered only
    // if the siblings already were: "b" added to "c", "a" goes first.
    for (HTREEITEM sibling = parentRecord->hFirstChild; sibling; sibling = Find(sibling)->hNext)
    {
      if (CollateText(Find(sibling)->strText, values.strText) > 0)
        break;
      prev = sibling;
    }
  }
  else if (after != TVI_FIRST)
  {
    const CTreeItem* place = Find(after);
    // Top-level records store a null parent, so TVI_ROOT has to become null before the comparison
    // or no top-level sibling would match.
    if (!place || place->hParent != (IsTopLevel(parent) ? nullptr : parent))
      return nullptr;
    prev = after;
  }

  // Counting starts at 1, so null never names an item.
  const auto item = reinterpret_cast<HTREEITEM>(m_nextId++);
  // Adding to the map may rehash it, but references to its elements stay valid, so parentRecord is
  // still usable below.
  CTreeItem& record = m_items[Key(item)];
  record = values;
  Link(item, record, *parentRecord, IsTopLevel(parent) ? nullptr : parent, prev);
  return item;
}

void CTreeItemStore::Link(HTREEITEM item, CTreeItem& record, CTreeItem& parent, HTREEITEM parentHandle,
                          HTREEITEM prev)
{
  record.hParent = parentHandle;
  record.hFirstChild = record.hLastChild = nullptr;
  record.hPrev = prev;
  // Read before the neighbour's link is overwritten. Putting B between A and C sets B's next to C,
  // then A's next to B, then C's previous to B.
  record.hNext = prev ? Find(prev)->hNext : parent.hFirstChild;
  (prev ? Find(prev)->hNext : parent.hFirstChild) = item;
  (record.hNext ? Find(record.hNext)->hPrev : parent.hLastChild) = item;
}

void CTreeItemStore::Unlink(CTreeItem& record)
{
  CTreeItem& parent = *ParentRecord(record.hParent);
  (record.hPrev ? Find(record.hPrev)->hNext : parent.hFirstChild) = record.hNext;
  (record.hNext ? Find(record.hNext)->hPrev : parent.hLastChild) = record.hPrev;
}

void CTreeItemStore::Erase(HTREEITEM item)
{
  for (HTREEITEM child = Find(item)->hFirstChild; child;)
  {
    // Read first, because Erase destroys the child's record and its link with it.
    const HTREEITEM next = Find(child)->hNext;
    Erase(child);
    child = next;
  }
  m_items.erase(Key(item));
}

BOOL CTreeItemStore::Delete(HTREEITEM item)
{
  if (IsTopLevel(item))
  {
    // m_nextId keeps its value, so handles from before the clearing do not come back for new
    // items.
    m_items.clear();
    m_top = CTreeItem();
    return TRUE;
  }
  CTreeItem* record = Find(item);
  if (!record)
    return FALSE;
  // Only the top of the removed subtree needs unlinking, and it must happen while its record still
  // exists.
  Unlink(*record);
  Erase(item);
  return TRUE;
}

HTREEITEM CTreeItemStore::FirstChild(HTREEITEM parent) const
{
  const CTreeItem* record = ParentRecord(parent);
  return record ? record->hFirstChild : nullptr;
}

int CTreeItemStore::Depth(HTREEITEM item) const
{
  const CTreeItem* record = Find(item);
  if (!record)
    return -1;
  int depth = 0;
  for (; record->hParent; record = Find(record->hParent))
    ++depth;
  return depth;
}

bool CTreeItemStore::IsBelow(HTREEITEM item, HTREEITEM ancestor) const
{
  for (const CTreeItem* record = Find(item); record && record->hParent; record = Find(record->hParent))
    if (record->hParent == ancestor)
      return true;
  return false;
}

bool CTreeItemStore::IsShown(HTREEITEM item) const
{
  const CTreeItem* record = Find(item);
  if (!record)
    return false;
  // The item's own expansion does not matter, only that of its ancestors.
  for (HTREEITEM parent = record->hParent; parent; parent = Find(parent)->hParent)
    if (!(Find(parent)->nState & TVIS_EXPANDED))
      return false;
  return true;
}

HTREEITEM CTreeItemStore::NextShown(HTREEITEM item) const
{
  if (!item)
    return m_top.hFirstChild;
  const CTreeItem* record = Find(item);
  if (!record)
    return nullptr;
  if ((record->nState & TVIS_EXPANDED) && record->hFirstChild)
    return record->hFirstChild;
  // Climbs until a level has a next sibling. From A1, the last child of A, it goes up to A and
  // answers A's next sibling B; past the top level Find(null) ends the loop.
  for (; record; record = Find(record->hParent))
    if (record->hNext)
      return record->hNext;
  return nullptr;
}

HTREEITEM CTreeItemStore::LastShown() const
{
  HTREEITEM last = m_top.hLastChild;
  for (const CTreeItem* record = Find(last); record && (record->nState & TVIS_EXPANDED) && record->hLastChild;
       record = Find(last))
    last = record->hLastChild;
  return last;
}

HTREEITEM CTreeItemStore::PrevShown(HTREEITEM item) const
{
  const CTreeItem* record = Find(item);
  if (!record)
    return nullptr;
  if (!record->hPrev)
    return record->hParent;
  // The row above is the deepest last shown descendant of the previous sibling: with A expanded
  // over A1 and A2, the row before B is A2.
  HTREEITEM last = record->hPrev;
  for (const CTreeItem* r = Find(last); (r->nState & TVIS_EXPANDED) && r->hLastChild; r = Find(last))
    last = r->hLastChild;
  return last;
}

int CTreeItemStore::ShownIndex(HTREEITEM item) const
{
  if (!IsShown(item))
    return -1;
  int index = 0;
  // Ends only because IsShown held above; for a hidden item the walk would reach null and start
  // again from the first row.
  for (HTREEITEM shown = NextShown(nullptr); shown != item; shown = NextShown(shown))
    ++index;
  return index;
}

HTREEITEM CTreeItemStore::ShownAt(int index) const
{
  if (index < 0)
    return nullptr;
  HTREEITEM shown = NextShown(nullptr);
  for (; shown && index > 0; --index)
    shown = NextShown(shown);
  return shown;
}

BOOL CTreeItemStore::SortChildren(HTREEITEM parent)
{
  CTreeItem* parentRecord = ParentRecord(parent);
  if (!parentRecord)
    return FALSE;
  std::vector<HTREEITEM> children;
  for (HTREEITEM child = parentRecord->hFirstChild; child; child = Find(child)->hNext)
    children.push_back(child);
  std::stable_sort(children.begin(), children.end(), [this](HTREEITEM a, HTREEITEM b) {
    return CollateText(Find(a)->strText, Find(b)->strText) < 0;
  });
  HTREEITEM prev = nullptr;
  for (HTREEITEM child : children)
  {
    CTreeItem& record = *Find(child);
    record.hPrev = prev;
    // Ends the list at this child for now; the next turn of the loop links the following one.
    record.hNext = nullptr;
    (prev ? Find(prev)->hNext : parentRecord->hFirstChild) = child;
    prev = child;
  }
  parentRecord->hLastChild = prev;
  return TRUE;
}
