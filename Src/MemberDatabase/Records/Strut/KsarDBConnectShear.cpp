// CKsarDBConnectShear members.
#include "Records/Strut/KsarDBConnectShear.h"

#include "Archive.h"

namespace {

// Copies and streams a joint reinforcement record, each copy with a section of its own. Loading
// fills a temporary and then copy-assigns it, so the object behind m_pBeam stays the same one and
// only its values change.
constexpr LONG kConnectShearVersion = 0;

} // namespace

CKsarDBConnectShear::CKsarDBConnectShear(const CKsarDBConnectShear& src)
    : m_strName(src.m_strName), m_pBeam(std::make_unique<CDBMatBeam>(*src.m_pBeam)), m_nUse(src.m_nUse)
{
}

CKsarDBConnectShear& CKsarDBConnectShear::operator=(const CKsarDBConnectShear& src)
{
  if (this == &src)
    return *this;
  // The name is copied here, unlike in the bracket that owns such a record.
  m_strName = src.m_strName;
  *m_pBeam = *src.m_pBeam;
  m_nUse = src.m_nUse;
  return *this;
}

void CKsarDBConnectShear::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kConnectShearVersion;
    m_pBeam->Serialize(ar);
    ar << m_nUse << m_strName;
    return;
  }
  CKsarDBConnectShear loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kConnectShearVersion, "CKsarDBConnectShear");
  loaded.m_pBeam->Serialize(ar);
  ar >> loaded.m_nUse >> loaded.m_strName;
  *this = loaded;
}
