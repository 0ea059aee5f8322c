// The MFC-named keyed maps: the CMap template, the key/value-typed maps built on it and
// CTypedPtrMap. Keys iterate in insertion order, so "first" and "i-th" are stable across save and load.
#pragma once

#include "CollectionSupport.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <unordered_set>

class CArchive;

// A hash map whose entries also form a list in insertion order. Lookup is O(1) on average.
// Replacing the value under an existing key keeps the entry where it is. GetNextAssoc moves the
// position past the entry it returns, so removing that entry during an iteration is safe; removing
// the entry a position names makes that position invalid.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASH = std::hash<KEY>>
class CMap : public CObject
{
public:
  using key_type = KEY;
  using arg_key_type = ARG_KEY;
  using value_type = VALUE;

  // One entry, as PLookup and PGetFirstAssoc/PGetNextAssoc hand it out.
  class CPair
  {
  public:
    const KEY key;
    VALUE value;

  protected:
    explicit CPair(const KEY& k) : key(k), value() {}
  };

private:
  struct CAssoc : CPair
  {
    explicit CAssoc(const KEY& k) : CPair(k) {}
    CAssoc* pNext = nullptr;
    CAssoc* pPrev = nullptr;
  };

  // The index holds the entries themselves and is searched by key (heterogeneous lookup).
  struct IndexHash
  {
    using is_transparent = void;
    std::size_t operator()(const CAssoc* a) const { return HASH()(a->key); }
    std::size_t operator()(const KEY& k) const { return HASH()(k); }
  };
  struct IndexEqual
  {
    using is_transparent = void;
    bool operator()(const CAssoc* a, const CAssoc* b) const { return a->key == b->key; }
    bool operator()(const KEY& k, const CAssoc* a) const { return k == a->key; }
    bool operator()(const CAssoc* a, const KEY& k) const { return a->key == k; }
  };

public:
  CMap() = default;
  CMap(const CMap& other) : CObject(other) { CopyFrom(other); }
  CMap& operator=(const CMap& other)
  {
    if (&other != this)
    {
      RemoveAll();
      CopyFrom(other);
    }
    return *this;
  }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_index.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_index.empty(); }

  // Copies the value under key into value; FALSE (value untouched) when the key is absent.
  BOOL Lookup(ARG_KEY key, VALUE& value) const
  {
    const CAssoc* a = Find(key);
    if (!a)
      return FALSE;
    value = a->value;
    return TRUE;
  }
  // The entry under key, or nullptr.
  CPair* PLookup(ARG_KEY key) { return Find(key); }
  const CPair* PLookup(ARG_KEY key) const { return Find(key); }

  // The value under key; an absent key is added at the end with a value-initialised value.
  VALUE& operator[](ARG_KEY key)
  {
    const KEY& k = key;
    if (CAssoc* a = Find(k))
      return a->value;
    return Append(k)->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  // Puts value under key so that the entry is the nIndex-th in the order (an index past the end
  // appends); a key already there keeps its place and takes the value. Undo uses it to put an
  // entry back where it was.
  void InsertAt(INT_PTR nIndex, ARG_KEY key, ARG_VALUE value)
  {
    const KEY& k = key;
    if (CAssoc* a = Find(k))
    {
      a->value = value;
      return;
    }
    CAssoc* pBefore = m_pHead;
    for (INT_PTR i = 0; pBefore && i < nIndex; ++i)
      pBefore = pBefore->pNext;
    auto a = std::make_unique<CAssoc>(k);
    a->value = value;
    m_index.insert(a.get());
    a->pNext = pBefore;
    a->pPrev = pBefore ? pBefore->pPrev : m_pTail;
    (a->pPrev ? a->pPrev->pNext : m_pHead) = a.get();
    (pBefore ? pBefore->pPrev : m_pTail) = a.get();
    a.release();
  }
  // The place of key in the order (0 the first), or -1 when absent.
  INT_PTR IndexOfKey(ARG_KEY key) const
  {
    const KEY& k = key;
    if (!Find(k))
      return -1;
    INT_PTR i = 0;
    for (const CAssoc* a = m_pHead; a; a = a->pNext, ++i)
      if (a->key == k)
        return i;
    return -1;
  }

  // Removes the entry under key; FALSE when there is none.
  BOOL RemoveKey(ARG_KEY key)
  {
    const KEY& k = key;
    const auto it = m_index.find(k);
    if (it == m_index.end())
      return FALSE;
    CAssoc* a = *it;
    m_index.erase(it);
    Unlink(a);
    return TRUE;
  }
  void RemoveAll()
  {
    m_index.clear();
    for (CAssoc* a = m_pHead; a;)
    {
      CAssoc* next = a->pNext;
      delete a;
      a = next;
    }
    m_pHead = m_pTail = nullptr;
  }

  // Iteration in insertion order: GetStartPosition, then GetNextAssoc until the position is null.
  POSITION GetStartPosition() const { return ToPosition(m_pHead); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
  {
    if (!pos)
      ksar::core::ThrowNullPosition("GetNextAssoc");
    const CAssoc* a = reinterpret_cast<const CAssoc*>(pos);
    pos = ToPosition(a->pNext);
    key = a->key;
    value = a->value;
  }
  // Iteration over the entries themselves; nullptr after the last.
  CPair* PGetFirstAssoc() { return m_pHead; }
  const CPair* PGetFirstAssoc() const { return m_pHead; }
  CPair* PGetNextAssoc(const CPair* pair) { return pair ? static_cast<const CAssoc*>(pair)->pNext : nullptr; }
  const CPair* PGetNextAssoc(const CPair* pair) const
  {
    return pair ? static_cast<const CAssoc*>(pair)->pNext : nullptr;
  }

  // Reserves room for about size entries; the second argument is accepted for compatibility.
  void InitHashTable(UINT size, BOOL allocNow = TRUE)
  {
    (void)allocNow;
    m_index.reserve(size);
  }
  UINT GetHashTableSize() const { return static_cast<UINT>(m_index.bucket_count()); }

private:
  static POSITION ToPosition(const CAssoc* a) { return reinterpret_cast<POSITION>(const_cast<CAssoc*>(a)); }

  CAssoc* Find(const KEY& key) const
  {
    const auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : *it;
  }
  CAssoc* Append(const KEY& key)
  {
    auto a = std::make_unique<CAssoc>(key);
    m_index.insert(a.get());
    a->pPrev = m_pTail;
    (m_pTail ? m_pTail->pNext : m_pHead) = a.get();
    m_pTail = a.get();
    return a.release();
  }
  void Unlink(CAssoc* a)
  {
    (a->pPrev ? a->pPrev->pNext : m_pHead) = a->pNext;
    (a->pNext ? a->pNext->pPrev : m_pTail) = a->pPrev;
    delete a;
  }
  void CopyFrom(const CMap& other)
  {
    m_index.reserve(other.m_index.size());
    for (const CAssoc* a = other.m_pHead; a; a = a->pNext)
      Append(a->key)->value = a->value;
  }

  std::unordered_set<CAssoc*, IndexHash, IndexEqual> m_index;
  CAssoc* m_pHead = nullptr;
  CAssoc* m_pTail = nullptr;
};

// Values are pointers the map does not own (see ObjectContainers.h for maps that own objects).
class CMapStringToPtr : public CMap<CString, const CString&, void*, void*>
{
};

class CMapStringToOb : public CMap<CString, const CString&, CObject*, CObject*>
{
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
};

// Stores in MFC's layout: the count (CArchive::WriteCount), then key and value of each entry in
// insertion order.
class CMapStringToString : public CMap<CString, const CString&, CString, const CString&>
{
public:
  void Serialize(CArchive& ar) override;
};

// A pointer map that hands out TYPE values (and KEY keys), converted with static_cast, so they must
// be what was stored. operator[] returns a reference object that reads as VALUE and assigns through.
template <class BASE, class KEY, class VALUE>
class CTypedPtrMap : public BASE
{
  using StoredKey = typename BASE::key_type;
  using StoredValue = typename BASE::value_type;

public:
  using Ref = ksar::core::TypedSlotRef<VALUE, StoredValue>;

  BOOL Lookup(const KEY& key, VALUE& value) const
  {
    StoredValue stored{};
    if (!BASE::Lookup(key, stored))
      return FALSE;
    value = ksar::core::TypedCast<VALUE>(stored);
    return TRUE;
  }
  Ref operator[](const KEY& key) { return Ref(BASE::operator[](key)); }
  void SetAt(const KEY& key, VALUE value) { BASE::SetAt(key, ksar::core::TypedCast<StoredValue>(value)); }
  BOOL RemoveKey(const KEY& key) { return BASE::RemoveKey(key); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
  {
    StoredKey k{};
    StoredValue v{};
    BASE::GetNextAssoc(pos, k, v);
    key = ksar::core::TypedCast<KEY>(k);
    value = ksar::core::TypedCast<VALUE>(v);
  }
};
