// CPageCanvasCache: the view's drawn pages, one canvas per page number with a valid bit, at most a fixed
// number kept, the least recently used dropped first.
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"

#include <list>
#include <memory>

class CPageCanvasCache
{
public:
  explicit CPageCanvasCache(int capacity = 32);

  // The valid canvas of the page, or nullptr; a hit makes the page the most recently used.
  const CSkedra* Find(LONG page);
  // Stores the page's canvas as valid (replacing any), dropping the least recently used beyond capacity.
  // The returned canvas lives until the page is dropped.
  const CSkedra* Store(LONG page, CSkedra canvas);
  void Invalidate(LONG page);
  void InvalidateAll();
  void Clear()
  {
    m_entries.clear();
    ++m_nGeneration;
  }
  // Changes whenever every page is to be drawn again (InvalidateAll, Clear): what was derived from the
  // pages as drawn before, their fitted scales among it, is stale once it changed.
  unsigned GetGeneration() const { return m_nGeneration; }
  BOOL IsValid(LONG page) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  int GetCapacity() const { return m_nCapacity; }

private:
  struct Entry
  {
    LONG nPage;
    bool bValid;
    std::unique_ptr<CSkedra> canvas;
  };
  std::list<Entry> m_entries; // most recently used first
  int m_nCapacity;
  unsigned m_nGeneration = 0;
};
