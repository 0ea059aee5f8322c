// Test entity of the shell's save tests: its stream fails while it is stored, so a save of a
// project holding it fails part-way.
#pragma once

#include "VxEntityObj.h"

#include "Archive.h"
#include "Exceptions.h"

class CFailingEntity : public CVxEntityObj
{
public:
  CString GetRuntimeClassName() const override { return "CFailingEntity"; }
  void Serialize(CArchive& ar) override
  {
    if (ar.IsStoring())
      throw CArchiveException(CArchiveException::genericException, "stream refused");
    CVxEntityObj::Serialize(ar);
  }
};
