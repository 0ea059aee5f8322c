// The member entity's stream: its kind and keys; the site link and the geometry come back from
// the member after a load. Its reference key and the input page of its kind.
#include "Commands/SmartMemberEntity.h"

#include "Command/MemberEttKinds.h"
#include "Member/KsarSmartData.h"
#include "Site/KsarObj.h"

#include "Archive.h"

#include <utility>

namespace
{
constexpr LONG kMemberEntityVersion = 1;
constexpr UINT kDeckMidPileMembersPage = 12026;

// clang-format off
constexpr std::pair<VxEttKind, UINT> kPageOfKind[] = {
    {kEttKindStratum, 12010},          {kEttKindStratumCell, 12010},      {kEttKindColumnGroupCell, 12010},
    {kEttKindGroundWaterCell, 12010},  {kEttKindGeologicColumn, 12010},
    {kEttKindWallSegment, 12011},      {kEttKindRetainingWall, 12011},
    {kEttKindSidePile, 12012},         {kEttKindSidePileBracing, 12012},
    {kEttKindSupportLevel, 12013},     {kEttKindLevelGroup, 12013},
    {kEttKindWale, 12014},
    {kEttKindStrut, 12015},            {kEttKindRaker, 12015},            {kEttKindRakerBlock, 12015},
    {kEttKindEarthAnchor, 12015},      {kEttKindRockBolt, 12015},         {kEttKindSoilNail, 12015},
    {kEttKindTieCable, 12015},
    {kEttKindStrutStiffHor, 12016},    {kEttKindStrutStiffVer, 12016},    {kEttKindStrutBracing, 12016},
    {kEttKindStrutMidPile, 12017},     {kEttKindMidPileStiffener, 12017}, {kEttKindMidPileBracing, 12017},
    {kEttKindDeckZone, 12020},
    {kEttKindBearingBeam, 12021},      {kEttKindPieceBracket1, 12021},    {kEttKindPieceBracket2, 12021},
    {kEttKindPieceBracket3, 12021},
    {kEttKindMainGirder, 12022},       {kEttKindGirderBracing, 12023},    {kEttKindUserDeck, 12024},
    {kEttKindDeckMidPile, 12025},
    {kEttKindGrouting, 12040},         {kEttKindInstrument, 12041},       {kEttKindEarthworkSection, 12042},
};
// clang-format on
} // namespace

UINT InputMenuIdOfKind(VxEttKind kind)
{
  for (const auto& [k, nPage] : kPageOfKind)
    if (k == kind)
      return nPage;
  return 0;
}

UINT CSmartMemberEntity::GetInputMenuID() const
{
  const BOOL bDeckMidPileMember =
      (m_kind == kEttKindMidPileStiffener || m_kind == kEttKindMidPileBracing) && !m_strKeyLinning.IsEmpty();
  return bDeckMidPileMember ? kDeckMidPileMembersPage : InputMenuIdOfKind(m_kind);
}

void CSmartMemberEntity::SetReferenceKey()
{
  const auto* pMember = dynamic_cast<const CKsarSmartData*>(GetSyncData());
  if (!pMember)
    return;
  m_strKeyData = pMember->GetKey();
  if (CKsarObj* pSite = pMember->GetTempObj())
    m_pTempObj = pSite;
}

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
