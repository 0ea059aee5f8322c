// COwnedPointerArray<T>: a typed pointer array that owns its elements. The drawing sheets read the
// elements as pointers (*arr[i], arr[j]->z), so indexing yields T*; the array makes, copies and
// deletes them itself.
#pragma once

#include "Arrays.h"

#include <memory>

template <class T> class COwnedPointerArray : public CTypedPtrArray<CPtrArray, T*>
{
  using Base = CTypedPtrArray<CPtrArray, T*>;

public:
  COwnedPointerArray() = default;
  // Deep copy: a new element for every element of the source.
  COwnedPointerArray(const COwnedPointerArray& src) : Base() { AppendCopies(src); }
  COwnedPointerArray& operator=(const COwnedPointerArray& src)
  {
    if (&src != this)
    {
      RemoveAll();
      AppendCopies(src);
    }
    return *this;
  }
  ~COwnedPointerArray() override { RemoveAll(); }

  // The element at index (owned by the array); a bad index throws CInvalidArgException.
  T* operator[](INT_PTR index) const { return Base::GetAt(index); }
  T* GetAt(INT_PTR index) const { return Base::GetAt(index); }

  // Appends a copy of value and returns its index.
  INT_PTR Add(const T& value)
  {
    auto element = std::make_unique<T>(value);
    const INT_PTR index = Base::Add(element.get());
    element.release();
    return index;
  }
  // Appends value-initialised elements (a zero vector, 0.0) or deletes elements from the end until
  // the size is n; a negative n is taken as 0.
  void Resize(INT_PTR n)
  {
    while (this->GetSize() > n && this->GetSize() > 0)
    {
      delete Base::GetAt(this->GetUpperBound());
      Base::RemoveAt(this->GetUpperBound());
    }
    while (this->GetSize() < n)
      Add(T());
  }
  // Deletes every element and empties the array.
  void RemoveAll() { Resize(0); }

private:
  void AppendCopies(const COwnedPointerArray& src)
  {
    for (INT_PTR i = 0; i < src.GetSize(); ++i)
      Add(*src.GetAt(i));
  }

  // Raw pointer operations would break ownership; they are not offered.
  using Base::Append;
  using Base::Copy;
  using Base::ElementAt;
  using Base::InsertAt;
  using Base::RemoveAt;
  using Base::SetAt;
  using Base::SetAtGrow;
  using Base::SetSize;
};
