// Routines over containers that own their objects: CObArray elements created with new T, and
// CMapStringToPtr values holding static_cast<Base*>(T*) as void*. Deleting, resizing, deep copies,
// storing (32-bit count, then each object) and bounded loading that neither leaks nor leaves a
// dangling pointer behind when it fails.
#pragma once

#include "Archive.h"
#include "Arrays.h"
#include "Exceptions.h"
#include "Maps.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace ksar::core {

template <class T>
concept ObArrayElement = std::is_base_of_v<CObject, T>;

// A callable that makes a new, owned T.
template <class F, class T>
concept ObjectFactory = std::is_invocable_r_v<T*, F&>;

// Base must delete a T through a Base pointer: either T itself or a base with a virtual destructor.
template <class T, class Base>
concept OwnedMapValue = std::is_same_v<T, Base> || (std::is_base_of_v<Base, T> && std::has_virtual_destructor_v<Base>);

template <class T, class Base>
T* MapValueAs(void* stored)
{
  Base* base = static_cast<Base*>(stored);
  if constexpr (std::is_same_v<T, Base>)
    return base;
  else
    return dynamic_cast<T*>(base);
}

[[noreturn]] inline void ThrowWrongElement(const char* operation)
{
  throw CInvalidArgException(CString(std::string(operation) + ": an element is missing or not of the expected type"));
}

} // namespace ksar::core

// ---- object arrays -------------------------------------------------------------------------------

// Deletes every element (through CObject's virtual destructor) and empties the array.
template <class T = CObject>
  requires ksar::core::ObArrayElement<T>
void DeleteObArrayEntries(CObArray& array)
{
  for (INT_PTR i = array.GetSize(); i-- > 0;)
  {
    CObject* p = array[i];
    array[i] = nullptr;
    delete p;
  }
  array.RemoveAll();
}

// Resizes to n elements: trailing elements are deleted, new ones come from make() (an owned T*).
template <class T, class Factory>
  requires ksar::core::ObArrayElement<T> && ksar::core::ObjectFactory<Factory, T>
void ResizeObArray(CObArray& array, INT_PTR n, Factory&& make)
{
  if (n < 0)
    ksar::core::ThrowBadCount("ResizeObArray", n);
  while (array.GetSize() > n)
  {
    CObject* p = array[array.GetUpperBound()];
    array.RemoveAt(array.GetUpperBound());
    delete p;
  }
  while (array.GetSize() < n)
  {
    std::unique_ptr<T> p(make());
    array.Add(p.get());
    p.release();
  }
}

// Resizes to n elements, creating new ones with new T.
template <class T>
  requires ksar::core::ObArrayElement<T>
void ResizeObArray(CObArray& array, INT_PTR n)
{
  ResizeObArray<T>(array, n, [] { return new T; });
}

// Makes dst a deep copy of src: resized to src's size, then *dst[i] = *src[i] as T. An element of
// src that is not a T throws CInvalidArgException.
template <class T, class Factory>
  requires ksar::core::ObArrayElement<T> && ksar::core::ObjectFactory<Factory, T>
void CopyObArray(CObArray& dst, const CObArray& src, Factory&& make)
{
  if (&dst == &src)
    return;
  ResizeObArray<T>(dst, src.GetSize(), std::forward<Factory>(make));
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
  {
    const T* from = dynamic_cast<const T*>(src[i]);
    T* to = dynamic_cast<T*>(dst[i]);
    if (!from || !to)
      ksar::core::ThrowWrongElement("CopyObArray");
    *to = *from;
  }
}

template <class T>
  requires ksar::core::ObArrayElement<T>
void CopyObArray(CObArray& dst, const CObArray& src)
{
  CopyObArray<T>(dst, src, [] { return new T; });
}

// Stores a LONG count then each element's Serialize; loads the same, bounded by the bytes left
// (each element taking at least minBytesPerElement). Loading reuses the elements already there,
// creates missing ones with make() and deletes the extra ones. When loading fails the array holds
// only whole, owned objects.
template <class T, class Factory>
  requires ksar::core::ObArrayElement<T> && ksar::core::ObjectFactory<Factory, T>
void SerializeObArray(CArchive& ar, CObArray& array, Factory&& make, std::size_t minBytesPerElement = 1)
{
  if (ar.IsStoring())
  {
    if (array.GetSize() > 0x7FFFFFFF)
      throw CInvalidArgException("SerializeObArray: too many elements to store");
    ar << static_cast<LONG>(array.GetSize());
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
    {
      if (!array[i])
        ksar::core::ThrowWrongElement("SerializeObArray");
      array[i]->Serialize(ar);
    }
    return;
  }
  const INT_PTR n = ar.ReadObjectCount(minBytesPerElement);
  // One element at a time, so a stream of unknown length never makes more objects than it holds.
  for (INT_PTR i = 0; i < n; ++i)
  {
    if (i == array.GetSize())
      ResizeObArray<T>(array, i + 1, make);
    array[i]->Serialize(ar);
  }
  ResizeObArray<T>(array, n, make);
}

template <class T>
  requires ksar::core::ObArrayElement<T>
void SerializeObArray(CArchive& ar, CObArray& array, std::size_t minBytesPerElement = 1)
{
  SerializeObArray<T>(ar, array, [] { return new T; }, minBytesPerElement);
}

// ---- keyed maps of owned objects -----------------------------------------------------------------

// The object under key as T, or nullptr when the key is absent or the object is of another type.
template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
T* MapGet(const CMapStringToPtr& map, const CString& key)
{
  void* stored = nullptr;
  if (!map.Lookup(key, stored) || !stored)
    return nullptr;
  return ksar::core::MapValueAs<T, Base>(stored);
}

// Puts the object under key and returns it (still owned by the map). An object already there is
// deleted; the key keeps its place.
template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
T* MapSet(CMapStringToPtr& map, const CString& key, std::unique_ptr<T> object)
{
  void*& slot = map[key];
  Base* old = static_cast<Base*>(slot);
  T* raw = object.get();
  slot = static_cast<void*>(static_cast<Base*>(object.release()));
  delete old;
  return raw;
}

// Deletes the object under key and removes the key; FALSE when there was none.
template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
BOOL MapRemove(CMapStringToPtr& map, const CString& key)
{
  void* stored = nullptr;
  if (!map.Lookup(key, stored))
    return FALSE;
  map.RemoveKey(key);
  delete static_cast<Base*>(stored);
  return TRUE;
}

// Deletes every object and empties the map.
template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
void DeleteMapEntries(CMapStringToPtr& map)
{
  for (CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    Base* object = static_cast<Base*>(p->value);
    p->value = nullptr;
    delete object;
  }
  map.RemoveAll();
}

// Stores a LONG count, then per entry in insertion order the key and the object's Serialize.
// Loading first deletes the map's objects; then per entry it reads the key, creates the object
// with make(), loads it and inserts it. A repeated key deletes the earlier object and keeps the
// later one in the key's first place. When loading fails the map holds only whole, owned objects.
template <class T, class Base = CObject, class Factory>
  requires ksar::core::OwnedMapValue<T, Base> && ksar::core::ObjectFactory<Factory, T>
void SerializeMap(CArchive& ar, CMapStringToPtr& map, Factory&& make, std::size_t minBytesPerEntry = 1)
{
  if (ar.IsStoring())
  {
    if (map.GetCount() > 0x7FFFFFFF)
      throw CInvalidArgException("SerializeMap: too many entries to store");
    ar << static_cast<LONG>(map.GetCount());
    for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    {
      T* object = p->value ? ksar::core::MapValueAs<T, Base>(p->value) : nullptr;
      if (!object)
        ksar::core::ThrowWrongElement("SerializeMap");
      ar << p->key;
      object->Serialize(ar);
    }
    return;
  }
  DeleteMapEntries<T, Base>(map);
  const LONG n = ar.ReadObjectCount(minBytesPerEntry);
  for (LONG i = 0; i < n; ++i)
  {
    CString key;
    ar >> key;
    std::unique_ptr<T> object(make());
    object->Serialize(ar);
    MapSet<T, Base>(map, key, std::move(object));
  }
}

template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
void SerializeMap(CArchive& ar, CMapStringToPtr& map, std::size_t minBytesPerEntry = 1)
{
  SerializeMap<T, Base>(ar, map, [] { return new T; }, minBytesPerEntry);
}

// Makes dst a deep copy of src (same keys in the same order, objects copied with T::operator=).
// An object of src that is not a T throws CInvalidArgException.
template <class T, class Base = CObject>
  requires ksar::core::OwnedMapValue<T, Base>
void CopyMap(CMapStringToPtr& dst, const CMapStringToPtr& src)
{
  if (&dst == &src)
    return;
  DeleteMapEntries<T, Base>(dst);
  for (const CMapStringToPtr::CPair* p = src.PGetFirstAssoc(); p; p = src.PGetNextAssoc(p))
  {
    const T* from = p->value ? ksar::core::MapValueAs<T, Base>(p->value) : nullptr;
    if (!from)
      ksar::core::ThrowWrongElement("CopyMap");
    auto copy = std::make_unique<T>();
    *copy = *from;
    MapSet<T, Base>(dst, p->key, std::move(copy));
  }
}
