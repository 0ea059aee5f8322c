// The member entity's stream: its kind and keys; the site link and the geometry come back from
// the member after a load.
#include "Commands/SmartMemberEntity.h"

#include "Archive.h"

namespace
{
constexpr LONG kMemberEntityVersion = 1;
} // namespace

void CSmartMemberEntity::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The support level's key is the one the entity answers (GetRfKeySppStep), so a reloaded member
    // entity finds its member on its level again.
    ar << kMemberEntityVersion << static_cast<int>(m_kind) << m_strKeyData << GetRfKeySppStep()
       << m_strKeyGroup << m_strKeyLinning;
  }
  else
  {
    LONG nVersion = 0;
    int nKind = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kMemberEntityVersion, "CSmartMemberEntity");
    CString strKeySppStep;
    ar >> nKind >> m_strKeyData >> strKeySppStep >> m_strKeyGroup >> m_strKeyLinning;
    SetRfKeySppStep(strKeySppStep);
    m_kind = static_cast<VxEttKind>(nKind);
    // Version 0 streams kept nothing of the smart entity: no references, no cut-backs.
    if (nVersion == 0)
    {
      CVxEntityObj::Serialize(ar);
      return;
    }
  }
  CSmartEntity::Serialize(ar);
}
