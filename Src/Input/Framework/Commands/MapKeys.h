// The keys of a string-keyed pointer map as a set: an action takes them before a model call that
// adds members and tells the new ones by the keys that were not there.
#pragma once

#include "Maps.h"

#include <set>

// The keys of the map.
inline std::set<CString> KeysOf(const CMapStringToPtr& map)
{
  std::set<CString> keys;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    keys.insert(p->key);
  return keys;
}
