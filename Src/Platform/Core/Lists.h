// The MFC-named doubly linked lists: the CList template, CPtrList, CObList, CStringList and
// CTypedPtrList, iterated with POSITION values.
#pragma once

#include "CollectionSupport.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <utility>

class CArchive;

// A doubly linked list. A POSITION names one element; nullptr ends an iteration. Positions stay
// valid until their own element is removed, whatever else is added or removed. A null position or
// one from another list throws CInvalidArgException; so does GetHead/RemoveHead on an empty list.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
  struct CNode
  {
    CNode* pNext = nullptr;
    CNode* pPrev = nullptr;
    const CList* pOwner = nullptr;
    TYPE data;
  };

public:
  using value_type = TYPE;

  CList() = default;
  CList(const CList& other) : CObject(other) { AddTail(&other); }
  CList& operator=(const CList& other)
  {
    if (&other != this)
    {
      RemoveAll();
      AddTail(&other);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  TYPE& GetHead() { return NonEmpty("GetHead")->data; }
  const TYPE& GetHead() const { return NonEmpty("GetHead")->data; }
  TYPE& GetTail() { return NonEmpty("GetTail", false)->data; }
  const TYPE& GetTail() const { return NonEmpty("GetTail", false)->data; }

  // Removes the first (last) element and returns it.
  TYPE RemoveHead()
  {
    CNode* node = NonEmpty("RemoveHead");
    TYPE value(std::move(node->data));
    Unlink(node);
    return value;
  }
  TYPE RemoveTail()
  {
    CNode* node = NonEmpty("RemoveTail", false);
    TYPE value(std::move(node->data));
    Unlink(node);
    return value;
  }

  // Add one element and return its position.
  POSITION AddHead(ARG_TYPE value) { return ToPosition(LinkBefore(m_pHead, value)); }
  POSITION AddTail(ARG_TYPE value) { return ToPosition(LinkBefore(nullptr, value)); }
  // Add copies of all elements of other (which may be this list), keeping their order.
  void AddHead(const CList* other)
  {
    if (!other)
      return;
    if (other == this)
    {
      const CList copy(*other);
      AddHead(&copy);
      return;
    }
    for (const CNode* n = other->m_pTail; n; n = n->pPrev)
      AddHead(n->data);
  }
  void AddTail(const CList* other)
  {
    if (!other)
      return;
    if (other == this)
    {
      const CList copy(*other);
      AddTail(&copy);
      return;
    }
    for (const CNode* n = other->m_pHead; n; n = n->pNext)
      AddTail(n->data);
  }

  void RemoveAll()
  {
    for (CNode* n = m_pHead; n;)
    {
      CNode* next = n->pNext;
      delete n;
      n = next;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
  POSITION GetTailPosition() const { return ToPosition(m_pTail); }

  // Return the element at pos and move pos to the next (previous) one, nullptr after the end.
  TYPE& GetNext(POSITION& pos)
  {
    CNode* node = Node(pos, "GetNext");
    pos = ToPosition(node->pNext);
    return node->data;
  }
  const TYPE& GetNext(POSITION& pos) const
  {
    const CNode* node = Node(pos, "GetNext");
    pos = ToPosition(node->pNext);
    return node->data;
  }
  TYPE& GetPrev(POSITION& pos)
  {
    CNode* node = Node(pos, "GetPrev");
    pos = ToPosition(node->pPrev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& pos) const
  {
    const CNode* node = Node(pos, "GetPrev");
    pos = ToPosition(node->pPrev);
    return node->data;
  }

  TYPE& GetAt(POSITION pos) { return Node(pos, "GetAt")->data; }
  const TYPE& GetAt(POSITION pos) const { return Node(pos, "GetAt")->data; }
  void SetAt(POSITION pos, ARG_TYPE value) { Node(pos, "SetAt")->data = value; }

  // Removes the element at pos; pos is invalid afterwards, other positions are not affected.
  void RemoveAt(POSITION pos) { Unlink(Node(pos, "RemoveAt")); }

  // Insert a new element before (after) pos and return its position. A null pos inserts at the
  // head (tail), as MFC does.
  POSITION InsertBefore(POSITION pos, ARG_TYPE value)
  {
    if (!pos)
      return AddHead(value);
    return ToPosition(LinkBefore(Node(pos, "InsertBefore"), value));
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE value)
  {
    if (!pos)
      return AddTail(value);
    return ToPosition(LinkBefore(Node(pos, "InsertAfter")->pNext, value));
  }

  // Position of the first element equal to value after startAfter (from the head when null),
  // or nullptr.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
  {
    const CNode* n = startAfter ? Node(startAfter, "Find")->pNext : m_pHead;
    for (; n; n = n->pNext)
      if (n->data == value)
        return ToPosition(n);
    return nullptr;
  }
  // Position of the element with this 0-based index, or nullptr when out of range.
  POSITION FindIndex(INT_PTR index) const
  {
    if (index < 0 || index >= m_nCount)
      return nullptr;
    const CNode* n = m_pHead;
    while (index-- > 0)
      n = n->pNext;
    return ToPosition(n);
  }

private:
  static POSITION ToPosition(const CNode* node) { return reinterpret_cast<POSITION>(const_cast<CNode*>(node)); }

  CNode* Node(POSITION pos, const char* operation) const
  {
    if (!pos)
      ksar::core::ThrowNullPosition(operation);
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node->pOwner != this)
      ksar::core::ThrowForeignPosition(operation);
    return node;
  }
  CNode* NonEmpty(const char* operation, bool head = true) const
  {
    if (!m_pHead)
      ksar::core::ThrowEmptyCollection(operation);
    return head ? m_pHead : m_pTail;
  }

  // Links a new node holding value before next (at the tail when next is null).
  CNode* LinkBefore(CNode* next, ARG_TYPE value)
  {
    CNode* node = new CNode{nullptr, nullptr, this, TYPE(value)};
    node->pNext = next;
    node->pPrev = next ? next->pPrev : m_pTail;
    (node->pPrev ? node->pPrev->pNext : m_pHead) = node;
    (next ? next->pPrev : m_pTail) = node;
    ++m_nCount;
    return node;
  }
  void Unlink(CNode* node)
  {
    (node->pPrev ? node->pPrev->pNext : m_pHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : m_pTail) = node->pPrev;
    --m_nCount;
    delete node;
  }

  CNode* m_pHead = nullptr;
  CNode* m_pTail = nullptr;
  INT_PTR m_nCount = 0;
};

// Pointers, not owned.
class CPtrList : public CList<void*, void*>
{
};

class CObList : public CList<CObject*, CObject*>
{
};

// Stores in MFC's layout: the count (CArchive::WriteCount), then each text.
class CStringList : public CList<CString, const CString&>
{
public:
  void Serialize(CArchive& ar) override;
};

// A CObList or CPtrList that hands out TYPE pointers (converted with static_cast, so TYPE must be
// what was stored). Elements are returned by value; SetAt replaces one.
template <class BASE, class TYPE>
class CTypedPtrList : public BASE
{
  using Stored = typename BASE::value_type;
  static Stored In(TYPE value) { return ksar::core::TypedCast<Stored>(value); }
  static TYPE Out(Stored value) { return ksar::core::TypedCast<TYPE>(value); }

public:
  TYPE GetHead() const { return Out(BASE::GetHead()); }
  TYPE GetTail() const { return Out(BASE::GetTail()); }
  TYPE RemoveHead() { return Out(BASE::RemoveHead()); }
  TYPE RemoveTail() { return Out(BASE::RemoveTail()); }
  POSITION AddHead(TYPE value) { return BASE::AddHead(In(value)); }
  POSITION AddTail(TYPE value) { return BASE::AddTail(In(value)); }
  void AddHead(const CTypedPtrList* other) { BASE::AddHead(other); }
  void AddTail(const CTypedPtrList* other) { BASE::AddTail(other); }
  TYPE GetNext(POSITION& pos) const { return Out(BASE::GetNext(pos)); }
  TYPE GetPrev(POSITION& pos) const { return Out(BASE::GetPrev(pos)); }
  TYPE GetAt(POSITION pos) const { return Out(BASE::GetAt(pos)); }
  void SetAt(POSITION pos, TYPE value) { BASE::SetAt(pos, In(value)); }
  POSITION InsertBefore(POSITION pos, TYPE value) { return BASE::InsertBefore(pos, In(value)); }
  POSITION InsertAfter(POSITION pos, TYPE value) { return BASE::InsertAfter(pos, In(value)); }
  POSITION Find(TYPE value, POSITION startAfter = nullptr) const { return BASE::Find(In(value), startAfter); }
};
