// The legacy design section: copy and stream.
#include "Section/KsarSoilAnalysis.h"

#include "Member/ArchiveIo.h"

namespace
{
constexpr LONG kSoilAnalysisVersion = 1;
} // namespace

CKsarSoilAnalysis& CKsarSoilAnalysis::operator=(const CKsarSoilAnalysis& src)
{
  CopyBody(src);
  return *this;
}

void CKsarSoilAnalysis::Serialize(CArchive& ar)
{
  int nVersion = kSoilAnalysisVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kSoilAnalysisVersion, "CKsarSoilAnalysis");
  // A version 0 record ends before the range, so loading one gives the section the fresh body's
  // 2000.0 mm; storing writes version 1, range included.
  SerializeBody(ar, nVersion > 0);
}
