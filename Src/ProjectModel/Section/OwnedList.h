// The add / get / remove family of the section and earthwork classes over an owning CObArray:
// a new default element appended (negative position) or inserted, lookup by index that answers
// null outside the list, and removal that deletes the element.
#pragma once

#include "Arrays.h"
#include "Types.h"

#include <memory>

// A new T appended when nPos is negative, else inserted at nPos (a position past the end appends,
// so the list never holds a gap); the list owns it.
template <class T>
T* AddOwnedAt(CObArray& arr, INT_PTR nPos)
{
  auto p = std::make_unique<T>();
  if (nPos < 0 || nPos > arr.GetSize())
    arr.Add(p.get());
  else
    arr.InsertAt(nPos, p.get());
  return p.release();
}

// Element i as T, or null for an index outside the list.
template <class T>
T* GetOwnedAt(const CObArray& arr, INT_PTR i)
{
  if (i < 0 || i >= arr.GetSize())
    return nullptr;
  return dynamic_cast<T*>(arr[i]);
}

// Takes element i out of the list and deletes it; nothing for an index outside the list.
inline void RemoveOwnedAt(CObArray& arr, INT_PTR i)
{
  if (i < 0 || i >= arr.GetSize())
    return;
  CObject* p = arr[i];
  arr.RemoveAt(i);
  delete p;
}
