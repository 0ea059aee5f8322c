// CMovePointStore: the offsets the user gave the movable blocks of the sheets, by (page key, block id),
// in paper mm, with the block's name; the part of the drawing set's stream that keeps them.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <map>
#include <string>
#include <utility>

class CArchive;

struct CMovePointOffset
{
  CDPoint offsetMm;
  CString strName;
  bool operator==(const CMovePointOffset&) const = default;
};

class CMovePointStore
{
public:
  using Key = std::pair<std::string, LONG>;

  // The stored offset, or nullptr.
  const CMovePointOffset* Find(const CString& pageKey, LONG id) const;
  // Stores (replaces) an offset; a non-finite offset is ignored.
  void Set(const CString& pageKey, LONG id, const CDPoint& offsetMm, const CString& name);
  void Remove(const CString& pageKey, LONG id);
  void RemoveAll() { m_offsets.clear(); }
  int GetCount() const { return static_cast<int>(m_offsets.size()); }
  const std::map<Key, CMovePointOffset>& GetAll() const { return m_offsets; }

  // The entries in key order: count, then {page key, id, dx, dy, name}. A load throws
  // CArchiveException for a bad count or a non-finite offset and leaves the store as it was.
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  bool operator==(const CMovePointStore&) const = default;

private:
  std::map<Key, CMovePointOffset> m_offsets;
};
