// CKsarDBCIP members.
#include "Records/Wall/KsarDBCIP.h"

#include "Archive.h"

namespace {

constexpr LONG kCIPVersion = 0;

} // namespace

CKsarDBCIP& CKsarDBCIP::operator=(const CKsarDBCIP& src)
{
  if (this == &src)
    return *this;
  // The copy stops at plain values, so m_pRebarMain and m_pRebarTie still point to the target's
  // own objects afterwards.
  m_nRebarType = src.m_nRebarType;
  m_nRebarShape = src.m_nRebarShape;
  m_dFck = src.m_dFck;
  m_dFy = src.m_dFy;
  m_dMainDia = src.m_dMainDia;
  m_dCover = src.m_dCover;
  m_dTieDia = src.m_dTieDia;
  m_dTieCtc = src.m_dTieCtc;
  m_dExtra = src.m_dExtra;
  return *this;
}

void CKsarDBCIP::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // This order is the stored format and differs from the declaration order, so the reading chain
    // below must change together with it.
    ar << kCIPVersion << m_dFck << m_dFy << m_dMainDia << m_dCover << m_nRebarType << m_dTieDia << m_dTieCtc
       << m_nRebarShape << m_dExtra;
    return;
  }
  // Reading goes into a temporary, so an exception midway leaves this record unchanged. The
  // closing move assignment takes over every member, so both rebar pointers are handed to the
  // temporary first.
  CKsarDBCIP loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kCIPVersion, "CKsarDBCIP");
  ar >> loaded.m_dFck >> loaded.m_dFy >> loaded.m_dMainDia >> loaded.m_dCover >> loaded.m_nRebarType >>
      loaded.m_dTieDia >> loaded.m_dTieCtc >> loaded.m_nRebarShape >> loaded.m_dExtra;
  // The rebar records live as long as this record.
  loaded.m_pRebarMain = std::move(m_pRebarMain);
  loaded.m_pRebarTie = std::move(m_pRebarTie);
  *this = std::move(loaded);
}

LONG CKsarDBCIP::GetCountMainRebar() const
{
  switch (m_nRebarType)
  {
  case 0:
    return 4;
  case 1:
    return 6;
  case 2:
    return 8;
  default:
    return 0;
  }
}
