// The block table of a canvas: definitions by name (case-insensitive) in the order they were added.
// Definitions are immutable once added and shared between copies of a canvas.
#pragma once

#include "Model/BlockDef.h"

#include <memory>
#include <vector>

class CSkedraBlockTable
{
public:
  // Adds the definition, replacing one of the same name in its place.
  void Add(std::shared_ptr<const CSkedraBlockDef> def);
  // Adds every definition of the other table (its definitions replace those of the same name).
  void AddAll(const CSkedraBlockTable& other);
  const CSkedraBlockDef* Find(const CString& name) const;
  // Renames a definition; false when old is unknown or new names another definition.
  bool Rename(const CString& oldName, const CString& newName);
  void RemoveAll() { m_defs.clear(); }
  // Levels of nesting below and including the named block (1: no inserts inside; an unknown block
  // counts 0); -1 when its inserts lead back to a block on the way (a cycle). The search stops
  // below kSkedraMaxBlockDepth + 1 levels.
  int GetNestingDepth(const CString& name) const;

  int GetCount() const { return static_cast<int>(m_defs.size()); }
  const CSkedraBlockDef& GetAt(int i) const { return *m_defs[static_cast<std::size_t>(i)]; }
  const std::shared_ptr<const CSkedraBlockDef>& GetShared(int i) const
  {
    return m_defs[static_cast<std::size_t>(i)];
  }
  bool operator==(const CSkedraBlockTable& other) const;

private:
  int IndexOf(const CString& name) const;

  std::vector<std::shared_ptr<const CSkedraBlockDef>> m_defs;
};
