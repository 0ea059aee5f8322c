// CPageCanvasCache: the LRU list of the view's page canvases.
#include "PageCanvasCache.h"

#include <algorithm>

// Holds canvases in a list whose front is the latest used, so eviction takes the back. Invalidated
// entries keep their slot but are not returned, until Store replaces them or they are evicted.
// Capacity is at least one, so the canvas Store returns survives its own trimming.
CPageCanvasCache::CPageCanvasCache(int capacity) : m_nCapacity(std::max(1, capacity)) {}

const CSkedra* CPageCanvasCache::Find(LONG page)
{
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->nPage == page)
    {
      if (!it->bValid)
        return nullptr;
      // Splicing relinks the node without moving the canvas, so pointers handed out earlier stay
      // valid.
      m_entries.splice(m_entries.begin(), m_entries, it);
      return m_entries.front().canvas.get();
    }
  return nullptr;
}

const CSkedra* CPageCanvasCache::Store(LONG page, CSkedra canvas)
{
  m_entries.remove_if([page](const Entry& e) { return e.nPage == page; });
  m_entries.push_front(Entry{page, true, std::make_unique<CSkedra>(std::move(canvas))});
  while (static_cast<int>(m_entries.size()) > m_nCapacity)
    m_entries.pop_back();
  return m_entries.front().canvas.get();
}

void CPageCanvasCache::Invalidate(LONG page)
{
  for (Entry& e : m_entries)
    if (e.nPage == page)
      e.bValid = false;
}

void CPageCanvasCache::InvalidateAll()
{
  for (Entry& e : m_entries)
    e.bValid = false;
  // Invalidating a single page does not change the generation.
  ++m_nGeneration;
}

BOOL CPageCanvasCache::IsValid(LONG page) const
{
  for (const Entry& e : m_entries)
    if (e.nPage == page)
      return e.bValid;
  return FALSE;
}
