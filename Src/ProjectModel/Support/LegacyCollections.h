// Retired collections of older files: written as an empty count, read whole on load (so the rest
// of the stream stays in step) and then dropped.
#pragma once

#include "Member/SmartContainers.h"

#include "Archive.h"
#include "ObjectContainers.h"

#include <cstddef>

// A keyed map of T records: count 0 on store; on load every record is read and deleted.
template <class T> void SerializeDroppedMap(CArchive& ar)
{
  CMapStringToPtr map;
  if (ar.IsStoring())
  {
    SerializeSmartMap<T>(ar, map);
    return;
  }
  try
  {
    SerializeSmartMap<T>(ar, map);
  }
  catch (...)
  {
    DeleteSmartMap<T>(map);
    throw;
  }
  DeleteSmartMap<T>(map);
}

// An object array of T records, the same way.
template <class T> void SerializeDroppedArray(CArchive& ar, std::size_t minBytesPerElement)
{
  CObArray array;
  try
  {
    SerializeObArray<T>(ar, array, minBytesPerElement);
  }
  catch (...)
  {
    DeleteObArrayEntries<T>(array);
    throw;
  }
  DeleteObArrayEntries<T>(array);
}
