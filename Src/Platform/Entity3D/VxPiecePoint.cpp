// Stream of the piece point.
#include "VxPiecePoint.h"

#include "Archive.h"

namespace
{
// Writes a version word ahead of the point; loading checks that word before it reads and assigns
// the point.
constexpr LONG kPiecePointVersion = 0;
} // namespace

void CVxPiecePoint::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kPiecePointVersion << m_vPoint;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kPiecePointVersion, "CVxPiecePoint");
  CVector v;
  ar >> v;
  m_vPoint = v;
}
