// CDBMatBolt members.
#include "Sections/DBMatBolt.h"

#include "Archive.h"

namespace {

// Streams one bolt as a version followed by its five fields, and replaces the object only after
// the whole record has been read.
constexpr LONG kDBMatBoltVersion = 0;

} // namespace

void CDBMatBolt::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDBMatBoltVersion << m_nID << m_nKind << m_dDia << m_strName << m_dAllowShear;
    return;
  }
  CDBMatBolt loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatBoltVersion, "CDBMatBolt");
  ar >> loaded.m_nID >> loaded.m_nKind >> loaded.m_dDia >> loaded.m_strName >> loaded.m_dAllowShear;
  *this = loaded;
}
