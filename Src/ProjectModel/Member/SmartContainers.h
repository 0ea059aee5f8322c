// The model's keyed-member routines over Core's owned-object containers: every map value is a
// CKsarSmartData* (decision of the model: never a derived pointer cast straight to void*), typed
// access casts back with dynamic_cast, and copies give each new member its own key.
#pragma once

#include "Member/KsarSmartData.h"

#include "Archive.h"
#include "Exceptions.h"
#include "ObjectContainers.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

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

// The members of a map that are a T, in map order, as T& (null values and members of another class
// are skipped): for (CKsarWale& wale : SmartItems<CKsarWale>(map)). T may be const. The range
// holds the map by reference; adding or removing entries while iterating is not allowed.
template <class T> class SmartItemRange
{
public:
  class iterator
  {
  public:
    using value_type = T;
    using reference = T&;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    iterator() = default;
    iterator(const CMapStringToPtr* pMap, const CMapStringToPtr::CPair* pPair) : m_pMap(pMap), m_pPair(pPair)
    {
      SkipOthers();
    }
    T& operator*() const { return *Value(m_pPair); }
    T* operator->() const { return Value(m_pPair); }
    iterator& operator++()
    {
      m_pPair = m_pMap->PGetNextAssoc(m_pPair);
      SkipOthers();
      return *this;
    }
    iterator operator++(int)
    {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return m_pPair == other.m_pPair; }

  private:
    static T* Value(const CMapStringToPtr::CPair* p)
    {
      return p->value ? ksar::core::MapValueAs<std::remove_const_t<T>, CKsarSmartData>(p->value) : nullptr;
    }
    void SkipOthers()
    {
      while (m_pPair && !Value(m_pPair))
        m_pPair = m_pMap->PGetNextAssoc(m_pPair);
    }

    const CMapStringToPtr* m_pMap = nullptr;
    const CMapStringToPtr::CPair* m_pPair = nullptr;
  };

  explicit SmartItemRange(const CMapStringToPtr& map) : m_map(map) {}
  iterator begin() const { return iterator(&m_map, m_map.PGetFirstAssoc()); }
  iterator end() const { return iterator(&m_map, nullptr); }

private:
  const CMapStringToPtr& m_map;
};

template <class T> SmartItemRange<T> SmartItems(const CMapStringToPtr& map)
{
  return SmartItemRange<T>(map);
}
// A temporary map would be gone before the loop body runs.
template <class T> SmartItemRange<T> SmartItems(const CMapStringToPtr&& map) = delete;
