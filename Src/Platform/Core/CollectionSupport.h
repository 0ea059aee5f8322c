// What the collection templates share: the errors they throw on misuse, the cast between a
// stored pointer and the typed pointer of the CTypedPtr... classes, and the typed slot reference.
#pragma once

#include "Types.h"

#include <type_traits>

namespace ksar::core {

// Throw CInvalidArgException with a message naming the operation and the offending value.
[[noreturn]] void ThrowIndexOutOfRange(const char* operation, INT_PTR index, INT_PTR size);
[[noreturn]] void ThrowRangeOutOfRange(const char* operation, INT_PTR first, INT_PTR count, INT_PTR size);
[[noreturn]] void ThrowBadCount(const char* operation, INT_PTR count);
[[noreturn]] void ThrowNullPosition(const char* operation);
[[noreturn]] void ThrowForeignPosition(const char* operation);
[[noreturn]] void ThrowEmptyCollection(const char* operation);

// Converts between what a base collection stores (CObject*, void*, a key type) and what a typed
// collection hands out. Pointers convert with static_cast, which adjusts for the base-class offset.
template <class TO, class FROM>
TO TypedCast(FROM value)
{
  if constexpr (std::is_pointer_v<TO> && std::is_pointer_v<FROM>)
    return static_cast<TO>(value);
  else
    return TO(value);
}

// What operator[] and ElementAt of a typed pointer collection return: reads as the typed pointer
// and assigns through to the stored slot, so no pointer is ever reinterpreted in place.
template <class TYPE, class STORED>
class TypedSlotRef
{
public:
  explicit TypedSlotRef(STORED& slot) : m_slot(slot) {}
  TypedSlotRef(const TypedSlotRef&) = default;

  operator TYPE() const { return TypedCast<TYPE>(m_slot); }
  TYPE operator->() const { return TypedCast<TYPE>(m_slot); }

  TypedSlotRef& operator=(TYPE value)
  {
    m_slot = TypedCast<STORED>(value);
    return *this;
  }
  TypedSlotRef& operator=(const TypedSlotRef& other)
  {
    m_slot = other.m_slot;
    return *this;
  }

private:
  STORED& m_slot;
};

} // namespace ksar::core
