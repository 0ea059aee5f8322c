// Key lists of the geology objects: the objects name one another by key and resolve the keys
// through the project root's maps; these helpers keep such lists and move objects of the older
// in-owner maps into the root's maps after a load.
#pragma once

#include "Member/SmartContainers.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "String.h"

#include <memory>

// TRUE when the key is in the list.
inline BOOL IsKeyListed(const CStringList& list, const CString& strKey)
{
  return list.Find(strKey) != nullptr;
}

// Appends the key unless it is already listed.
inline void AddKeyOnce(CStringList& list, const CString& strKey)
{
  if (!IsKeyListed(list, strKey))
    list.AddTail(strKey);
}

// Empties the array, then appends the listed keys in list order.
inline void GetKeyArray(const CStringList& list, CStringArray& arrKey)
{
  arrKey.RemoveAll();
  for (POSITION pos = list.GetHeadPosition(); pos;)
    arrKey.Add(list.GetNext(pos));
}

// Empties the target and appends copies of the source's keys in order.
inline void CopyKeyList(CStringList& target, const CStringList& source)
{
  if (&target == &source)
    return;
  target.RemoveAll();
  target.AddTail(&source);
}

// Appends the keys of every entry of the map, in map order.
inline void AppendMapKeys(CStringList& list, const CMapStringToPtr& map)
{
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    list.AddTail(p->key);
}

// The listed object under key in the root's map, or null when the key is not listed.
template <class T>
T* GetListedSmartData(const CStringList& list, const CMapStringToPtr* pRootMap, const CString& strKey)
{
  if (!pRootMap || !IsKeyListed(list, strKey))
    return nullptr;
  return GetSmartData<T>(*pRootMap, strKey);
}

// The number of listed keys that resolve in the root's map; 0 without a map.
template <class T>
LONG CountListedSmartData(const CStringList& list, const CMapStringToPtr* pRootMap)
{
  if (!pRootMap)
    return 0;
  LONG n = 0;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (GetSmartData<T>(*pRootMap, list.GetNext(pos)))
      ++n;
  return n;
}

// Moves the object under key out of an older in-owner map into the root's map: the root's own entry
// under that key wins and the legacy copy is deleted. Returns the object now in the root's map (null
// when the legacy map held none under the key).
template <class T>
T* MoveLegacyToRoot(CMapStringToPtr& legacy, CMapStringToPtr& root, const CString& strKey)
{
  void* pStored = nullptr;
  if (!legacy.Lookup(strKey, pStored))
    return nullptr;
  legacy.RemoveKey(strKey);
  std::unique_ptr<T> pLegacy(pStored ? ksar::core::MapValueAs<T, CKsarSmartData>(pStored) : nullptr);
  if (pStored && !pLegacy)
    delete static_cast<CKsarSmartData*>(pStored); // another class under the key: dropped
  if (T* pOwn = GetSmartData<T>(root, strKey))
    return pOwn;
  if (!pLegacy)
    return nullptr;
  return SetSmartData<T>(root, strKey, std::move(pLegacy));
}
