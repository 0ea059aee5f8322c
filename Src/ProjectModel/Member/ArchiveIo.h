// One call for both directions of an archive: Io(ar, field) stores the field when the archive
// stores and loads it otherwise, so a class's store and load run one sequence and cannot drift
// apart. Integers are 4 bytes, doubles 8, texts archive strings.
#pragma once

#include "Archive.h"
#include "String.h"
#include "Types.h"

inline void Io(CArchive& ar, int& n)
{
  if (ar.IsStoring())
    ar << n;
  else
    ar >> n;
}

inline void Io(CArchive& ar, DWORD& n)
{
  int v = static_cast<int>(n);
  Io(ar, v);
  n = static_cast<DWORD>(v);
}

inline void Io(CArchive& ar, double& d)
{
  if (ar.IsStoring())
    ar << d;
  else
    ar >> d;
}

inline void Io(CArchive& ar, CString& s)
{
  if (ar.IsStoring())
    ar << s;
  else
    ar >> s;
}

template <class... T>
void IoAll(CArchive& ar, T&... fields)
{
  (Io(ar, fields), ...);
}

// A field written as a fixed value and read and dropped on load (legacy and reserved fields).
inline void IoDiscardInt(CArchive& ar)
{
  int n = 0;
  Io(ar, n);
}

inline void IoDiscardText(CArchive& ar)
{
  CString s;
  Io(ar, s);
}
