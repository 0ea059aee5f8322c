// COwnedObArray<T>: the catalogue's record lists, a CTypedPtrArray<CObArray, T*> that owns its
// records. The records are deleted with the list; moving hands them over (the target's own are
// deleted). Lists are copied, stored and resized with the container routines of ObjectContainers.h.
#pragma once

#include "Arrays.h"
#include "ObjectContainers.h"

template <class T>
class COwnedObArray : public CTypedPtrArray<CObArray, T*>
{
public:
  COwnedObArray() = default;
  COwnedObArray(const COwnedObArray&) = delete;
  COwnedObArray& operator=(const COwnedObArray&) = delete;
  COwnedObArray(COwnedObArray&& other) noexcept { this->m_data.swap(other.m_data); }
  COwnedObArray& operator=(COwnedObArray&& other) noexcept
  {
    if (this != &other)
    {
      DeleteObArrayEntries<T>(*this);
      this->m_data.swap(other.m_data);
    }
    return *this;
  }
  ~COwnedObArray() override { DeleteObArrayEntries<T>(*this); }

  // The record at index, or nullptr when the index is outside the list.
  T* GetAtOrNull(INT_PTR index) const
  {
    return index >= 0 && index < this->GetSize() ? this->GetAt(index) : nullptr;
  }
};
