// CKsarDBEarthWall and CKsarDBSlurryWall members.
#include "Records/Wall/KsarDBEarthWall.h"

#include "Archive.h"

namespace {

constexpr LONG kEarthWallVersion = 0;
constexpr LONG kSlurryWallVersion = 0;

} // namespace

void CKsarDBEarthWall::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The values carry no tags in the archive: position alone identifies them. The loading chain
    // has to list the same members in the same order, or covers and spacings would silently trade
    // places.
    ar << kEarthWallVersion << m_dFck << m_dFy << m_dThick << m_dMainDia << m_dCoverFront << m_dCoverBack
       << m_dMainCtc << m_dDistDia << m_dCoverLeft << m_dCoverRight << m_dDistCtc;
    return;
  }
  // All values are read into a temporary and assigned in one step, so an exception during reading
  // cannot leave a half-loaded wall.
  CKsarDBEarthWall loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kEarthWallVersion, "CKsarDBEarthWall");
  ar >> loaded.m_dFck >> loaded.m_dFy >> loaded.m_dThick >> loaded.m_dMainDia >> loaded.m_dCoverFront >>
      loaded.m_dCoverBack >> loaded.m_dMainCtc >> loaded.m_dDistDia >> loaded.m_dCoverLeft >> loaded.m_dCoverRight >>
      loaded.m_dDistCtc;
  *this = loaded;
}

void CKsarDBSlurryWall::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The first eleven values follow the same order as in CKsarDBEarthWall, but the version number
    // is separate, so either format can change alone.
    ar << kSlurryWallVersion << m_dFck << m_dFy << m_dThick << m_dMainDia << m_dCoverFront << m_dCoverBack
       << m_dMainCtc << m_dDistDia << m_dCoverLeft << m_dCoverRight << m_dDistCtc << m_nDivision << m_nValue << m_dEc;
    return;
  }
  // The temporary starts from the member defaults and replaces this record only after m_dEc, the
  // last value, has been read.
  CKsarDBSlurryWall loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kSlurryWallVersion, "CKsarDBSlurryWall");
  ar >> loaded.m_dFck >> loaded.m_dFy >> loaded.m_dThick >> loaded.m_dMainDia >> loaded.m_dCoverFront >>
      loaded.m_dCoverBack >> loaded.m_dMainCtc >> loaded.m_dDistDia >> loaded.m_dCoverLeft >> loaded.m_dCoverRight >>
      loaded.m_dDistCtc >> loaded.m_nDivision >> loaded.m_nValue >> loaded.m_dEc;
  *this = loaded;
}
