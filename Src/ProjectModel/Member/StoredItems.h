// The items of a class's one list of stored fields. A class's ForEachStoredItem(version, visit,
// objects...) calls visit(item of each object...) for every item a stream of that version holds,
// in stream order; storing and loading walk it with StreamStoredItems over one object, the take-over
// of a freshly loaded object walks it with TakeOverStoredItems over the object and the loaded one.
// A field is an item as it stands (numbers, texts, vectors, arrays of them, objects with their own
// Serialize, owned pointers to such objects); owned lists, maps and retired parts are items through
// the wrappers below. Markers (retired parts, load steps) are one item for all objects. Copies that
// keep stored data walk the list with CopyStoredFields.
#pragma once

#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"

#include "Archive.h"
#include "ObjectContainers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

template <class T> void StreamStoredItem(CArchive& ar, T& item)
{
  if constexpr (requires { item.Stream(ar); })
    item.Stream(ar);
  else if constexpr (std::is_array_v<T>)
  {
    for (auto& element : item)
      StreamStoredItem(ar, element);
  }
  else if constexpr (requires { item.Serialize(ar); })
    item.Serialize(ar);
  else if constexpr (requires { item->Serialize(ar); })
    item->Serialize(ar);
  else
    Io(ar, item);
}

// Stores or loads the items of one object.
struct StreamStoredItems
{
  CArchive& ar;
  template <class Item> void operator()(Item&& item) const { StreamStoredItem(ar, item); }
};

// The loaded item moves into mine; what mine held leaves with the loaded object.
template <class T> void TakeOverStoredItem(T& mine, T& loaded)
{
  if constexpr (requires { T::TakeOver(mine, loaded); })
    T::TakeOver(mine, loaded);
  else
  {
    using std::swap;
    swap(mine, loaded);
  }
}

// Takes over the items of a freshly loaded object; markers have nothing to take over.
struct TakeOverStoredItems
{
  template <class Marker> void operator()(Marker&&) const {}
  template <class Item> void operator()(Item&& mine, Item&& loaded) const
  {
    TakeOverStoredItem(mine, loaded);
  }
};

// Copies the plain fields of the second object into the first (arrays element by element); owned
// lists, maps, owned records and markers are left alone.
struct CopyStoredFields
{
  template <class Marker> void operator()(Marker&&) const {}
  template <class Dst, class Src> void operator()(Dst&& dst, Src&& src) const
  {
    using T = std::remove_reference_t<Dst>;
    if constexpr (!std::is_lvalue_reference_v<Dst> || requires { typename T::deleter_type; })
      return;
    else if constexpr (std::is_array_v<T>)
      std::copy(std::begin(src), std::end(src), std::begin(dst));
    else
      dst = src;
  }
};

// fields(&C::m_a, &C::m_b, ...) visits each named member of the objects in turn: the way a class's
// list names its plain fields.
template <class Visit, class... Object> auto StoredFields(Visit& visit, Object&... objects)
{
  const auto field = [&visit, &objects...](auto member) { visit(objects.*member...); };
  return [field](auto... member) { (field(member), ...); };
}

// point(&C::m_pt) visits the member's x, then its y, of the objects: a point stored as two doubles.
template <class Visit, class... Object> auto StoredPoint(Visit& visit, Object&... objects)
{
  return [&visit, &objects...](auto member)
  {
    visit((objects.*member).x...);
    visit((objects.*member).y...);
  };
}

// An owned object array of T records: a 32-bit count and the records; smallest record minBytes.
template <class T> struct OwnedArrayItem
{
  CObArray& array;
  std::size_t minBytes;
  void Stream(CArchive& ar) { SerializeObArray<T>(ar, array, minBytes); }
  static void TakeOver(OwnedArrayItem& mine, OwnedArrayItem& loaded)
  {
    SwapOwnedPointers(mine.array, loaded.array);
  }
};

// A keyed map of owned T records (values stored as Base*): a 32-bit count, then key and record.
template <class T, class Base = CKsarSmartData> struct OwnedMapItem
{
  CMapStringToPtr& map;
  void Stream(CArchive& ar) { SerializeMap<T, Base>(ar, map); }
  static void TakeOver(OwnedMapItem& mine, OwnedMapItem& loaded) { SwapOwnedPointers(mine.map, loaded.map); }
};

// A retired field of type T: its default value is written, a stored one read and dropped.
template <class T> struct RetiredItem
{
  void Stream(CArchive& ar)
  {
    T value{};
    StreamStoredItem(ar, value);
  }
};

// A step a load takes at this point of the stream (nothing when storing).
template <class Fn> struct LoadStepItem
{
  Fn step;
  void Stream(CArchive& ar)
  {
    if (ar.IsLoading())
      step();
  }
};
template <class Fn> LoadStepItem(Fn) -> LoadStepItem<Fn>;

// The stream of a class with a leading version word: storing writes nCurrent and walks the current
// list; loading checks the stored version, reads into loaded (a fresh object) and takes every item
// of the current list over, so an item an older stream lacks comes with loaded's value.
// forEach(nVersion, visit, objects...) calls the class's ForEachStoredItem. Returns the version.
template <class T, class ForEach>
LONG SerializeVersionedItems(CArchive& ar, T& self, T& loaded, LONG nCurrent, const char* className,
                             ForEach&& forEach)
{
  int nVersion = nCurrent;
  Io(ar, nVersion);
  if (ar.IsStoring())
  {
    forEach(nVersion, StreamStoredItems{ar}, self);
    return nVersion;
  }
  CheckStoredVersion(ar, nVersion, nCurrent, className);
  forEach(nVersion, StreamStoredItems{ar}, loaded);
  forEach(nCurrent, TakeOverStoredItems{}, self, loaded);
  return nVersion;
}
