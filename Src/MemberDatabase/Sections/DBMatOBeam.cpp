// CDBMatOBeam members.
#include "Sections/DBMatOBeam.h"

#include "Archive.h"

namespace {

// Streams one pipe section, reading into a local copy that is assigned once complete.
constexpr LONG kDBMatOBeamVersion = 0;

} // namespace

void CDBMatOBeam::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The radius of gyration goes last, after the name, unlike its place among the members;
    // reading relies on that order.
    ar << kDBMatOBeamVersion << m_nID << m_dDia << m_dThick << m_dArea << m_dWeight << m_dI << m_dI2 << m_dZ
       << m_dZ2 << m_strName << m_dR;
    return;
  }
  CDBMatOBeam loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatOBeamVersion, "CDBMatOBeam");
  ar >> loaded.m_nID >> loaded.m_dDia >> loaded.m_dThick >> loaded.m_dArea >> loaded.m_dWeight >> loaded.m_dI >>
      loaded.m_dI2 >> loaded.m_dZ >> loaded.m_dZ2 >> loaded.m_strName >> loaded.m_dR;
  *this = loaded;
}
