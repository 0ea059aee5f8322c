// Delete-all routines for arrays that hold owned objects: they delete the elements and empty the
// array, which itself stays.
#pragma once

#include "Arrays.h"

// Deletes every non-null element through its virtual destructor, then sets the size to 0.
void DeleteAllObArrayItems(CObArray& arr);

// Deletes every non-null element as a TYPE (through its virtual destructor when TYPE has one), then
// sets the size to 0. Every element must have been allocated as a TYPE or a class derived from it.
template <class TYPE> void DeleteAllPtrArrayItems(CPtrArray& arr)
{
  for (void* element : arr)
    delete static_cast<TYPE*>(element);
  arr.RemoveAll();
}
