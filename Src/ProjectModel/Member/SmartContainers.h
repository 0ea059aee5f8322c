// The model's keyed-member routines over Core's owned-object containers: every map value is a
// CKsarSmartData* (decision of the model: never a derived pointer cast straight to void*), typed
// access casts back with dynamic_cast, and copies give each new member its own key.
#pragma once

#include "Member/KsarSmartData.h"

#include "Archive.h"
#include "Exceptions.h"
#include "ObjectContainers.h"

#include <memory>

// The member under key as T, or null (absent key or another class).
template <class T>
T* GetSmartData(const CMapStringToPtr& map, const CString& strKey)
{
  return MapGet<T, CKsarSmartData>(map, strKey);
}

// Puts the member under key (a member already there is deleted; the key keeps its place), records
// map and key in it and returns it, still owned by the map.
template <class T>
T* SetSmartData(CMapStringToPtr& map, const CString& strKey, std::unique_ptr<T> pData)
{
  T* p = MapSet<T, CKsarSmartData>(map, strKey, std::move(pData));
  p->SetMapParent(&map, strKey);
  return p;
}

template <class T = CKsarSmartData>
void DeleteSmartMap(CMapStringToPtr& map)
{
  DeleteMapEntries<T, CKsarSmartData>(map);
}

// One map record: int count, then per entry the key and the member's own record (see SerializeMap).
template <class T>
void SerializeSmartMap(CArchive& ar, CMapStringToPtr& map)
{
  SerializeMap<T, CKsarSmartData>(ar, map);
}

// dst becomes a deep copy of src: every member copied with T::operator= (which links the two as
// twins) and stored under the new member's own key. Owner maps are left to the owner's re-linking.
template <class T>
void CopySmartMap(CMapStringToPtr& dst, const CMapStringToPtr& src)
{
  if (&dst == &src)
    return;
  DeleteSmartMap<T>(dst);
  for (const CMapStringToPtr::CPair* p = src.PGetFirstAssoc(); p; p = src.PGetNextAssoc(p))
  {
    const T* pFrom = p->value ? ksar::core::MapValueAs<T, CKsarSmartData>(p->value) : nullptr;
    if (!pFrom)
      ksar::core::ThrowWrongElement("CopySmartMap");
    auto pCopy = std::make_unique<T>();
    *pCopy = *pFrom;
    const CString strKey = pCopy->GetKey();
    MapSet<T, CKsarSmartData>(dst, strKey, std::move(pCopy));
  }
}

// Exchanges the pointers two owning containers hold (neither deletes what it holds); used to take
// over a freshly loaded object.
void SwapOwnedPointers(CObArray& a, CObArray& b);
void SwapOwnedPointers(CMapStringToPtr& a, CMapStringToPtr& b);

// Records in every member of the map that map as its owner, under the member's own key.
void SetMapParentAll(CMapStringToPtr& map);
// Gives every member of the map the site (null values are skipped).
void SetTempObjAll(CMapStringToPtr& map, CKsarObj* pTempObj);

// Calls fn(T&) for every member of the map that is a T, in map order (null values and members of
// another class are skipped).
template <class T, class Fn>
void ForEachSmartData(const CMapStringToPtr& map, Fn&& fn)
{
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (T* pData = p->value ? ksar::core::MapValueAs<T, CKsarSmartData>(p->value) : nullptr)
      fn(*pData);
}
