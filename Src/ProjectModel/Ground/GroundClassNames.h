// The four ground classes as the length tables label them, in table order.
#pragma once

#include "Arrays.h"
#include "String.h"

// Appends "토  사", "풍화암", "연  암", "경  암" (the spaced labels of the length-table columns).
inline void AddLengthTableGroundNames(CStringArray& names)
{
  for (const char* name : {"토  사", "풍화암", "연  암", "경  암"})
    names.Add(CString(name));
}
