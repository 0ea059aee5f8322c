// CMovePointStore: the stored offsets of the movable blocks and their stream.
#include "MovePointStore.h"

#include "Archive.h"
#include "Exceptions.h"

#include <cmath>

// Keeps block offsets in a map ordered by page key and block id, and moves that map to and from an
// archive. Set and Load both refuse non-finite offsets, so Find does not hand one out. Store and
// Load must name the fields in the same order, since the stream carries no field tags.
const CMovePointOffset* CMovePointStore::Find(const CString& pageKey, LONG id) const
{
  auto it = m_offsets.find(Key(pageKey.GetString(), id));
  return it == m_offsets.end() ? nullptr : &it->second;
}

void CMovePointStore::Set(const CString& pageKey, LONG id, const CDPoint& offsetMm, const CString& name)
{
  if (!std::isfinite(offsetMm.x) || !std::isfinite(offsetMm.y))
    return;
  m_offsets[Key(pageKey.GetString(), id)] = CMovePointOffset{offsetMm, name};
}

void CMovePointStore::Remove(const CString& pageKey, LONG id)
{
  m_offsets.erase(Key(pageKey.GetString(), id));
}

void CMovePointStore::Store(CArchive& ar) const
{
  ar << static_cast<LONG>(m_offsets.size());
  for (const auto& [key, offset] : m_offsets)
    ar << CString(key.first.c_str()) << key.second << offset.offsetMm.x << offset.offsetMm.y << offset.strName;
}

void CMovePointStore::Load(CArchive& ar)
{
  // Each entry takes at least two one-byte empty texts, an id and two doubles.
  const LONG count = ar.ReadObjectCount(2 + 4 + 16);
  // Entries are read into a local map that replaces the store only after the last one, so a throw
  // halfway loses nothing.
  std::map<Key, CMovePointOffset> loaded;
  for (LONG i = 0; i < count; ++i)
  {
    CString key;
    LONG id = 0;
    CMovePointOffset offset;
    ar >> key >> id >> offset.offsetMm.x >> offset.offsetMm.y >> offset.strName;
    if (!std::isfinite(offset.offsetMm.x) || !std::isfinite(offset.offsetMm.y))
      ar.ThrowError(CArchiveException::badSchema, "movable block offset is not a number");
    // If a key occurs twice in the stream, the later entry wins.
    loaded[Key(key.GetString(), id)] = offset;
  }
  m_offsets = std::move(loaded);
}
