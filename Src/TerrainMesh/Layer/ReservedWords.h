// The blocks of reserved zero numbers that the mesh records store after their version word.
#pragma once

#include "Archive.h"

// Stores n zero numbers, or reads n numbers without looking at them.
inline void SerializeReservedWords(CArchive& ar, int n)
{
  for (int i = 0; i < n; ++i)
  {
    LONG word = 0;
    if (ar.IsStoring())
      ar << word;
    else
      ar >> word;
  }
}
