// The MFC-named arrays: the growable CArray template, the element-typed arrays built on it and
// CTypedPtrArray. CObArray and CPtrArray hold pointers they do not own.
#pragma once

#include "CollectionSupport.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <utility>
#include <vector>

class CArchive;

// A growable array indexed from 0. Every index is checked: a bad one throws CInvalidArgException.
// References and GetData() stay valid until the size changes.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
  using value_type = TYPE;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  // New elements are value-initialised (0, nullptr, empty text). growBy is accepted as a hint only.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
  {
    (void)growBy;
    if (newSize < 0)
      ksar::core::ThrowBadCount("SetSize", newSize);
    m_data.resize(static_cast<std::size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return m_data[Checked("GetAt", index)]; }
  void SetAt(INT_PTR index, ARG_TYPE value) { m_data[Checked("SetAt", index)] = value; }
  TYPE& ElementAt(INT_PTR index) { return m_data[Checked("ElementAt", index)]; }
  const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked("ElementAt", index)]; }
  TYPE& operator[](INT_PTR index) { return m_data[Checked("operator[]", index)]; }
  const TYPE& operator[](INT_PTR index) const { return m_data[Checked("operator[]", index)]; }

  // The contiguous elements; may be nullptr when the array is empty.
  TYPE* GetData() { return m_data.data(); }
  const TYPE* GetData() const { return m_data.data(); }

  // Sets the element at index, growing the array first when index is past the end.
  void SetAtGrow(INT_PTR index, ARG_TYPE value)
  {
    if (index < 0)
      ksar::core::ThrowIndexOutOfRange("SetAtGrow", index, GetSize());
    TYPE copy(value); // value may refer to an element that the growth moves
    if (index >= GetSize())
      m_data.resize(static_cast<std::size_t>(index) + 1);
    m_data[static_cast<std::size_t>(index)] = std::move(copy);
  }

  // Appends one element and returns its index.
  INT_PTR Add(ARG_TYPE value)
  {
    m_data.push_back(value);
    return GetSize() - 1;
  }
  // Appends the elements of src (which may be this array) and returns the index of the first one.
  INT_PTR Append(const CArray& src)
  {
    const INT_PTR first = GetSize();
    if (&src == this)
    {
      const std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    }
    else
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    return first;
  }
  void Copy(const CArray& src)
  {
    if (&src != this)
      m_data = src.m_data;
  }

  // Inserts count copies of value before index; an index past the end first grows the array to it.
  void InsertAt(INT_PTR index, ARG_TYPE value, INT_PTR count = 1)
  {
    if (index < 0)
      ksar::core::ThrowIndexOutOfRange("InsertAt", index, GetSize());
    if (count < 0)
      ksar::core::ThrowBadCount("InsertAt", count);
    TYPE copy(value);
    if (index > GetSize())
      m_data.resize(static_cast<std::size_t>(index));
    m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy);
  }
  // Inserts all elements of newArray before startIndex (growing as above).
  void InsertAt(INT_PTR startIndex, const CArray* newArray)
  {
    if (startIndex < 0)
      ksar::core::ThrowIndexOutOfRange("InsertAt", startIndex, GetSize());
    if (!newArray)
      return;
    const std::vector<TYPE> copy(newArray->m_data);
    if (startIndex > GetSize())
      m_data.resize(static_cast<std::size_t>(startIndex));
    m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
  }

  // Removes count elements from index; the whole range must lie inside the array.
  void RemoveAt(INT_PTR index, INT_PTR count = 1)
  {
    if (count < 0)
      ksar::core::ThrowBadCount("RemoveAt", count);
    if (index < 0 || index > GetSize() || count > GetSize() - index)
      ksar::core::ThrowRangeOutOfRange("RemoveAt", index, count, GetSize());
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
  }

  // Range-for over the elements.
  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

protected:
  std::size_t Checked(const char* operation, INT_PTR index) const
  {
    if (index < 0 || index >= GetSize())
      ksar::core::ThrowIndexOutOfRange(operation, index, GetSize());
    return static_cast<std::size_t>(index);
  }

  std::vector<TYPE> m_data;
};

// Pointers to objects, not owned: deleting them is the caller's business (see ObjectContainers.h).
class CObArray : public CArray<CObject*, CObject*>
{
};

class CPtrArray : public CArray<void*, void*>
{
};

class CUIntArray : public CArray<UINT, UINT>
{
};

// The arrays below store in MFC's layout: the count (CArchive::WriteCount), then the elements.
class CByteArray : public CArray<BYTE, BYTE>
{
public:
  void Serialize(CArchive& ar) override;
};

class CWordArray : public CArray<WORD, WORD>
{
public:
  void Serialize(CArchive& ar) override;
};

class CDWordArray : public CArray<DWORD, DWORD>
{
public:
  void Serialize(CArchive& ar) override;
};

class CStringArray : public CArray<CString, const CString&>
{
public:
  void Serialize(CArchive& ar) override;
};

// A CObArray or CPtrArray that hands out TYPE pointers. Elements are converted with static_cast,
// so TYPE must be what was stored. operator[] and ElementAt return a reference object that reads as
// TYPE and assigns through.
template <class BASE, class TYPE>
class CTypedPtrArray : public BASE
{
  using Stored = typename BASE::value_type;

public:
  using Ref = ksar::core::TypedSlotRef<TYPE, Stored>;

  TYPE GetAt(INT_PTR index) const { return ksar::core::TypedCast<TYPE>(BASE::GetAt(index)); }
  void SetAt(INT_PTR index, TYPE value) { BASE::SetAt(index, ksar::core::TypedCast<Stored>(value)); }
  Ref ElementAt(INT_PTR index) { return Ref(BASE::ElementAt(index)); }
  TYPE operator[](INT_PTR index) const { return GetAt(index); }
  Ref operator[](INT_PTR index) { return Ref(BASE::ElementAt(index)); }

  void SetAtGrow(INT_PTR index, TYPE value) { BASE::SetAtGrow(index, ksar::core::TypedCast<Stored>(value)); }
  INT_PTR Add(TYPE value) { return BASE::Add(ksar::core::TypedCast<Stored>(value)); }
  INT_PTR Append(const CTypedPtrArray& src) { return BASE::Append(src); }
  void Copy(const CTypedPtrArray& src) { BASE::Copy(src); }
  void InsertAt(INT_PTR index, TYPE value, INT_PTR count = 1)
  {
    BASE::InsertAt(index, ksar::core::TypedCast<Stored>(value), count);
  }
  void InsertAt(INT_PTR startIndex, const CTypedPtrArray* newArray) { BASE::InsertAt(startIndex, newArray); }
};
