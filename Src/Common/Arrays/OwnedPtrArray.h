// COwnedPtrArray: the pointer array behind the point, vector and number arrays. Every slot holds a
// heap copy that the array made and deletes; the stored form is an int32 count and the elements.
#pragma once

#include "Archive.h"
#include "Arrays.h"

#include <cstddef>
#include <memory>
#include <vector>

template <class TYPE, std::size_t STORED_BYTES> class COwnedPtrArray : public CPtrArray
{
public:
  // Size 0, growth step 16.
  COwnedPtrArray() { CPtrArray::SetSize(0, 16); }
  // Deep copy: new copies of every element, in order.
  COwnedPtrArray(const COwnedPtrArray& src) : CPtrArray() { AppendCopies(src); }
  // Deletes the own elements, then appends copies of the source's; assigning to itself does nothing.
  COwnedPtrArray& operator=(const COwnedPtrArray& src)
  {
    if (&src != this)
    {
      RemoveAll();
      AppendCopies(src);
    }
    return *this;
  }
  // Moving hands the elements over; the source is left empty.
  COwnedPtrArray(COwnedPtrArray&& src) noexcept : CPtrArray() { m_data.swap(src.m_data); }
  COwnedPtrArray& operator=(COwnedPtrArray&& src) noexcept
  {
    if (&src != this)
    {
      RemoveAll();
      m_data.swap(src.m_data);
    }
    return *this;
  }
  ~COwnedPtrArray() override { RemoveAll(); }

  // The stored element (not a copy). Indexes are checked: a bad one throws CInvalidArgException.
  TYPE& ElementAt(INT_PTR index) { return *Slot(index); }
  const TYPE& ElementAt(INT_PTR index) const { return *Slot(index); }
  TYPE& operator[](INT_PTR index) { return *Slot(index); }
  const TYPE& operator[](INT_PTR index) const { return *Slot(index); }
  TYPE& GetAt(INT_PTR index) { return *Slot(index); }
  const TYPE& GetAt(INT_PTR index) const { return *Slot(index); }

  // Appends a copy of value and returns its index.
  INT_PTR Add(const TYPE& value)
  {
    auto element = std::make_unique<TYPE>(value);
    const INT_PTR index = GetSize();
    CPtrArray::SetAtGrow(index, element.get());
    element.release();
    return index;
  }
  // Overwrites the stored element at index.
  void SetAt(INT_PTR index, const TYPE& value) { *Slot(index) = value; }
  // Inserts a copy of value before index (index may equal the size).
  void InsertAt(INT_PTR index, const TYPE& value)
  {
    if (index < 0 || index > GetSize())
      ksar::core::ThrowIndexOutOfRange("InsertAt", index, GetSize());
    auto element = std::make_unique<TYPE>(value);
    CPtrArray::InsertAt(index, element.get());
    element.release();
  }
  // Deletes the elements index … index + count − 1 and removes their slots.
  void RemoveAt(INT_PTR index, INT_PTR count = 1)
  {
    if (count < 0 || index < 0 || count > GetSize() - index)
      ksar::core::ThrowRangeOutOfRange("RemoveAt", index, count, GetSize());
    for (INT_PTR i = index; i < index + count; ++i)
      delete static_cast<TYPE*>(m_data[static_cast<std::size_t>(i)]);
    CPtrArray::RemoveAt(index, count);
  }
  // Deletes every element and sets the size to 0.
  void RemoveAll()
  {
    for (void* element : m_data)
      delete static_cast<TYPE*>(element);
    CPtrArray::RemoveAll();
  }

  // Storing: int32 count, then each element in index order. Loading reads the count (bounded by the
  // bytes left), reads every element, and only then brings the array to that count (new elements
  // appended, surplus ones deleted from the end) and overwrites the elements in order; a damaged
  // stream throws CArchiveException and leaves the array as it was.
  void Serialize(CArchive& ar) override
  {
    if (ar.IsStoring())
    {
      if (GetSize() > 0x7FFFFFFF)
        throw CInvalidArgException("COwnedPtrArray::Serialize: too many elements to store");
      ar << static_cast<LONG>(GetSize());
      for (void* element : m_data)
        ar << *static_cast<const TYPE*>(element);
      return;
    }
    const LONG count = ar.ReadObjectCount(STORED_BYTES);
    std::vector<TYPE> values(static_cast<std::size_t>(count));
    for (TYPE& value : values)
      ar >> value;
    Resize(count);
    for (INT_PTR i = 0; i < count; ++i)
      *Slot(i) = values[static_cast<std::size_t>(i)];
  }

protected:
  TYPE* Slot(INT_PTR index) const { return static_cast<TYPE*>(m_data[Checked("element access", index)]); }

  // Appends new default elements or deletes elements from the end until the size is count.
  void Resize(INT_PTR count)
  {
    while (GetSize() < count)
      Add(TYPE());
    while (GetSize() > count)
      RemoveAt(GetSize() - 1);
  }

  void AppendCopies(const COwnedPtrArray& src)
  {
    const INT_PTR count = src.GetSize(); // src may be this array
    for (INT_PTR i = 0; i < count; ++i)
      Add(*src.Slot(i));
  }

private:
  // Raw pointer operations of the base would break ownership; they are not offered.
  using CPtrArray::Append;
  using CPtrArray::begin;
  using CPtrArray::Copy;
  using CPtrArray::end;
  using CPtrArray::SetAtGrow;
  using CPtrArray::SetSize;
};
