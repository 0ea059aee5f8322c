// The stored record of a member: the base record, the member's own version word, then its own
// fields. Storing and loading run one field sequence; loading reads into a fresh base record and
// a copy of the own fields and commits both only when the whole record was read, so a damaged
// stream leaves the member as it was.
#pragma once

#include "Member/ArchiveIo.h"
#include "Member/KsarSmartData.h"

#include "Archive.h"
#include "Values/Vector.h"

#include <utility>

// A point as three doubles x, y, z.
inline void Io(CArchive& ar, CVector& v)
{
  IoAll(ar, v.x, v.y, v.z);
}

// Doubles written as 0 and dropped on load.
inline void IoDiscardDoubles(CArchive& ar, int n)
{
  for (int i = 0; i < n; ++i)
  {
    double d = 0.0;
    Io(ar, d);
  }
}

inline void IoDiscardTexts(CArchive& ar, int n)
{
  for (int i = 0; i < n; ++i)
    IoDiscardText(ar);
}

// io(ar, fields, storedVersion) runs the own fields; commit(base, fields) takes a loaded record
// over. A stored version above nVersion is rejected.
template <class F, class IoFn, class Commit>
void SerializeMember(CArchive& ar, CKsarSmartData& self, F& fields, int nVersion, const char* className,
                     IoFn&& io, Commit&& commit)
{
  if (ar.IsStoring())
  {
    self.CKsarSmartData::Serialize(ar);
    int v = nVersion;
    Io(ar, v);
    io(ar, fields, nVersion);
    return;
  }
  CKsarSmartData base;
  base.CKsarSmartData::Serialize(ar);
  int v = 0;
  Io(ar, v);
  CheckStoredVersion(ar, v, nVersion, className);
  F loaded = fields;
  io(ar, loaded, v);
  commit(base, std::move(loaded));
}
