// CKsarDBBogeoli members.
#include "Records/Connection/KsarDBBogeoli.h"

#include "Archive.h"

namespace {

constexpr LONG kBogeoliVersion = 0;

} // namespace

CKsarDBBogeoli& CKsarDBBogeoli::operator=(const CKsarDBBogeoli& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  m_dWidth = src.m_dWidth;
  m_dHeight = src.m_dHeight;
  m_dDiagPos = src.m_dDiagPos;
  m_nMaterial = src.m_nMaterial;
  m_dRebarDia = src.m_dRebarDia;
  *m_pBeam = *src.m_pBeam;
  m_sMemberSection = src.m_sMemberSection;
  m_dPerMetre = src.m_dPerMetre;
  m_nMemberKind = src.m_nMemberKind;
  return *this;
}

void CKsarDBBogeoli::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBogeoliVersion << m_strName << m_dWidth << m_dHeight << m_dDiagPos << m_nMaterial << m_dRebarDia;
    m_pBeam->Serialize(ar);
    ar << m_sMemberSection << m_dPerMetre << m_nMemberKind << m_dMemberLength;
    return;
  }
  CKsarDBBogeoli loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBogeoliVersion, "CKsarDBBogeoli");
  ar >> loaded.m_strName >> loaded.m_dWidth >> loaded.m_dHeight >> loaded.m_dDiagPos >> loaded.m_nMaterial >>
      loaded.m_dRebarDia;
  loaded.m_pBeam->Serialize(ar);
  ar >> loaded.m_sMemberSection >> loaded.m_dPerMetre >> loaded.m_nMemberKind >> loaded.m_dMemberLength;
  *this = std::move(loaded);
}

CString CKsarDBBogeoli::GetType() const
{
  switch (m_nMemberKind)
  {
  case 0:
    return "앵커";
  case 1:
    return "버팀보";
  case 2:
    return "레이커";
  default:
    return CString();
  }
}
