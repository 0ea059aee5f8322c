// CKsarDBBracing members.
#include "Records/Strut/KsarDBBracing.h"

#include "Archive.h"

namespace {

constexpr LONG kBracingVersion = 2;

} // namespace

CKsarDBBracing& CKsarDBBracing::operator=(const CKsarDBBracing& src)
{
  if (this == &src)
    return *this;
  m_nInstall = src.m_nInstall;
  *m_pSection1 = *src.m_pSection1;
  *m_pSection2 = *src.m_pSection2;
  m_nValue = src.m_nValue;
  *m_pSection3 = *src.m_pSection3;
  *m_pSection4 = *src.m_pSection4;
  *m_pSection5 = *src.m_pSection5;
  *m_pSection6 = *src.m_pSection6;
  m_dSpacing = src.m_dSpacing;
  m_dValue = src.m_dValue;
  m_dOffset = src.m_dOffset;
  return *this;
}

void CKsarDBBracing::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBracingVersion << m_strName;
    m_pSection1->Serialize(ar);
    ar << m_nInstall;
    m_pSection2->Serialize(ar);
    m_pSection5->Serialize(ar);
    m_pSection6->Serialize(ar);
    ar << m_dSpacing << m_dValue;
    m_pSection3->Serialize(ar);
    ar << m_nValue << m_dOffset;
    m_pSection4->Serialize(ar);
    return;
  }
  CKsarDBBracing loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBracingVersion, "CKsarDBBracing");
  ar >> loaded.m_strName;
  loaded.m_pSection1->Serialize(ar);
  ar >> loaded.m_nInstall;
  loaded.m_pSection2->Serialize(ar);
  loaded.m_pSection5->Serialize(ar);
  loaded.m_pSection6->Serialize(ar);
  ar >> loaded.m_dSpacing >> loaded.m_dValue;
  loaded.m_pSection3->Serialize(ar);
  ar >> loaded.m_nValue;
  if (version > 0)
    ar >> loaded.m_dOffset;
  else
    loaded.m_dOffset = m_dOffset;
  if (version > 1)
    loaded.m_pSection4->Serialize(ar);
  else
    std::swap(loaded.m_pSection4, m_pSection4);
  *this = std::move(loaded);
}
