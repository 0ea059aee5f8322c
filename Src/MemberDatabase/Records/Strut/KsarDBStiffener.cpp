// CKsarDBStiffener members.
#include "Records/Strut/KsarDBStiffener.h"

#include "Records/Strut/KsarDBMidPile.h"

#include "Archive.h"

namespace {

// Copies and streams a stiffener type with its horizontal and vertical groups. Copying writes into
// the six sections already held and leaves the target's name alone, while loading takes the name
// from the stream and replaces the section objects. Only the owner has to be carried over by hand.
// The stream does not follow the grouping of the fields, so the order in Serialize is the one to
// keep.
constexpr LONG kStiffenerVersion = 0;

} // namespace

CKsarDBStiffener& CKsarDBStiffener::operator=(const CKsarDBStiffener& src)
{
  if (this == &src)
    return *this;
  *m_pHorBig = *src.m_pHorBig;
  *m_pHorSmall = *src.m_pHorSmall;
  *m_pAngleSub = *src.m_pAngleSub;
  m_nHorSize = src.m_nHorSize;
  m_nStiffOpt1 = src.m_nStiffOpt1;
  m_nStiffOpt2 = src.m_nStiffOpt2;
  m_dHorSpaceBig = src.m_dHorSpaceBig;
  m_dHorSpaceSmall = src.m_dHorSpaceSmall;
  m_nStiffOpt3 = src.m_nStiffOpt3;
  *m_pVerBig = *src.m_pVerBig;
  *m_pVerSmall = *src.m_pVerSmall;
  *m_pAngleSubVer = *src.m_pAngleSubVer;
  m_nVerSize = src.m_nVerSize;
  m_nVerOpt1 = src.m_nVerOpt1;
  m_dVerSpaceBig = src.m_dVerSpaceBig;
  m_dVerSpaceSmall = src.m_dVerSpaceSmall;
  m_nVerOpt2 = src.m_nVerOpt2;
  m_nVerOpt3 = src.m_nVerOpt3;
  return *this;
}

void CKsarDBStiffener::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kStiffenerVersion << m_strName;
    m_pHorBig->Serialize(ar);
    m_pHorSmall->Serialize(ar);
    m_pAngleSub->Serialize(ar);
    ar << m_nHorSize << m_nStiffOpt2 << m_dHorSpaceBig << m_dHorSpaceSmall << m_nStiffOpt3;
    // The stream holds a whole middle-pile record here, always a default one.
    CKsarDBMidPile placeholder;
    // This record writes its own version, so the bytes here follow the middle-pile format even
    // while kStiffenerVersion stays the same.
    placeholder.Serialize(ar);
    m_pVerBig->Serialize(ar);
    m_pVerSmall->Serialize(ar);
    m_pAngleSubVer->Serialize(ar);
    // m_nStiffOpt1 belongs to the horizontal group but closes the stream; moving it up to its
    // group would make stored data unreadable.
    ar << m_nVerSize << m_nVerOpt1 << m_dVerSpaceBig << m_dVerSpaceSmall << m_nVerOpt2 << m_nVerOpt3 << m_nStiffOpt1;
    return;
  }
  CKsarDBStiffener loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kStiffenerVersion, "CKsarDBStiffener");
  ar >> loaded.m_strName;
  loaded.m_pHorBig->Serialize(ar);
  loaded.m_pHorSmall->Serialize(ar);
  loaded.m_pAngleSub->Serialize(ar);
  ar >> loaded.m_nHorSize >> loaded.m_nStiffOpt2 >> loaded.m_dHorSpaceBig >> loaded.m_dHorSpaceSmall >>
      loaded.m_nStiffOpt3;
  CKsarDBMidPile placeholder;
  // Reading through the record's own Serialize consumes the right length for either of its
  // versions, with or without the name, so that the vertical group starts at the right place.
  placeholder.Serialize(ar);
  loaded.m_pVerBig->Serialize(ar);
  loaded.m_pVerSmall->Serialize(ar);
  loaded.m_pAngleSubVer->Serialize(ar);
  ar >> loaded.m_nVerSize >> loaded.m_nVerOpt1 >> loaded.m_dVerSpaceBig >> loaded.m_dVerSpaceSmall >>
      loaded.m_nVerOpt2 >> loaded.m_nVerOpt3 >> loaded.m_nStiffOpt1;
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}
