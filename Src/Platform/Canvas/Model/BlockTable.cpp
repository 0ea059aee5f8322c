// The block table of a canvas.
#include "Model/BlockTable.h"

#include <algorithm>
#include <map>

// Keeps definitions in a vector searched from the front without regard to case; adding, finding
// and renaming all go through IndexOf, which keeps names unique. Definitions are replaced, never
// edited, because other tables may share them. Nesting depth is found by following inserts by name
// through the same table.
int CSkedraBlockTable::IndexOf(const CString& name) const
{
  for (std::size_t i = 0; i < m_defs.size(); ++i)
    if (m_defs[i]->strName.CompareNoCase(name) == 0)
      return static_cast<int>(i);
  return -1;
}

void CSkedraBlockTable::Add(std::shared_ptr<const CSkedraBlockDef> def)
{
  const int at = IndexOf(def->strName);
  if (at >= 0)
    m_defs[static_cast<std::size_t>(at)] = std::move(def);
  else
    m_defs.push_back(std::move(def));
}

void CSkedraBlockTable::AddAll(const CSkedraBlockTable& other)
{
  if (&other == this)
    return;
  for (const auto& def : other.m_defs)
    Add(def);
}

const CSkedraBlockDef* CSkedraBlockTable::Find(const CString& name) const
{
  const int at = IndexOf(name);
  return at >= 0 ? m_defs[static_cast<std::size_t>(at)].get() : nullptr;
}

bool CSkedraBlockTable::Rename(const CString& oldName, const CString& newName)
{
  const int at = IndexOf(oldName);
  if (at < 0)
    return false;
  const int clash = IndexOf(newName);
  // A clash with itself is allowed, so a rename may change only the case, as from "door" to
  // "DOOR".
  if (clash >= 0 && clash != at)
    return false;
  // The copy leaves tables sharing the old definition unaffected. Inserts that refer to the old
  // name are not updated here.
  auto renamed = std::make_shared<CSkedraBlockDef>(*m_defs[static_cast<std::size_t>(at)]);
  renamed->strName = newName;
  m_defs[static_cast<std::size_t>(at)] = std::move(renamed);
  return true;
}

bool CSkedraBlockTable::operator==(const CSkedraBlockTable& other) const
{
  if (m_defs.size() != other.m_defs.size())
    return false;
  for (std::size_t i = 0; i < m_defs.size(); ++i)
    if (!(*m_defs[i] == *other.m_defs[i]))
      return false;
  return true;
}

namespace
{

// Depth-first with the depths already known remembered, so shared sub-blocks are walked once.
int DepthOf(const CSkedraBlockTable& table, const CSkedraBlockDef* def,
            std::vector<const CSkedraBlockDef*>& path, std::map<const CSkedraBlockDef*, int>& known)
{
  const auto found = known.find(def);
  if (found != known.end())
    return found->second;
  for (const CSkedraBlockDef* open : path)
    if (open == def)
      return -1;
  // Past the limit the walk stops with a number above it. Callers still add their own levels, so
  // the result means "too deep", not an exact depth.
  if (static_cast<int>(path.size()) > kSkedraMaxBlockDepth)
    return static_cast<int>(path.size()) + 1;
  path.push_back(def);
  int deepest = 0;
  for (const CSkedraEntity& e : def->entities)
  {
    const CSkInsert* insert = e.As<CSkInsert>();
    const CSkedraBlockDef* inner = insert ? table.Find(insert->strBlock) : nullptr;
    if (!inner)
      continue;
    const int depth = DepthOf(table, inner, path, known);
    if (depth < 0)
    {
      path.pop_back();
      return -1;
    }
    deepest = std::max(deepest, depth);
  }
  path.pop_back();
  // Recorded only after all inner blocks succeeded, so a block on a cycle is never remembered. A
  // block without inserts gets 1, one that inserts it 2.
  known[def] = deepest + 1;
  return deepest + 1;
}

} // namespace

int CSkedraBlockTable::GetNestingDepth(const CString& name) const
{
  const CSkedraBlockDef* def = Find(name);
  if (!def)
    return 0;
  std::vector<const CSkedraBlockDef*> path;
  std::map<const CSkedraBlockDef*, int> known;
  return DepthOf(*this, def, path, known);
}
