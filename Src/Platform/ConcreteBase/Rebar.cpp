// CRebar members.
#include "Rebar.h"

#include "Archive.h"

namespace {

constexpr LONG kRebarVersion = 0;

} // namespace

void CRebar::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRebarVersion;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRebarVersion, "CRebar");
}
